/*
 * Runs the suite as a chain of programs: each one returns the id of the next, until that id is
 * kExit. Names, descriptions and run functions come from one table generated from programs.def,
 * which the lookups search from its start.
 */
#include "console/dispatcher.h"

#include <array>

#include "common/text.h"
#include "console/problem_screen.h"

namespace glucoplan {

namespace {

struct ProgramEntry {
  ProgramId id;
  std::string_view name;
  ProgramId (*run)(Suite&);
  std::string_view about;
};

constexpr ProgramEntry kPrograms[] = {
#define PROGRAM(name, run, about) {ProgramId::name, #name, &run, about},
#include "console/programs.def"
#undef PROGRAM
};

const ProgramEntry* Find(ProgramId id) {
  for (const ProgramEntry& entry : kPrograms) {
    if (entry.id == id) return &entry;
  }
  return nullptr;
}

}  // namespace

std::string_view ProgramName(ProgramId id) {
  const ProgramEntry* entry = Find(id);
  return entry ? entry->name : "EXIT";
}

std::string_view ProgramAbout(ProgramId id) {
  const ProgramEntry* entry = Find(id);
  return entry ? entry->about : "end of the suite";
}

// Only the argument is raised to upper case, so "zmenu" finds ZMENU, while a table name with a
// lower-case letter would never match.
std::optional<ProgramId> ProgramByName(std::string_view name) {
  const std::string upper = ToUpper(name);
  for (const ProgramEntry& entry : kPrograms) {
    if (entry.name == upper) return entry.id;
  }
  return std::nullopt;
}

ProgramId RunProgram(Suite& suite, ProgramId id) {
  const ProgramEntry* entry = Find(id);
  if (entry == nullptr) return ProgramId::kExit;
  suite.printer.SetProgram(entry->name);
  suite.screen.SetProgramName(entry->name);
  const ProgramId next = entry->run(suite);
  // Ends the print job before the next program starts. A failure is shown to the user, but the
  // result of ShowProblem is dropped, so the program's own choice of successor still holds.
  if (Status printed = suite.printer.EndJob(); !printed) {
    ShowProblem(suite, printed.problem(), ProgramId::kExit);
  }
  return next;
}

void RunSuite(Suite& suite, ProgramId first) {
  for (ProgramId id = first; id != ProgramId::kExit;) id = RunProgram(suite, id);
}

}  // namespace glucoplan
