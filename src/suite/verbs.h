// The commands of the command line beyond the interactive programs (the doctor's page, export,
// import, demo data ...): their table, from suite/verbs.def, and the run function of each.
#pragma once

#include <span>
#include <string_view>

#include "console/verb_context.h"

namespace glucoplan {

#define VERB(name, run, folder, about) int run(VerbContext& context);
#define FOLDERS_VERB(name, run, about) int run(VerbContext& context);
#include "suite/verbs.def"
#undef FOLDERS_VERB
#undef VERB

// What a command does with a data folder that is not there.
enum class VerbFolder { kCreatedWhenMissing, kMustExist };

struct VerbEntry {
  std::string_view name;
  int (*run)(VerbContext&);
  VerbFolder folder;
  std::string_view about;
  bool reads_folders_itself = false;  // FOLDERS_VERB: `dir` is the first --data, not locked
};

std::span<const VerbEntry> AllVerbs();
// The command of a name as typed (any case, as the programs); nullptr when there is none.
const VerbEntry* VerbByName(std::string_view name);

}  // namespace glucoplan
