/*
 * Looks up the suite's programs in one constant table, by id for names and descriptions and by
 * typed name for starting them. The table is expanded from the same list as the ProgramId enum.
 */
#include "common/programs.h"

#include "common/text.h"

namespace glucoplan {

namespace {

constexpr ProgramInfo kPrograms[] = {
#define PROGRAM(name, run, about, start) {ProgramId::name, #name, about, StartFrom::start},
#include "common/programs.def"
#undef PROGRAM
};

// Null for kExit, which has no row in the table; the callers below then supply their own text.
const ProgramInfo* Find(ProgramId id) {
  for (const ProgramInfo& program : kPrograms) {
    if (program.id == id) return &program;
  }
  return nullptr;
}

}  // namespace

std::span<const ProgramInfo> AllPrograms() { return kPrograms; }

std::string_view ProgramName(ProgramId id) {
  const ProgramInfo* program = Find(id);
  return program ? program->name : "EXIT";
}

std::string_view ProgramAbout(ProgramId id) {
  const ProgramInfo* program = Find(id);
  return program ? program->about : "end of the suite";
}

const ProgramInfo* ProgramByName(std::string_view name) {
  const std::string upper = ToUpper(name);
  for (const ProgramInfo& program : kPrograms) {
    if (program.name == upper) return &program;
  }
  return nullptr;
}

}  // namespace glucoplan
