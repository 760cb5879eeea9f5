// ZINSTALL: first-time setup. Puts the shipped stock prescriptions into the data folder, writes
// the registry with no patients and Simple mode last (a setup cut short is offered again, since
// ZMENU starts it while there is no MASTER) and starts ZROSTER to add the first patient.
#include "admin/stock_files.h"
#include "common/physician_password.h"
#include "common/registry_file.h"
#include "common/text.h"
#include "console/problem_screen.h"
#include "console/prompts.h"
#include "console/suite.h"
#include "menu/other_options.h"

namespace glucoplan {

namespace {

// The registry and every patient file of the folder: what setup would erase.
std::vector<std::string> FilesSetupReplaces(const DataDir& dir) {
  std::vector<std::string> names;
  for (int n = 1; n <= kMaxPatients; ++n) {
    for (const std::string& name :
         {DataDir::PatientDataName(n), DataDir::PrescriptionName(n, 0), DataDir::FreeTextName(n, 0),
          DataDir::UsualTimesName(n)}) {
      if (FileExists(dir.Path(name))) names.push_back(name);
    }
  }
  return names;
}

}  // namespace

ProgramId RunZInstall(Suite& suite) {
  Console& screen = suite.screen;
  suite.handover.patient_number = kSetupSignal;
  // A folder whose registry lists patients (or cannot be read as one) belongs to a physician:
  // setup there is behind the same password as the roster and the prescription editor.
  const bool registry_there = FileExists(suite.files.Path(DataDir::MasterName()));
  const auto existing = OpenRegistry(suite.files);
  const bool has_patients = registry_there && (!existing || existing->registry.CountInUse() > 0);
  if (has_patients && !PhysicianGate(suite)) {
    screen.Clear();
    return ProgramId::kExit;
  }
  if (!AskYesNo(screen, {"This program sets up the files so the Glucoplan will run", "Note:  It should only be run ONCE",
                          "( If run again, it will erase all existing patient information )", "",
                          "Do you want to run this program ( Y or N )"})) {
    screen.Clear();
    return ProgramId::kExit;
  }
  // Every file setup would erase is moved, whole, into a dated folder under backup/ before
  // anything is written: the registry that listed the patients and their files.
  // A registry of no patients holds nothing to keep and is deleted, one that lists patients is
  // moved first. Either way the folder has no registry until the new one is written last: a
  // setup cut short is offered again.
  if (!has_patients) {
    if (Status deleted = DeleteFile(suite.files.Path(DataDir::MasterName())); !deleted) {
      return ShowProblem(suite, deleted.problem(), ProgramId::kExit);
    }
  }
  std::vector<std::string> kept = FilesSetupReplaces(suite.files);
  if (has_patients) kept.insert(kept.begin(), DataDir::MasterName());
  if (!kept.empty()) {
    if (auto moved = MoveIntoBackupFolder(suite.files, "setup", kept); !moved) {
      return ShowProblem(suite, moved.problem(), ProgramId::kExit);
    }
  }
  // The default password is written only on a folder that had no patients; on one that had,
  // the gate above required the password setting to be there already.
  if (!PasswordSettingUsable(suite.settings) && SetPassword(suite.settings, kDefaultPassword)) {
    if (Status saved = suite.settings.Save(); !saved) return ShowProblem(suite, saved.problem(), ProgramId::kExit);
  }
  if (Status installed = InstallStockFiles(suite.files); !installed) {
    return ShowProblem(suite, installed.problem(), ProgramId::kExit);
  }
  if (auto created = CreateRegistry(suite.files); !created) {
    return ShowProblem(suite, created.problem(), ProgramId::kExit);
  }
  return ProgramId::ZROSTER;
}

}  // namespace glucoplan
