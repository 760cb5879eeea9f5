// ZINSTALL: first-time setup. Creates the registry with no patients and Simple mode, puts the
// shipped stock prescriptions into the data folder and starts ZROSTER to add the first patient.
#include "admin/stock_files.h"
#include "common/physician_password.h"
#include "common/registry_file.h"
#include "common/text.h"
#include "console/problem_screen.h"
#include "console/prompts.h"
#include "console/suite.h"

namespace glucoplan {

ProgramId RunZInstall(Suite& suite) {
  Console& screen = suite.screen;
  suite.handover.patient_number = kSetupSignal;
  if (!AskYesNo(screen, {"This program sets up the files so the Glucoplan will run", "Note:  It should only be run ONCE",
                          "( If run again, it will erase all existing patient information )", "",
                          "Do you want to run this program ( Y or N )"})) {
    screen.Clear();
    return ProgramId::kExit;
  }
  // A registry already there is kept as MASTER.BAK: running setup again loses no list of patients.
  // One that lists no patient holds nothing to keep, and must not replace the copy of one that
  // did (setup run twice in a row).
  const auto existing = OpenRegistry(suite.files);
  if (!existing || existing->registry.CountInUse() > 0) {
    if (Status kept = KeepBackupCopy(suite.files.Path(DataDir::MasterName())); !kept) {
      return ShowProblem(suite, kept.problem(), ProgramId::kExit);
    }
  }
  if (auto created = CreateRegistry(suite.files); !created) {
    return ShowProblem(suite, created.problem(), ProgramId::kExit);
  }
  // The physician password lives in the settings from the start: the default's hash is written
  // when no password was set.
  if (Status saved = SaveDefaultPasswordWhenUnset(suite.settings); !saved) {
    return ShowProblem(suite, saved.problem(), ProgramId::kExit);
  }
  if (Status installed = InstallStockFiles(suite.files); !installed) {
    return ShowProblem(suite, installed.problem(), ProgramId::ZROSTER);
  }
  return ProgramId::ZROSTER;
}

}  // namespace glucoplan
