// The Other Options menu of the Main Menu (option 9) with its physician gate.
#pragma once

#include <optional>

#include "console/suite.h"

namespace glucoplan {

// Runs the Other Options menu; returns the program to start, or nullopt to show the Main Menu
// again (nothing re-read).
std::optional<ProgramId> RunOtherOptions(Suite& suite);

// The physician notice and the five password keys; true when the password was given. When the
// settings hold no usable password hash, says so and how to set one, and opens nothing. Also
// asked by first-time setup on a folder that has patients.
bool PhysicianGate(Suite& suite);

}  // namespace glucoplan
