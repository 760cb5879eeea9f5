// Print Screen on a text screen: the 25 rows go to the printer as one job, as the PC's own
// print-screen routine printed them.
#pragma once

#include "console/printer.h"
#include "graphics/text_screen.h"

namespace glucoplan {

void PrintTextScreen(const TextScreen& screen, Printer& printer);

}  // namespace glucoplan
