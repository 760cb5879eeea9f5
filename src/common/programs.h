// The programs of the suite by id and name: a program returns the id of the program to start
// next (kExit ends the suite). The list is common/programs.def; console/suite.h declares the
// run function of each and console/dispatcher runs them.
#pragma once

#include <optional>
#include <string_view>

namespace glucoplan {

enum class ProgramId {
  kExit,
#define PROGRAM(name, run, about) name,
#include "common/programs.def"
#undef PROGRAM
};

std::string_view ProgramName(ProgramId id);   // "ZMENU"
std::string_view ProgramAbout(ProgramId id);  // "main menu"
// The program of a name given on the command line (any case); nullopt when there is none.
std::optional<ProgramId> ProgramByName(std::string_view name);

}  // namespace glucoplan
