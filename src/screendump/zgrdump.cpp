#include "screendump/zgrdump.h"

#include "console/problem_screen.h"
#include "console/suite.h"

namespace glucoplan {

namespace {

constexpr std::string_view kInstalled = "on";

}  // namespace

bool ScreenDumpInstalled(const Settings& settings) { return settings.Get(kScreenDumpKey) == kInstalled; }

Status InstallScreenDump(Settings& settings) {
  if (ScreenDumpInstalled(settings)) return Status::Ok();
  settings.Set(kScreenDumpKey, kInstalled);
  return settings.Save();
}

// The command line runs the installation without the screen (main.cpp); reached through the
// suite, it shows the banner there.
ProgramId RunZGrDump(Suite& suite) {
  if (Status installed = InstallScreenDump(suite.settings); !installed) {
    return ShowProblem(suite, installed.problem(), ProgramId::kExit);
  }
  for (std::string_view line : kZGrDumpBanner) suite.screen.PrintLine(line);
  return ProgramId::kExit;
}

}  // namespace glucoplan
