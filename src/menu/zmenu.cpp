// ZMENU: the hub of the suite. Establishes the current patient, shows the Main Menu in Simple
// or Advanced mode, starts the chosen program, switches modes, lists patients and ends the suite.
#include <optional>

#include "common/library.h"
#include "console/problem_screen.h"
#include "console/prompts.h"
#include "console/suite.h"
#include "menu/first_start.h"
#include "menu/main_menu.h"
#include "menu/other_options.h"
#include "menu/setup_password.h"

namespace glucoplan {

namespace {

class MainMenuSession {
 public:
  explicit MainMenuSession(Suite& suite) : suite_(suite), screen_(suite.screen) {}

  ProgramId Run() {
    for (;;) {
      if (auto next = StartUp()) return *next;
      if (auto next = MenuLoop()) return *next;
      // "N" to "Are you finished for now": start over.
    }
  }

 private:
  // The start: the registry, the patient to start with and the patient's files; a program id
  // when ZMENU ends here, nullopt when the menu is to be shown.
  std::optional<ProgramId> StartUp() {
    screen_.SetColors(Color::kBrightWhite, Color::kBlue);
    screen_.Clear();
    if (!FileExists(suite_.dir.Path(DataDir::MasterName()))) {
      return FolderIsEmpty(suite_.dir) ? RunFirstStart(suite_) : ProgramId::ZINSTALL;
    }
    if (suite_.handover.choose_password) {
      suite_.handover.choose_password = false;
      AskSetupPassword(suite_);
      screen_.Clear();
    }
    auto registry = OpenRegistry(suite_.dir);
    if (!registry) return ShowProblem(suite_, registry.problem(), ProgramId::kExit);
    registry_.emplace(std::move(*registry));

    const StartPatient start = ChooseStartPatient(registry_->registry);
    if (start.patient == 0) {
      screen_.Clear();
      screen_.Bell();
      screen_.PrintLine("No patients are currently on file, so a patient must be added");
      PressAnyKey(screen_);
      return ProgramId::ZROSTER;
    }
    state_.more_than_one = start.more_than_one;
    return SelectPatient(start.patient);
  }

  // Makes patient p current (also the end of the patient list).
  std::optional<ProgramId> SelectPatient(int patient) {
    const Selection chosen = TrySelectPatient(patient);
    return chosen ? chosen.next : chosen.error_next;
  }

  struct Selection {
    bool ok = true;
    std::optional<ProgramId> next;        // a program to start instead of the menu
    std::optional<ProgramId> error_next;  // where to go after a problem (nullopt: the menu)
    explicit operator bool() const { return ok; }
  };

  Selection TrySelectPatient(int patient) {
    // The prescription is read apart: one that cannot be read still shows the menu.
    auto opened = OpenPatient(suite_.dir, patient, {.prescription = PrescriptionPart::kNone});
    if (!opened) return PatientUnreadable(opened.problem());
    const std::string& name = opened->header.name;
    suite_.handover.patient_number = patient;
    suite_.handover.patient_name = name;
    if (name.compare(0, kPlaceholderName.size(), kPlaceholderName) == 0) {
      return {true, ProgramId::ZPROFILE, std::nullopt};
    }
    registry_->registry.current_patient = patient;
    if (Status saved = registry_->Rewrite(); !saved) {
      return {false, std::nullopt, ShowProblem(suite_, saved.problem(), ProgramId::kExit)};
    }
    state_.patient_name = name;
    if (Status read = ReadPrescriptionHeader(); !read) ShowProblem(suite_, read.problem(), ProgramId::ZMENU);
    suite_.handover.first_date_text = FirstDateText(opened->calendar);
    suite_.handover.last_date_text = LastDateText(opened->calendar);
    if (auto failed = ForceSimpleUnlessAllowed()) return {false, std::nullopt, failed};
    return {};
  }

  // After a patient file that cannot be read: another patient when there is one, else the end.
  Selection PatientUnreadable(const FileProblem& problem) {
    if (!state_.more_than_one) return {false, std::nullopt, ShowProblem(suite_, problem, ProgramId::kExit)};
    ShowProblem(suite_, {problem.message + " Please choose another patient."}, ProgramId::ZMENU);
    const int other = PatientList();
    return TrySelectPatient(other);
  }

  // The nine header items of the prescription; a problem leaves suggestions not allowed.
  Status ReadPrescriptionHeader() {
    auto prescription = LoadPrescription(suite_.dir, suite_.handover.patient_number, 0, HeaderOnly::kYes);
    if (!prescription) {
      state_.suggestions_allowed = "N";
      return prescription.problem();
    }
    state_.suggestions_allowed = prescription->suggestions_allowed;
    return Status::Ok();
  }

  // A prescription that does not allow suggestions forces Simple mode.
  std::optional<ProgramId> ForceSimpleUnlessAllowed() {
    if (state_.suggestions_allowed != "Y") {
      registry_->registry.mode = kSimpleMode;
      if (Status saved = registry_->Rewrite(); !saved) return ShowProblem(suite_, saved.problem(), ProgramId::kExit);
    }
    state_.mode = registry_->registry.mode == kAdvancedMode ? kAdvancedMode : kSimpleMode;
    return std::nullopt;
  }

  void ShowMenu() {
    screen_.Clear();
    ShowLines(screen_, MainMenuLines(state_));
  }

  // The menu until an option leaves ZMENU (a program id) or "N" to the finish question (nullopt).
  std::optional<ProgramId> MenuLoop() {
    ShowMenu();
    for (;;) {
      const int answer_row = screen_.Row();
      const OptionChoice choice = ReadOption(answer_row);
      switch (choice.action) {
        case OptionAction::kRefused: break;
        case OptionAction::kStartProgram: return choice.program;
        case OptionAction::kFinished:
          if (FinishedForNow()) {
            screen_.Clear();
            return ProgramId::kExit;
          }
          return std::nullopt;
        case OptionAction::kOtherOptions:
          if (auto next = RunOtherOptions(suite_)) return *next;
          ShowMenu();
          break;
        case OptionAction::kSwitchMode:
          registry_->registry.mode = state_.mode == kAdvancedMode ? kSimpleMode : kAdvancedMode;
          if (Status saved = registry_->Rewrite(); !saved)
            return ShowProblem(suite_, saved.problem(), ProgramId::kExit);
          if (Status read = ReadPrescriptionHeader(); !read) ShowProblem(suite_, read.problem(), ProgramId::ZMENU);
          if (auto failed = ForceSimpleUnlessAllowed()) return failed;
          ShowMenu();
          break;
        case OptionAction::kPatientList: {
          const int patient = PatientList();
          if (auto next = SelectPatient(patient)) return *next;
          ShowMenu();
          break;
        }
      }
    }
  }

  // One option from the answer row; refused answers beep and are asked again on the same row.
  OptionChoice ReadOption(int answer_row) {
    return AskLine(screen_, {answer_row, 1, 75}, [&](std::string_view answer) -> std::optional<OptionChoice> {
      const OptionChoice choice = ChooseOption(answer, state_);
      if (choice.action == OptionAction::kRefused) return std::nullopt;
      return choice;
    });
  }

  // The patient list of option 11, 15 names a page; returns the chosen patient.
  int PatientList() {
    int next_slot = 1;
    for (;;) {
      screen_.Clear();
      screen_.PrintLine("Patients currently using the Glucoplan");
      screen_.PrintLine();
      int listed = 0;
      int slot = next_slot;
      for (; slot <= kMaxPatients && listed < 15; ++slot) {
        if (!registry_->registry.InUse(slot)) continue;
        screen_.PrintLine(NumberText(slot) + ListedPatientName(suite_.dir, slot));
        ++listed;
      }
      next_slot = slot > kMaxPatients ? 1 : slot;
      screen_.PrintLine();
      screen_.PrintLine("Enter number (1-99) or RETURN for more patient names");
      // 0 (or RETURN) for the next page, or a patient in use.
      const int number = AskLine(screen_, {.last_col = 75}, [&](std::string_view answer) -> std::optional<int> {
        const auto number = WholeNumberAnswer(answer, 0, kMaxPatients);
        if (!number || (*number != 0 && !registry_->registry.InUse(*number))) return std::nullopt;
        return number;
      });
      if (number != 0) return number;
    }
  }

  bool FinishedForNow() { return AskYesNo(screen_, {state_.patient_name, "Are you finished for now ( Y or N )"}); }

  Suite& suite_;
  Console& screen_;
  std::optional<RegistryFile> registry_;
  MainMenuState state_;
};

}  // namespace

ProgramId RunZMenu(Suite& suite) { return MainMenuSession(suite).Run(); }

}  // namespace glucoplan
