// ZINSTALL: first-time setup. Puts the shipped stock prescriptions into the data folder, writes
// the registry with no patients and Simple mode last (a setup cut short is offered again, since
// ZMENU starts it while there is no MASTER) and starts ZROSTER to add the first patient. Run
// again on a folder with patient files it names them and moves them into backup/ only after a
// yes; a setup that fails puts them back. Its last question, before anything is written, is the
// folder's glucose unit, kept in the settings with the default password.
#include "admin/physician_gate.h"
#include "admin/setup_files.h"
#include "admin/stock_files.h"
#include "common/library.h"
#include "common/physician_password.h"
#include "console/problem_screen.h"
#include "console/prompts.h"
#include "console/suite.h"

namespace glucoplan {

namespace {

// Every slot that has one of a patient's files: what setup would otherwise leave for the next
// patient of that slot to overwrite.
std::vector<EarlierPatient> EarlierPatients(const DataDir& dir) {
  std::vector<EarlierPatient> patients;
  for (int n = 1; n <= kMaxPatients; ++n) {
    EarlierPatient patient{n, {}, {}};
    for (const std::string& name : DataDir::PatientFileNames(n)) {
      if (FileExists(dir.Path(name))) patient.files.push_back(name);
    }
    if (patient.files.empty()) continue;
    patient.name = ListedPatientName(dir, n);
    patients.push_back(std::move(patient));
  }
  return patients;
}

// A setup that stopped: the problem, and where the files are.
ProgramId SetupFailed(Suite& suite, const FileProblem& problem, std::string_view files_are) {
  return ShowProblem(suite, {problem.message + " Setup stopped; " + std::string(files_are)}, ProgramId::kExit);
}

const std::vector<std::string> kUnitQuestion = {
    "Glucose values will be shown and entered in mg/dL or in mmol/L",
    "( the files keep mg/dL either way;  --set-units changes the unit later )",
    "",
    "Enter the glucose unit:  1 = mg/dL, 2 = mmol/L, RETURN = mg/dL",
};

// 1 or Return mg/dL, 2 mmol/L; any other key rings the bell and the question is shown again.
GlucoseUnit AskGlucoseUnit(Console& screen) {
  return AskKeyScreen(screen, kUnitQuestion, [](const Key& key) -> std::optional<GlucoseUnit> {
    if (key.IsReturn() || key.Is('1')) return GlucoseUnit::kMgPerDl;
    if (key.Is('2')) return GlucoseUnit::kMmolPerL;
    return std::nullopt;
  });
}

// Sets the glucose unit and, where no password is usable, the default one; false when the
// settings hold both as they are already.
bool SetUnitAndDefaultPassword(Settings& settings, GlucoseUnit unit) {
  const bool unit_changes = settings.Get(kGlucoseUnitKey) != UnitSettingName(unit);
  settings.Set(kGlucoseUnitKey, UnitSettingName(unit));
  const bool password_set = !PasswordSettingUsable(settings) && SetPassword(settings, kDefaultPassword);
  return unit_changes || password_set;
}

// A settings file that could not be written: in mmol/L the unit holds for this run only.
FileProblem UnitKeptForThisRun(FileProblem problem, GlucoseUnit unit) {
  if (unit == GlucoseUnit::kMmolPerL) {
    problem.message += " Glucose is in mmol/L for this run only; --set-units mmol keeps it for the folder.";
  }
  return problem;
}

}  // namespace

ProgramId RunZInstall(Suite& suite) {
  Console& screen = suite.screen;
  suite.handover.patient_number = kSetupSignal;
  // A folder whose registry lists patients (or cannot be read as one) belongs to a physician:
  // setup there is behind the same password as the roster and the prescription editor. So are
  // patient files without such a registry (MASTER deleted), when there is a password to ask.
  const bool registry_there = FileExists(suite.dir.Path(DataDir::MasterName()));
  const auto existing = OpenRegistry(suite.dir);
  const bool registry_lists_patients = registry_there && (!existing || existing->registry.CountInUse() > 0);
  const std::vector<EarlierPatient> earlier = EarlierPatients(suite.dir);
  const bool gated = registry_lists_patients || (!earlier.empty() && PasswordSettingUsable(suite.settings));
  if (gated && !PhysicianGate(suite)) {
    screen.Clear();
    return ProgramId::kExit;
  }
  if (!AskYesNo(screen,
                {"This program sets up the files so the Glucoplan will run", "Note:  It should only be run ONCE",
                 "( If run again, it will erase all existing patient information )", "",
                 "Do you want to run this program ( Y or N )"})) {
    screen.Clear();
    return ProgramId::kExit;
  }
  // What setup would erase is moved, whole, into a dated folder under backup/ after a yes that
  // names it: the registry that listed the patients and every patient file. A registry of no
  // patients holds nothing to keep; the new one replaces it.
  std::vector<std::string> moved;
  if (registry_lists_patients) moved.push_back(DataDir::MasterName());
  for (const EarlierPatient& patient : earlier) moved.insert(moved.end(), patient.files.begin(), patient.files.end());
  if (!moved.empty() && !AskYesNo(screen, SetupMoveLines(registry_lists_patients, earlier))) {
    screen.Clear();
    return ProgramId::kExit;
  }
  // The last question before anything is written: the first patient's prescription is entered
  // in this unit already.
  const GlucoseUnit unit = AskGlucoseUnit(screen);
  if (Status installed = InstallStockFiles(suite.dir); !installed) {
    return SetupFailed(suite, installed.problem(), "no patient file was moved.");
  }
  std::filesystem::path backup;
  if (!moved.empty()) {
    auto folder = MoveIntoBackupFolder(suite.dir, "setup", moved);
    if (!folder) return SetupFailed(suite, folder.problem(), "no patient file was moved.");
    backup = *folder;
  }
  // The registry last: until it is there a setup cut short is offered again.
  if (auto created = CreateRegistry(suite.dir); !created) {
    if (backup.empty()) return SetupFailed(suite, created.problem(), "no patient file was moved.");
    if (Status back = MoveBackFromBackupFolder(suite.dir, backup, moved); !back) {
      return SetupFailed(suite, created.problem(),
                         back.problem().message + " The files not moved back are in backup/" +
                             backup.filename().string() + "/: copy them into the data folder.");
    }
    return SetupFailed(suite, created.problem(), "the files it had moved into backup/ are back where they were.");
  }
  // The glucose unit, and the default password only where none is usable (a valid one was
  // asked above), in one change of the settings; the last question of the setup, before the
  // Main Menu, offers to replace the password.
  if (const Settings before = suite.settings; SetUnitAndDefaultPassword(suite.settings, unit)) {
    if (Status saved = suite.settings.Save(); !saved) {
      suite.settings = before;  // the question at the end tries again
      ShowProblem(suite, UnitKeptForThisRun(saved.problem(), unit), ProgramId::ZROSTER);
    }
  }
  suite.unit = unit;
  suite.handover.choose_password = true;
  return ProgramId::ZROSTER;
}

}  // namespace glucoplan
