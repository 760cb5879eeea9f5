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

// Every program of common/programs.def: ProgramId RunZxxx(Suite&).
#define PROGRAM(name, run, about, start) ProgramId run(Suite& suite);
#include "common/programs.def"
#undef PROGRAM

}  // namespace glucoplan
