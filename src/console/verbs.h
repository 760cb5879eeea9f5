// The commands of the command line beyond the interactive programs (the doctor's page, export,
// import, demo data). Each runs without the terminal, under the data folder's lock, and returns
// an exit status (console/exit_status.h). The list is console/verbs.def.
#pragma once

#include <filesystem>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/data_dir.h"
#include "common/glucose_unit.h"
#include "common/settings.h"

namespace glucoplan {

struct VerbContext {
  const DataDir& dir;
  Settings& settings;
  std::vector<std::string> args;                    // what follows the command's name
  std::ostream& out;                                // results (a path written, a CSV)
  std::ostream& err;                                // messages, each starting "glucoplan: "
  std::string_view invoked_as;                      // the executable as the user started it (argv[0])
  std::vector<std::filesystem::path> folders = {};  // every --data given, in order
  // The glucose unit of the run: the folder's setting, or --units. A command that reads its
  // folders itself takes each folder's own setting unless --units was given (units_given).
  GlucoseUnit unit = GlucoseUnit::kMgPerDl;
  bool units_given = false;
};

#define VERB(name, run, folder, about) int run(VerbContext& context);
#define FOLDERS_VERB(name, run, about) int run(VerbContext& context);
#include "console/verbs.def"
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
