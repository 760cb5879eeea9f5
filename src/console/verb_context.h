// What a command beside the suite works with: its folder, the settings, the words that follow its
// name, its output and message streams and the run's glucose unit. Each command runs without the
// terminal, under the data folder's lock, and returns an exit status (console/exit_status.h); the
// list of commands is suite/verbs.def.
#pragma once

#include <filesystem>
#include <ostream>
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

}  // namespace glucoplan
