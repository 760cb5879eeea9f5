// ZROSTER: the patient roster. Adds a patient (the lowest free slot, then the new-patient set-up
// in ZONBOARD), deletes a patient with the patient's three files, and lists the patients.
#include <optional>

#include "admin/roster.h"
#include "common/library.h"
#include "console/problem_screen.h"
#include "console/prompts.h"
#include "console/suite.h"

namespace glucoplan {

namespace {

class RosterSession {
 public:
  explicit RosterSession(Suite& suite) : suite_(suite), screen_(suite.screen) {}

  ProgramId Run() {
    auto registry = OpenRegistry(suite_.dir);
    if (!registry) return ShowProblem(suite_, registry.problem(), ProgramId::ZMENU);
    registry_.emplace(std::move(*registry));
    if (suite_.handover.patient_number == kSetupSignal) {
      if (auto next = Add()) return *next;
    }
    for (;;) {
      switch (Menu()) {
        case 'A':
          if (auto next = Add()) return *next;
          break;
        case 'D':
          if (auto next = Delete()) return *next;
          break;
        case 'L':
          ShowList();
          PressAnyKey(screen_);
          break;
        default: return ProgramId::ZMENU;
      }
    }
  }

 private:
  // 'A', 'D', 'L', or 0 for RETURN (the Main Menu).
  char Menu() {
    return AskScreen(screen_,
                     {"Program to Add, Delete or List patient names",
                      "Enter option:  A = add, D = delete, L = list patient names, RETURN = main menu",
                      "Note:  only on hard disks can there be more than one patient"},
                     [](std::string_view typed) -> std::optional<char> {
                       const std::string answer = ToUpper(Trim(typed));
                       if (answer.empty()) return 0;
                       if (answer == "A" || answer == "D" || answer == "L") return answer[0];
                       return std::nullopt;
                     });
  }

  void ShowList() {
    screen_.Clear();
    screen_.PrintLine("Patients currently using the Glucoplan");
    screen_.PrintLine();
    std::vector<std::string> names;
    for (int slot = 1; slot <= kMaxPatients; ++slot) {
      if (registry_->registry.slot_in_use[slot] != 'N') names.push_back(ListedPatientName(suite_.dir, slot));
    }
    ShowLines(screen_, TwoColumnLines(names));
    screen_.PrintLine();
  }

  // A name of 5 to 30 characters without commas (blanks around it left out), read on the row
  // below the guide line.
  std::string ReadName() {
    screen_.PrintLine("  ******************************  ( From 5 - 30 characters, NO COMMAS )");
    return AskLine(screen_, {.last_col = 75}, [](std::string_view typed) -> std::optional<std::string> {
      std::string name = TypedName(typed);
      if (!NameAcceptable(name)) return std::nullopt;
      return name;
    });
  }

  // The add path; the program to start, or nullopt for the menu.
  std::optional<ProgramId> Add() {
    const int slot = registry_->registry.LowestFree();
    if (slot == 0) {
      screen_.Clear();
      screen_.Bell();
      screen_.PrintLine("There is no more room to add new patients.  There currently are 99 patients");
      screen_.PrintLine("using the Glucoplan.  To create room for a new patient, you must");
      screen_.PrintLine("delete an old patient.");
      PressAnyKey(screen_);
      return std::nullopt;
    }
    ShowList();
    screen_.PrintLine();
    screen_.PrintLine("Enter name of patient to add ( it should be different from the above names )");
    screen_.PrintLine("Note:  a floppy disk can only have one patient");
    screen_.PrintLine("Enter  11111  to exit this routine");
    const std::string name = ReadName();
    if (name.starts_with(kLeaveAddName)) return std::nullopt;
    suite_.handover.patient_name = PadRight(name, kNameLength);
    suite_.handover.patient_number = slot;
    screen_.Clear();
    screen_.PrintLine("Running initialization programs for " + name);
    // ZONBOARD marks the slot in the registry once the new patient's files exist.
    suite_.handover.setup_sequence = 1;
    return ProgramId::ZONBOARD;
  }

  // The delete path; the program to start, or nullopt for the menu.
  std::optional<ProgramId> Delete() {
    ShowList();
    screen_.PrintLine();
    screen_.PrintLine("Enter name of patient to delete ( must match one of the above names exactly )");
    const std::string name = ReadName();
    std::vector<ListedPatient> patients;
    for (int slot = 1; slot <= kMaxPatients; ++slot) {
      if (registry_->registry.InUse(slot)) patients.push_back({slot, ListedPatientName(suite_.dir, slot)});
    }
    const int slot = PatientToDelete(patients, name);
    if (slot == 0) {
      screen_.Bell();
      screen_.PrintLine("No match found - unable to delete");
      PressAnyKey(screen_);
      return std::nullopt;
    }
    if (!AskYesNo(screen_, {"Are you sure you want to delete ALL patient data for " + name + " ( Y/N )"})) {
      return std::nullopt;
    }

    // The registry and the patient's three files change together: a delete cut short is
    // finished at the next start, so the freed slot never keeps the deleted patient's files.
    const Registry before = registry_->registry;
    registry_->registry = WithoutPatient(before, slot);
    if (Status deleted = registry_->RewriteDeleting(DataDir::PatientFileNames(slot)); !deleted) {
      // The registry may or may not be rewritten: the roster goes on with the one on the disk.
      auto reread = OpenRegistry(suite_.dir);
      if (!reread) return ShowProblem(suite_, reread.problem(), ProgramId::ZMENU);
      registry_.emplace(std::move(*reread));
      ShowProblem(suite_, deleted.problem(), ProgramId::ZROSTER);
      return std::nullopt;
    }
    screen_.Clear();
    screen_.PrintLine("Data deleted for " + name);
    PressAnyKey(screen_);
    return std::nullopt;
  }

  Suite& suite_;
  Console& screen_;
  std::optional<RegistryFile> registry_;
};

}  // namespace

ProgramId RunZRoster(Suite& suite) { return RosterSession(suite).Run(); }

}  // namespace glucoplan
