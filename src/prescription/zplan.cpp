// ZPLAN: the physician's editor of the current patient's computerized prescription. The main
// screen lists the items; each item has a screen of its own; leaving writes PARAMn. Item 2 hands
// over to ZBORROW, item 8 saves the prescription as a stock prescription.
#include <algorithm>
#include <cmath>
#include <optional>

#include "common/library.h"
#include "console/problem_screen.h"
#include "console/suite.h"
#include "prescription/hyper_rule_check.h"
#include "prescription/instruction_editor.h"
#include "prescription/plan_glucose.h"
#include "prescription/plan_prompts.h"
#include "prescription/plan_screens.h"
#include "prescription/supplement_table_editor.h"

namespace glucoplan {

namespace {

constexpr int kIntermediateNameLength = 20;
constexpr int kStockForNewPrescription = 3;

class PlanEditor {
 public:
  explicit PlanEditor(Suite& suite) : suite_(suite), screen_(suite.screen), patient_(suite.handover.patient_number) {}

  ProgramId Run() {
    if (Status started = Start(); !started) {
      suite_.handover.setup_sequence = 0;  // the setup chain ends at the Main Menu
      return ShowProblem(suite_, started.problem(), ProgramId::ZMENU);
    }
    for (;;) {
      // The screen is drawn anew for each answer, because an item can change how many items there
      // are: with suggestions off the list ends at item 8, and LastMainItem then makes 9 to 14
      // illegal answers.
      const int answer_row = ShowMainScreen();
      switch (static_cast<int>(ReadPlanNumber(screen_, answer_row, 0, LastMainItem(p_), NumberMode::kWhole))) {
        case 0: return Leave();
        case 1: DateOfChange(); break;
        case 2: return ProgramId::ZBORROW;  // nothing of this visit is written
        case 3: Regimen(); break;
        case 4: IntermediateName(); break;
        case 5: Limits(); break;
        case 6: CallDoctor(); break;
        case 7: SuggestionsAllowed(); break;
        case 8: SaveAsStock(); break;
        case 9: DaysToWait(); break;
        case 10: BedtimeSupplements(); break;
        case 11: EditSupplementTables(screen_, name_, &p_, suite_.unit); break;
        case 12: HyperglycemiaTables(); break;
        case 13: HypoglycemiaTables(); break;
        case 14: AdditionalInstructions(); break;
      }
    }
  }

 private:
  // The patient's name, prescription and instructions; a never filled-in prescription is
  // replaced by stock prescription 3. The problem of the first file that cannot be read.
  Status Start() {
    auto patient = OpenPatient(suite_.dir, patient_, {.calendar = false, .instructions = true});
    if (!patient) return patient.problem();
    name_ = patient->header.name;
    p_ = std::move(patient->prescription);
    lines_ = std::move(patient->instructions);
    if (p_.NeverFilledIn()) {
      // If either stock file cannot be read, Start fails before p_ and lines_ are replaced. The
      // instructions loaded here go to items 8 and 14, but Leave does not write them to the
      // patient's file.
      auto stock = LoadPrescriptionFiles(suite_.dir, patient_, kStockForNewPrescription);
      if (!stock) return stock.problem();
      p_ = std::move(stock->prescription);
      lines_ = std::move(stock->instructions);
    }
    // This comes last because the regimen may have just come from the stock prescription.
    period_columns_ = StartingPeriodColumns(p_.regimen);
    return Status::Ok();
  }

  // Writes p_ and picks the next program: ZPROFILE when setup_sequence is 1, otherwise the Main
  // Menu. The sequence is cleared on the way to ZPROFILE, so that a later visit ends at the Main
  // Menu; a failed write clears it too.
  ProgramId Leave() {
    if (Status saved = SavePrescription(suite_.dir, p_, patient_); !saved) {
      suite_.handover.setup_sequence = 0;
      return ShowProblem(suite_, saved.problem(), ProgramId::ZMENU);
    }
    if (suite_.handover.setup_sequence == 1) {
      suite_.handover.setup_sequence = 0;
      return ProgramId::ZPROFILE;
    }
    return ProgramId::ZMENU;
  }

  void Title() { ShowPlanTitle(screen_, name_); }

  // Prints lines from the cursor on and returns the row below them.
  int PrintLines(const std::vector<std::string>& lines) {
    ShowLines(screen_, lines);
    return screen_.Row();
  }

  // Blanks the row first, so that a shorter text leaves nothing of a longer one behind. Print gets
  // no position and relies on BlankRow to put the cursor on the row.
  void PrintRow(int row, std::string_view text) {
    screen_.BlankRow(row, kAnswerRowEnd);
    screen_.Print(text);
  }

  // lround rather than a plain cast, so that a double just under a whole number, such as
  // 2.9999999, becomes 3 and not 2.
  int ReadWhole(int row, int lower, int upper) {
    return static_cast<int>(std::lround(ReadPlanNumber(screen_, row, lower, upper, NumberMode::kWhole)));
  }

  // A screen of numbered items under the title and the question which to correct on prompt_row;
  // the line typed, 0 for none.
  int AskLineToCorrect(const std::vector<std::string>& lines, int prompt_row, int highest) {
    Title();
    PrintLines(lines);
    PrintRow(prompt_row, "Enter line no. to correct ( 1 - " + ShortestDigits(highest) + ", RETURN = none )");
    return ReadWhole(prompt_row + 1, 0, highest);
  }

  // The main screen; returns the answer row.
  int ShowMainScreen() {
    Title();
    return PrintLines(MainScreenLines(p_));
  }

  // The date is kept as typed, apart from blanks at its end: 2/29/88 gets no leading zero. A date
  // that does not exist, such as 2/30/86, is refused and asked for again.
  void DateOfChange() {
    Title();
    const int row = PrintLines({"Enter today's date in MM/DD/YY format ( RETURN = " + p_.date_of_change + " )"});
    // RETURN keeps the date (an empty text here).
    const std::string date =
        AskLine(screen_, PlanAnswerRow(row), [](std::string_view answer) -> std::optional<std::string> {
          if (IsBlank(answer)) return "";
          if (!ParseDate(answer)) return std::nullopt;
          return std::string(TrimRight(answer));
        });
    if (!date.empty()) p_.date_of_change = date;
  }

  // Sets the regimen together with the two answers that hang on it. Regimen 7 turns illegal
  // insulins and suggestions off without asking. For 1 to 6 the physician decides on illegal
  // insulins: yes turns suggestions off, while no leaves suggestions_allowed as it was, so item 7
  // is needed to turn them on again.
  void Regimen() {
    Title();
    PrintRow(3, "Enter insulin regimen ( 1 - 7 )");
    const auto choices = RegimenChoiceLines(p_.Abbreviation());
    for (std::size_t i = 0; i < choices.size(); ++i) PrintRow(7 + static_cast<int>(i), choices[i]);
    p_.regimen = ReadWhole(4, 1, 7);
    if (p_.regimen == 7) {
      p_.illegal_insulins_allowed = "N";
      p_.suggestions_allowed = "N";
    } else {
      Title();
      const int row = PrintLines({"Enter whether illegal insulins ( not part of this regimen ) are allowed",
                                  "* * If yes, then suggestions are NOT allowed * *", "Enter Y or N, Return = N"});
      const bool illegal = AskYesNo(screen_, PlanAnswerRow(row), YesNo::kReturnIsNo);
      p_.illegal_insulins_allowed = illegal ? "Y" : "N";
      if (illegal) p_.suggestions_allowed = "N";
    }
    DerivePeriodColumns(p_.regimen, &period_columns_);
  }

  void IntermediateName() {
    if (p_.regimen >= 4 && p_.regimen <= 6) return;
    Title();
    const int row = PrintLines({"Enter name of intermediate acting insulin", "  ********************"});
    const std::string name =
        AskLine(screen_, PlanAnswerRow(row), [](std::string_view typed) -> std::optional<std::string> {
          // Leading blanks would not come back from the file, so the name starts at its first
          // character; a comma would end the name in the file and shift every item after it.
          std::string answer(typed);
          answer.erase(0, std::min(answer.size(), answer.find_first_not_of(' ')));
          if (answer.size() > kIntermediateNameLength || answer.find(',') != std::string::npos) return std::nullopt;
          return answer;
        });
    // An empty or one-character name falls back to the name a new patient starts with: X gives
    // INTERMEDIATE, while HUMULIN N is kept.
    p_.intermediate_insulin = name.size() <= 1 ? Prescription::NewPatient().intermediate_insulin : name;
  }

  // The limits in the run's unit, kept as whole mg/dL; the upper limit is not compared with the
  // lower one.
  void Limits() {
    const GlucoseUnit unit = suite_.unit;
    for (;;) {
      const int n = AskLineToCorrect(LimitsScreenLines(p_, unit), 16, 16);
      if (n == 0) return;
      const int t = (n + 1) / 2;
      const bool lower = n % 2 == 1;
      Title();
      PrintRow(3, LimitPrompt(t, lower, unit));
      const int value = lower ? ReadPlanGlucose(screen_, 4, kLowestLowerLimit, kHighestLowerLimit, unit)
                              : ReadPlanGlucose(screen_, 4, kLowestUpperLimit, kHighestUpperLimit, unit);
      (lower ? p_.glucose_lower : p_.glucose_upper)[t] = value;
      // Only the first time offers its value for all the others. A yes overwrites the limits
      // entered before on the same side, lower or upper, and leaves the other side alone.
      if (t == 1) {
        screen_.BlankRow(5, kAnswerRowEnd);
        PrintRow(6, "Do you want to use this limit for all time periods ( Y or N, RETURN = No )");
        if (AskYesNo(screen_, PlanAnswerRow(7), YesNo::kReturnIsNo))
          (lower ? p_.glucose_lower : p_.glucose_upper).fill(value);
      }
    }
  }

  // The slot's rule decides how a value is asked for: a glucose is typed in the run's unit and
  // kept in mg/dL, the others are whole numbers with nothing to convert.
  void CallDoctor() {
    for (;;) {
      const int slot = AskLineToCorrect(CallDoctorScreenLines(p_, suite_.unit), 12, 6);
      if (slot == 0) return;
      const CallDoctorSlot& rule = kCallDoctorSlots[slot];
      Title();
      if (rule.glucose) {
        PrintRow(3, PromptInUnit(rule.prompt, rule.lower, rule.upper, suite_.unit));
        p_.call_doctor[slot] = ReadPlanGlucose(screen_, 4, rule.lower, rule.upper, suite_.unit);
      } else {
        PrintRow(3, rule.prompt);
        p_.call_doctor[slot] = ReadWhole(4, rule.lower, rule.upper);
      }
    }
  }

  // Returns without a question while illegal insulins are allowed or the regimen is 7, so that
  // this item cannot undo the N that Regimen sets in those cases.
  void SuggestionsAllowed() {
    if (p_.illegal_insulins_allowed == "Y" || p_.regimen == 7) return;
    Title();
    PrintRow(3, "Enter whether insulin suggestions are allowed ( Y or N, RETURN = N )");
    p_.suggestions_allowed = AskYesNo(screen_, PlanAnswerRow(4), YesNo::kReturnIsNo) ? "Y" : "N";
  }

  // Saves what the editor holds now, with the changes of this visit, and leaves PARAMn alone. A no
  // goes back to the level question and level 0 ends the item; after a yes it ends whether or not
  // the files could be written.
  void SaveAsStock() {
    for (;;) {
      Title();
      const int row = PrintLines({"Enter number of stock prescription to save as ( 1-5 or 0 to end )",
                                  "1=tightest, 2=somewhat tight, 3=medium, 4=somewhat loose, 5=loosest"});
      const int level = ReadWhole(row, 0, 5);
      if (level == 0) return;
      Title();
      PrintLines({"Do you want to save this data as stock prescription number" + NumberText(level),
                  "Enter Y or N, Return = No"});
      if (!AskYesNo(screen_, PlanAnswerRow(5), YesNo::kReturnIsNo)) continue;
      if (Status saved = SavePrescriptionFiles(suite_.dir, {p_, lines_}, patient_, level); !saved) {
        ShowProblemBackToEditor(suite_, saved.problem());
      }
      return;
    }
  }

  void DaysToWait() {
    Title();
    const int row =
        PrintLines({"Enter days to wait after an insulin change before", "increasing the routine insulin ( 1 - 6 )"});
    p_.days_to_wait = ReadWhole(row, 1, 6);
  }

  // Unlike the other yes or no questions of the editor, these give RETURN no meaning, so Y or N
  // has to be typed.
  void BedtimeSupplements() {
    for (;;) {
      const int line = AskLineToCorrect(BedtimeScreenLines(p_), 8, 2);
      if (line == 0) return;
      Title();
      PrintRow(3, line == 1 ? "Are bedtime supplements allowed when well? ( Y or N )"
                            : "Are bedtime supplements allowed when sick? ( Y or N )");
      (line == 1 ? p_.bedtime_supp_well : p_.bedtime_supp_sick) = AskYesNo(screen_, PlanAnswerRow(4)) ? "Y" : "N";
    }
  }

  // Walks through periods 1 to 4. RETURN on a period runs CheckHyperRule, and the next period
  // follows only when it finds no fault, so there is no way out in between. With 3 values wanted
  // from 2 days, for example, the message appears and the same period is shown again.
  void HyperglycemiaTables() {
    constexpr int kPromptRow = 13;
    for (int period = 1; period <= 4;) {
      HyperRule& rule = p_.hyper_rule[period];
      const int line = AskLineToCorrect(HyperScreenLines(p_, period, period_columns_[period]), kPromptRow, 4);
      if (line == 0) {
        if (const auto fault = CheckHyperRule(rule)) {
          ShowCheckFailure(screen_, kPromptRow, *fault);
        } else {
          ++period;
        }
        continue;
      }
      // The longest question takes two rows, its answer a third and the message for a refused
      // number a fourth. All four are cleared here, since PrintRow blanks just its own row.
      for (int row = kPromptRow; row <= kPromptRow + 3; ++row) screen_.BlankRow(row, kAnswerRowEnd);
      const std::string early(kGlucoseTimeNames[static_cast<std::size_t>(EarlyGlucoseTime(period))]);
      const std::string late(kGlucoseTimeNames[static_cast<std::size_t>(LateGlucoseTime(period))]);
      switch (line) {
        case 1:
          PrintRow(kPromptRow, "Enter number of " + early + " values that must be checked and can't be");
          PrintRow(kPromptRow + 1, "hypoglycemic ( 0 - 6 )");
          rule.hyper_no_hypo_count = ReadWhole(kPromptRow + 2, 0, 6);
          break;
        case 2:
          PrintRow(kPromptRow, "Enter number of " + late + " values that must be found to be");
          PrintRow(kPromptRow + 1, "hyperglycemic without any preventable cause ( 0 - 6 )");
          rule.hyper_high_count = ReadWhole(kPromptRow + 2, 0, 6);
          break;
        case 3:
          PrintRow(kPromptRow, "Enter number of days to check to get the above values ( 1 - 6 )");
          rule.hyper_days = ReadWhole(kPromptRow + 1, 1, 6);
          break;
        default:
          PrintRow(kPromptRow, "Enter increase in insulin dose ( 0 - 5 units )");
          rule.hyper_increase = ReadPlanNumber(screen_, kPromptRow + 1, 0, 5, NumberMode::kDecimal);
          break;
      }
    }
  }

  void HypoglycemiaTables() {
    for (;;) {
      // A row below the table that starts on row 3: row 11 below the four period rows, lower when
      // a long insulin name took a row more.
      const std::vector<std::string> lines = HypoScreenLines(p_, period_columns_);
      const int prompt_row = static_cast<int>(lines.size()) + 4;
      const int period = AskLineToCorrect(lines, prompt_row, 4);
      if (period == 0) return;
      screen_.BlankRow(prompt_row + 2, kAnswerRowEnd);
      PrintRow(prompt_row, "Enter reduction for " + std::string(kPeriodLongNames[static_cast<std::size_t>(period)]) +
                               " hypoglycemia ( 0 to 10 )");
      const double reduction = ReadPlanNumber(screen_, prompt_row + 1, 0, 10, NumberMode::kDecimal);
      // Zero is handled apart because negating 0.0 gives -0.0; an entry of 2.5 becomes -2.5.
      p_.hypo_reduction[period] = reduction == 0 ? 0 : -reduction;  // stored as a reduction
    }
  }

  // EditInstructions saves the instructions itself, which is why it gets the folder and the
  // patient number, and why Leave has no need to write lines_.
  void AdditionalInstructions() {
    if (Status saved = EditInstructions(screen_, suite_.dir, patient_, name_, &lines_); !saved) {
      ShowProblemBackToEditor(suite_, saved.problem());
    }
  }

  Suite& suite_;
  Console& screen_;
  const int patient_;
  std::string name_;
  Prescription p_;
  Instructions lines_;
  PeriodColumns period_columns_;
};

}  // namespace

ProgramId RunZPlan(Suite& suite) { return PlanEditor(suite).Run(); }

}  // namespace glucoplan
