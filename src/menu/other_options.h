// The Other Options menu of the Main Menu (option 9) with its physician gate.
#pragma once

#include <optional>

#include "console/suite.h"

namespace glucoplan {

// Runs the Other Options menu; returns the program to start, or nullopt to show the Main Menu
// again (nothing re-read).
std::optional<ProgramId> RunOtherOptions(Suite& suite);

}  // namespace glucoplan
