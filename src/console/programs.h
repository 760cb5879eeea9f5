// The programs of the suite and how one starts another: a program is a function that returns
// the id of the program to start next (kExit ends the suite), with Suite::handover updated.
#pragma once

#include <optional>
#include <string_view>

namespace glucoplan {

struct Suite;

enum class ProgramId {
  kExit,
#define PROGRAM(name, run, about) name,
#include "console/programs.def"
#undef PROGRAM
};

#define PROGRAM(name, run, about) ProgramId run(Suite& suite);
#include "console/programs.def"
#undef PROGRAM

std::string_view ProgramName(ProgramId id);   // "ZMENU"
std::string_view ProgramAbout(ProgramId id);  // "main menu"
// The program of a name given on the command line (any case); nullopt when there is none.
std::optional<ProgramId> ProgramByName(std::string_view name);

}  // namespace glucoplan
