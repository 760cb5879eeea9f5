// The end of a program's print job as the user sees it: once the job is written, where it went
// is shown on the notes row (row 25) at the next input wait, so that no printout goes unseen.
#pragma once

#include "common/result.h"
#include "console/console.h"
#include "console/printer.h"

namespace glucoplan {

// Ends the open job (nothing when none is open); the problem says what failed and where the
// printout was kept.
Status EndPrintJob(Console& screen, Printer& printer);

}  // namespace glucoplan
