// ZBORROW: replaces the current patient's prescription and additional instructions with a copy
// of a stock prescription or of another patient's, then starts the editor ZPLAN again. Nothing
// is written before the copy is confirmed.
#include <optional>

#include "common/library.h"
#include "console/problem_screen.h"
#include "console/suite.h"
#include "prescription/borrow_listing.h"
#include "prescription/number_entry.h"
#include "prescription/plan_prompts.h"

namespace glucoplan {

namespace {

constexpr int kRegimenColumn = 36;

// One patient of the listing: the name and regimen, or why the patient's files cannot be used.
struct OtherPatient {
  std::string name;
  int regimen = 0;
  std::optional<std::string> unusable;  // the mark shown instead of the regimen
};

class BorrowSession {
 public:
  explicit BorrowSession(Suite& suite)
      : suite_(suite),
        screen_(suite.screen),
        patient_(suite.handover.patient_number),
        name_(suite.handover.patient_name) {}

  ProgramId Run() {
    // Without a patient of the registry nothing may be copied (a direct start has patient 0).
    if (auto file = OpenPatientFile(suite_.dir, patient_); !file) {
      suite_.handover.setup_sequence = 0;
      return ShowProblem(suite_, file.problem(), ProgramId::ZMENU);
    }
    for (;;) {
      std::optional<ProgramId> next;
      switch (FirstQuestion()) {
        case 's': next = StockChoice(); break;
        case 'p': next = PatientChoice(); break;
        default: return ProgramId::ZPLAN;  // nothing copied
      }
      if (next) return *next;
    }
  }

 private:
  // 's', 'p', or 0 for RETURN.
  char FirstQuestion() {
    screen_.Clear();
    ShowLines(screen_, {name_, "Enter S for stock prescriptions, P for patient names, or Return to end"});
    return AskLine(screen_, PlanAnswerRow(screen_.Row()), [](std::string_view typed) -> std::optional<char> {
      const std::string answer = ToLower(Trim(typed));
      if (answer.empty()) return 0;
      if (answer == "s" || answer == "p") return answer[0];
      return std::nullopt;
    });
  }

  // ZPLAN after a copy or a problem; nullopt for the first question again.
  std::optional<ProgramId> StockChoice() {
    const auto levels = [&] {
      screen_.Clear();
      const char* const lines[] = {"Stock prescriptions", "",           "1 = Tightest",
                                   "2 = Somewhat tight",  "3 = Medium", "4 = Somewhat loose",
                                   "5 = Loosest",         "",           "0 = End"};
      int row = 6;
      for (const char* line : lines) screen_.PrintAt(row++, 1, line);
      screen_.PrintAt(1, 1, name_);
      screen_.PrintAt(2, 1, "Enter desired level of control ( 1-5 or 0 to end )");
      screen_.BlankRow(3, kAnswerRowEnd);
    };
    const int level = AskScreen(screen_, levels, [](std::string_view answer) -> std::optional<int> {
      const auto level = CheckNumberAnswer(answer, 0, 5, NumberMode::kWhole);
      if (!level) return std::nullopt;
      return static_cast<int>(*level);
    });
    if (level == 0) return std::nullopt;
    screen_.BlankRow(2, kAnswerRowEnd);
    screen_.Print("Do you want to use stock prescription" + NumberText(level));
    screen_.BlankRow(3, kAnswerRowEnd);
    screen_.Print("Enter Y or N, Return = No");
    if (!AskYesNo(screen_, PlanAnswerRow(4), YesNo::kReturnIsNo)) return std::nullopt;

    auto stock = LoadPrescriptionFiles(suite_.dir, patient_, level);
    if (!stock) return ShowProblemBackToEditor(suite_, stock.problem());
    screen_.Clear();
    screen_.PrintLine("saving stock prescription" + NumberText(level) + "for " + name_);
    return SaveCopy(*stock);
  }

  // ZPLAN after a copy or a problem; nullopt for the first question again (100).
  std::optional<ProgramId> PatientChoice() {
    auto registry_file = OpenRegistry(suite_.dir);
    if (!registry_file) return ShowProblemBackToEditor(suite_, registry_file.problem());
    const Registry registry = registry_file->registry;
    int start = 1;
    for (;;) {
      const ListingPage page = NextListingPage(registry, patient_, start);
      const int row = ShowListing(page);
      start = page.next_slot;
      // 0 for the next page (from slot 1 after slot 99), 100 for none, or a patient whose files
      // can be copied.
      OtherPatient other;
      const int slot = AskLine(screen_, PlanAnswerRow(row), [&](std::string_view answer) -> std::optional<int> {
        const auto number = CheckNumberAnswer(answer, 0, 100, NumberMode::kWhole);
        if (!number) return std::nullopt;
        const int slot = static_cast<int>(*number);
        if (slot == 0 || slot == 100) return slot;
        if (!MayBorrowFrom(registry, patient_, slot)) return std::nullopt;
        other = Describe(slot);
        if (other.unusable) return std::nullopt;
        return slot;
      });
      if (slot == 0) continue;
      if (slot == 100) return std::nullopt;
      if (Confirmed(other)) return Copy(slot, other);
      start = 1;
    }
  }

  // The listing screen of one page; returns the answer row.
  int ShowListing(const ListingPage& page) {
    screen_.Clear();
    screen_.PrintLine("Patient number and name          Regimen");
    screen_.PrintLine();
    for (int slot : page.slots) {
      const OtherPatient other = Describe(slot);
      PrintLine line(NumberText(slot) + " " + other.name);
      line.Tab(kRegimenColumn);
      if (other.unusable) {
        line.Add(*other.unusable);
      } else {
        line.Number(other.regimen);
      }
      screen_.PrintLine(line.str());
    }
    screen_.PrintLine();
    screen_.PrintLine("Enter number of patient whose prescription you want to use (1-99)");
    screen_.PrintLine("or enter 100 if none or RETURN to list more patients");
    return screen_.Row();
  }

  // The name and regimen of slot; a patient whose files cannot be read is marked and cannot be
  // chosen (the copy needs all three files).
  OtherPatient Describe(int slot) const {
    OtherPatient other;
    auto mark = [&](const std::string& file) {
      const bool missing = !FileExists(suite_.dir.Path(file));
      other.unusable = "* " + file + (missing ? " is missing" : " is damaged");
    };
    auto file = OpenPatientFile(suite_.dir, slot);
    Expected<PatientHeader> header = file ? file->ReadPatientHeader(NameOnly::kYes) : file.problem();
    if (!header) {
      other.name = "(no name)";
      mark(DataDir::PatientDataName(slot));
      return other;
    }
    other.name = header->name;
    auto prescription = LoadPrescription(suite_.dir, slot, 0, HeaderOnly::kYes);
    if (!prescription) {
      mark(DataDir::PrescriptionName(slot, 0));
    } else if (!FileExists(suite_.dir.Path(DataDir::FreeTextName(slot, 0)))) {
      mark(DataDir::FreeTextName(slot, 0));
    } else {
      other.regimen = prescription->regimen;
    }
    return other;
  }

  bool Confirmed(const OtherPatient& other) {
    screen_.Clear();
    ShowLines(screen_, {"Do you want to use the computerized prescription of " + std::string(TrimRight(other.name)),
                        "for " + std::string(TrimRight(name_)) + " ( Y or N )"});
    return AskYesNo(screen_, PlanAnswerRow(screen_.Row()));
  }

  ProgramId Copy(int slot, const OtherPatient& other) {
    screen_.Clear();
    screen_.PrintLine("loading prescription for " + other.name);
    auto copied = LoadPrescriptionFiles(suite_.dir, slot);
    if (!copied) return ShowProblemBackToEditor(suite_, copied.problem());
    screen_.Clear();
    screen_.PrintLine("saving prescription for " + name_);
    return SaveCopy(*copied);
  }

  // Both files of the current patient, then the editor.
  ProgramId SaveCopy(const PrescriptionFiles& copy) {
    if (Status saved = SavePrescriptionFiles(suite_.dir, copy, patient_); !saved) {
      return ShowProblemBackToEditor(suite_, saved.problem());
    }
    return ProgramId::ZPLAN;
  }

  Suite& suite_;
  Console& screen_;
  const int patient_;
  const std::string name_;
};

}  // namespace

ProgramId RunZBorrow(Suite& suite) { return BorrowSession(suite).Run(); }

}  // namespace glucoplan
