// The first start on an empty data folder: one question before first-time setup, whether to look
// around with three made-up demo patients (what `glucoplan demo` makes) or to set up a real
// patient. `glucoplan zinstall` and a folder that holds files go straight to setup.
#pragma once

#include "common/data_dir.h"
#include "console/suite.h"

namespace glucoplan {

// True for a data folder with nothing in it.
bool FolderIsEmpty(const DataDir& dir);

// Asks the question; returns ZINSTALL for a real patient, ZMENU once the demo patients are
// written (kExit after a problem writing them).
ProgramId RunFirstStart(Suite& suite);

}  // namespace glucoplan
