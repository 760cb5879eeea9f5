/*
 * Keeps the dump's installed state as one settings value, which the command switches on and saves
 * before it prints the banner.
 */
#include "screendump/zgrdump.h"

#include "console/exit_status.h"
#include "console/verb_arguments.h"
#include "console/verb_context.h"

namespace glucoplan {

namespace {

constexpr std::string_view kInstalled = "on";

}  // namespace

// A value other than exactly "on", such as "yes", counts as not installed.
bool ScreenDumpInstalled(const Settings& settings) { return settings.Get(kScreenDumpKey) == kInstalled; }

Status InstallScreenDump(Settings& settings) {
  if (ScreenDumpInstalled(settings)) return Status::Ok();
  settings.Set(kScreenDumpKey, kInstalled);
  return settings.Save();
}

// `glucoplan --data DIR zgrdump`: installs the dump and prints the banner, without the screen.
int RunZGrDumpCommand(VerbContext& context) {
  VerbArguments arguments(context.args);
  // Checked before anything is installed, so a call with an unknown argument leaves the settings
  // as they were.
  if (const std::string unknown = arguments.Finish(); !unknown.empty()) {
    context.err << "glucoplan: " << unknown << "\n";
    return kExitUsage;
  }
  if (Status installed = InstallScreenDump(context.settings); !installed) {
    context.err << "glucoplan: " << installed.problem().message << "\n";
    return kExitError;
  }
  for (std::string_view line : kZGrDumpBanner) context.out << line << "\n";
  return kExitOk;
}

}  // namespace glucoplan
