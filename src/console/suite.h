// The running suite as every program sees it: the console, the printer, the data folder, the
// settings, the hand-over state passed from one program to the next and the glucose unit of
// the run (the folder's setting, or --units).
#pragma once

#include "common/data_dir.h"
#include "common/glucose_unit.h"
#include "common/programs.h"
#include "common/records.h"
#include "common/settings.h"
#include "console/console.h"
#include "console/printer.h"

namespace glucoplan {

struct Suite {
  Console& screen;
  Printer& printer;
  const DataDir& dir;
  Settings& settings;
  HandOver handover;
  GlucoseUnit unit = GlucoseUnit::kMgPerDl;
};

}  // namespace glucoplan
