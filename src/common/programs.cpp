#include "common/programs.h"

#include "common/text.h"

namespace glucoplan {

namespace {

struct ProgramNames {
  ProgramId id;
  std::string_view name;
  std::string_view about;
};

constexpr ProgramNames kPrograms[] = {
#define PROGRAM(name, run, about) {ProgramId::name, #name, about},
#include "common/programs.def"
#undef PROGRAM
};

const ProgramNames* Find(ProgramId id) {
  for (const ProgramNames& entry : kPrograms) {
    if (entry.id == id) return &entry;
  }
  return nullptr;
}

}  // namespace

std::string_view ProgramName(ProgramId id) {
  const ProgramNames* entry = Find(id);
  return entry ? entry->name : "EXIT";
}

std::string_view ProgramAbout(ProgramId id) {
  const ProgramNames* entry = Find(id);
  return entry ? entry->about : "end of the suite";
}

std::optional<ProgramId> ProgramByName(std::string_view name) {
  const std::string upper = ToUpper(name);
  for (const ProgramNames& entry : kPrograms) {
    if (entry.name == upper) return entry.id;
  }
  return std::nullopt;
}

}  // namespace glucoplan
