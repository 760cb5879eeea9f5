// The programs of the suite by id and name: a program returns the id of the program to start
// next (kExit ends the suite). The list is common/programs.def; suite/dispatcher.h declares the
// run function of each and runs them.
#pragma once

#include <span>
#include <string_view>

namespace glucoplan {

enum class ProgramId {
  kExit,
#define PROGRAM(name, run, about, start) name,
#include "common/programs.def"
#undef PROGRAM
};

// Where a program may be started: named on the command line, or only by another program.
enum class StartFrom { kCommandLine, kWithinSuite };

struct ProgramInfo {
  ProgramId id;
  std::string_view name;   // "ZMENU"
  std::string_view about;  // "main menu"
  StartFrom start;
};

// Every program, in the order of programs.def.
std::span<const ProgramInfo> AllPrograms();
std::string_view ProgramName(ProgramId id);  // "EXIT" for kExit
std::string_view ProgramAbout(ProgramId id);
// The program of a name given on the command line (any case); nullptr when there is none.
const ProgramInfo* ProgramByName(std::string_view name);

// The suite's version, as the Main Menu and `glucoplan --version` show it.
inline constexpr std::string_view kVersion = GLUCOPLAN_VERSION;

}  // namespace glucoplan
