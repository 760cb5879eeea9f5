/*
 * Builds the command table from verbs.def and finds commands in it. The typed name is lowered
 * before comparing, so a name in verbs.def must be lower case to be found.
 */
#include "suite/verbs.h"

#include <array>

#include "common/text.h"

namespace glucoplan {

namespace {

constexpr VerbEntry kVerbs[] = {
#define VERB(name, run, folder, about) {#name, &run, VerbFolder::folder, about, false},
#define FOLDERS_VERB(name, run, about) {#name, &run, VerbFolder::kMustExist, about, true},
#include "suite/verbs.def"
#undef FOLDERS_VERB
#undef VERB
    {"", nullptr, VerbFolder::kMustExist, "", false},  // keeps the table valid while the list is short; never matched
};

}  // namespace

// The minus one drops the filler; with it, an empty name would match an entry whose run is null.
std::span<const VerbEntry> AllVerbs() { return {kVerbs, std::size(kVerbs) - 1}; }

const VerbEntry* VerbByName(std::string_view name) {
  const std::string lower = ToLower(name);
  for (const VerbEntry& verb : AllVerbs()) {
    if (verb.name == lower) return &verb;
  }
  return nullptr;
}

}  // namespace glucoplan
