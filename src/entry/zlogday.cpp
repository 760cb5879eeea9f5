// ZLOGDAY: the daily entry. The date menu picks a day; the day grid (glucose, insulin taken,
// reactions, sick) and the other screen (ketones, activity, diet, comment, weight) are filled
// cell by cell with alerts and cause questions; F8, F9 and F10 save the day and go on.
#include <optional>

#include "common/display_text.h"
#include "common/library.h"
#include "common/record_codec.h"
#include "console/problem_screen.h"
#include "console/prompts.h"
#include "console/suite.h"
#include "entry/alerts.h"
#include "entry/cell_editor.h"
#include "entry/cell_order.h"
#include "entry/cell_rules.h"
#include "entry/date_menu.h"
#include "entry/day_grid_layout.h"
#include "entry/day_loading.h"
#include "entry/day_saving.h"

namespace glucoplan {

namespace {

constexpr int kNewDateKey = 8;
constexpr int kSuggestionsKey = 9;
constexpr int kDoneKey = 10;
constexpr int kNoDaySaved = -100;
constexpr CellId kFirstGridCell{CellGroup::kGlucose, 1};

class DailyEntrySession {
 public:
  explicit DailyEntrySession(Suite& suite) : suite_(suite), screen_(suite.screen) {}

  ProgramId Run() {
    if (Status started = StartUp(); !started) return ShowProblem(suite_, started.problem(), ProgramId::ZMENU);
    for (;;) {
      const ChosenDate chosen = DateMenu();
      if (chosen.main_menu) return ProgramId::ZMENU;
      if (Status opened = OpenDay(chosen); !opened) return ShowProblem(suite_, opened.problem(), ProgramId::ZMENU);
      const int leaving_key = EditDay();
      if (Status saved = SaveDay(); !saved) return ShowProblem(suite_, saved.problem(), ProgramId::ZMENU);
      if (leaving_key == kNewDateKey) continue;
      screen_.Locate(1, 1);
      return leaving_key == kSuggestionsKey ? ProgramId::ZDOSER : ProgramId::ZMENU;
    }
  }

 private:
  // ---------------------------------------------------------------- start and date menu

  Status StartUp() {
    screen_.SetColors(Color::kBrightWhite, Color::kBlue);
    auto patient = OpenPatient(suite_.dir, suite_.handover.patient_number);
    if (!patient) return patient.problem();
    auto registry = OpenRegistry(suite_.dir);
    if (!registry) return registry.problem();
    if (!RegimenHasColumns(patient->prescription.regimen)) {
      // Without a regimen there are no dose columns, and a day saved under regimen 0 would read
      // as never saved.
      return FileProblem{
          "The prescription of this patient names no insulin regimen yet; "
          "it must be entered before daily entry."};
    }
    file_.emplace(std::move(patient->file));
    calendar_ = patient->calendar;
    context_.header = patient->header;
    context_.prescription = patient->prescription;
    context_.autoreturn = context_.prescription.autoreturn == "Y";
    context_.unit = suite_.unit;
    advanced_ = registry->registry.mode == kAdvancedMode;
    // Started without the Main Menu's hand-over, the name and the window come from the file.
    // The hand-over itself is passed on unchanged.
    patient_name_ = suite_.handover.patient_name.empty() ? context_.header.name : suite_.handover.patient_name;
    window_ = suite_.handover;
    if (window_.first_date_text.empty()) window_.first_date_text = FirstDateText(calendar_);
    if (window_.last_date_text.empty()) window_.last_date_text = LastDateText(calendar_);
    last_saved_day_ = kNoDaySaved;
    carry_ = NoCarry();
    return Status::Ok();
  }

  // The menu until a date inside the window or "0" is chosen; refused dates beep and redraw it.
  // The computer clock is read each time: the menu offers its date when the window holds it.
  ChosenDate DateMenu() {
    screen_.SetCursor(CursorShape::kUnderline);
    for (;;) {
      computer_day_ = ComputerDay(ClockToday(), calendar_);
      screen_.Clear();
      ShowLines(screen_, DateMenuLines(patient_name_, window_, calendar_, context_.autoreturn, computer_day_));
      const ChosenDate chosen = context_.autoreturn ? DateByKey() : TypedDate();
      if (chosen.main_menu || chosen.valid) return chosen;
      screen_.Bell();
    }
  }

  // One key, echoed where it was typed; a refused key beeps and is waited for again there.
  ChosenDate DateByKey() {
    const int row = screen_.Row();
    const int col = screen_.Col();
    for (;;) {
      screen_.Locate(row, col);
      const Key key = screen_.ReadKey();
      const DateAnswer answer = DateAnswerOfKey(key, computer_day_.has_value());
      screen_.PrintAt(row, col, std::string(1, EchoOfKey(key)));
      if (answer == DateAnswer::kTypeDate) return TypedDate();
      if (answer != DateAnswer::kRefused) return ChooseDate(answer, calendar_, computer_day_);
      screen_.Bell();
    }
  }

  ChosenDate TypedDate() {
    const int row = TypedDateRow(computer_day_.has_value());
    screen_.BlankRow(row + 1);
    screen_.Print("  MM/DD/YY");
    screen_.BlankRow(row);
    return ChooseTypedDate(screen_.ReadLine(), calendar_, computer_day_);
  }

  // ---------------------------------------------------------------- one day

  Status OpenDay(const ChosenDate& chosen) {
    date_ = chosen.date;
    day_number_ = chosen.day_number;
    if (day_number_ - 1 != last_saved_day_) {
      carry_ = NoCarry();
      if (day_number_ - 1 >= calendar_.first_day_number) {
        auto previous = file_->ReadDayRecord(day_number_ - 1, calendar_, FirstPartOnly::kYes);
        if (!previous) return previous.problem();
        carry_ = CarryFromPreviousDay(*previous);
      }
    }
    auto stored = file_->ReadDayRecord(day_number_, calendar_);
    if (!stored) return stored.problem();
    stored_ = *stored;
    const int regimen = context_.prescription.regimen;
    day_ = DayForEntry(stored_, date_, regimen, carry_);
    context_.day_mask = DayMaskOf(day_.sick);
    return Status::Ok();
  }

  // The grid's columns for a day with this sick letter.
  std::string DayMaskOf(char sick) const {
    return DayMask(ColumnView::kDayGrid, context_.prescription.regimen,
                   BedtimeSupplementAllowed(sick, context_.prescription));
  }

  // The day's cells until F8, F9 or F10; returns that key's number.
  int EditDay() {
    on_grid_ = true;
    DrawScreen();
    // The day and the grid drawn again with F6 start at glucose 1 even when that glucose is
    // not usually checked: the first value typed is never taken for a later time of day.
    // Only F1 and moving on skip such a glucose.
    CellId cell = kFirstGridCell;
    for (;;) {
      if (prompt_shown_ != cell.group) PrintPrompt(cell.group);
      const CellExit exit = EditCell(cell);
      switch (exit.kind) {
        case CellExit::kAccepted: cell = Accept(cell, exit.value); break;
        case CellExit::kPrevious:
          if (const auto previous = PreviousCell(cell, day_, context_)) {
            cell = *previous;
          } else {
            screen_.Bell();
          }
          break;
        case CellExit::kFunctionKey:
          if (exit.function_key >= kNewDateKey) return exit.function_key;
          if (exit.function_key == 6) {
            on_grid_ = !on_grid_;
            DrawScreen();
            cell = on_grid_ ? kFirstGridCell : CellId{CellGroup::kKetones, 1};
          } else {
            cell = *FunctionKeyCell(exit.function_key, on_grid_, day_, context_);
          }
          break;
      }
    }
  }

  Status SaveDay() {
    carry_ = CarryFromSavedDay(day_);
    last_saved_day_ = day_number_;
    const DayToSave saved = PrepareSave(calendar_, day_, date_, day_number_, context_.prescription.regimen);
    // The day first: "Today's date" moves only to a day that is in the file. When today's date
    // cannot follow, the day goes back to what it was: a save is both or neither. A crash
    // between the two writes leaves the day saved and "Today's date" where it was: harmless,
    // since the day is a complete record the patient entered, and today's date only moves the
    // date menu's default and the calculation's starting day, which the next save of that day
    // moves on. The opposite order could leave today's date on a day never written.
    if (Status written = file_->WriteDayRecord(day_number_, calendar_, saved.day); !written) return written;
    if (Status written = file_->WriteCalendarRecord(saved.calendar); !written) {
      if (Status restored = file_->WriteDayRecord(day_number_, calendar_, stored_); !restored) return restored;
      return written;
    }
    calendar_ = saved.calendar;
    return file_->Sync();  // the save is lasting before the suite goes on as if it were
  }

  // ---------------------------------------------------------------- screens

  void DrawScreen() {
    screen_.Clear();
    screen_.PrintAt(1, 1, TitleRow(patient_name_, date_));
    const auto lines =
        on_grid_ ? DayGridLines(context_.prescription.regimen, context_.prescription.intermediate_insulin, advanced_)
                 : OtherScreenLines(advanced_);
    for (std::size_t i = 0; i < lines.size(); ++i) screen_.PrintAt(static_cast<int>(i) + 2, 1, lines[i]);
    if (on_grid_) {
      for (CellGroup group : {CellGroup::kGlucose, CellGroup::kInsulin, CellGroup::kReactions, CellGroup::kSick}) {
        for (int i = 1; i <= CellsInGroup(group); ++i) ShowCell({group, i});
      }
    } else {
      for (CellGroup group :
           {CellGroup::kKetones, CellGroup::kActivity, CellGroup::kDiet, CellGroup::kComment, CellGroup::kWeight}) {
        for (int i = 1; i <= CellsInGroup(group); ++i) ShowCell({group, i});
      }
    }
    prompt_shown_.reset();
  }

  void ShowCell(CellId cell) {
    if (cell.group == CellGroup::kInsulin && context_.MaskLetter(cell.index) == 'n') return;  // no cell there
    const CellPlace place = PlaceOf(cell);
    if (cell.group == CellGroup::kWeight) {
      screen_.PrintAt(place.row, place.col - 1, WeightLine(day_, context_));
      return;
    }
    screen_.PrintAt(place.row, place.col, PcScreenText(CellText(cell, day_, context_)));
  }

  void PrintPrompt(CellGroup group) {
    const GroupPrompt prompt = PromptOf(group);
    screen_.BlankRow(kPromptRow, kMessageLastCol);
    screen_.Print(prompt.first);
    screen_.BlankRow(kSecondPromptRow, kMessageLastCol);
    if (!prompt.second.empty()) screen_.PrintAt(kSecondPromptRow, prompt.second_col, prompt.second);
    prompt_shown_ = group;
  }

  // ---------------------------------------------------------------- the cell editor

  struct CellExit {
    enum Kind { kAccepted, kPrevious, kFunctionKey } kind = kAccepted;
    CellValue value;
    int function_key = 0;
  };

  bool FunctionKeyValid(int n) const {
    if (n == 6 || n == kNewDateKey || n == kDoneKey) return true;
    if (n == kSuggestionsKey) return advanced_;
    return n >= 1 && n <= (on_grid_ ? 4 : 5);
  }

  CellExit EditCell(CellId cell) {
    const CellPlace place = PlaceOf(cell, context_.unit);
    const auto cleared = ClearedText(cell, context_);
    CellEditor editor(cell, CellText(cell, day_, context_), cleared.value_or(""), cleared.has_value(),
                      context_.autoreturn, context_.unit);
    screen_.SetCursor(CursorShape::kUnderline);
    for (;;) {
      // The whole cell is printed; the terminal is sent only the characters that changed.
      screen_.PrintAt(place.row, place.col, PcScreenText(editor.text()));
      screen_.Locate(place.row, place.col + editor.cursor());
      const CellEditor::Step step = editor.Press(screen_.ReadKey());
      switch (step.outcome) {
        case CellEditor::Outcome::kEditing: break;
        case CellEditor::Outcome::kRefused: screen_.Bell(); break;
        case CellEditor::Outcome::kAccept: {
          const CellValue kept = editor.cleared() ? ClearedValue(cell) : CurrentValue(cell, day_, context_);
          if (const auto value = ReadCellText(cell, editor.text(), kept, context_.unit)) {
            return {CellExit::kAccepted, *value, 0};
          }
          screen_.Bell();
          editor.Restart();
          break;
        }
        case CellEditor::Outcome::kPrevious:
          screen_.PrintAt(place.row, place.col, PcScreenText(editor.start()));
          return {CellExit::kPrevious, {}, 0};
        case CellEditor::Outcome::kFunctionKey:
          if (!FunctionKeyValid(step.function_key)) {
            screen_.Bell();
            break;
          }
          screen_.PrintAt(place.row, place.col, PcScreenText(editor.start()));
          return {CellExit::kFunctionKey, {}, step.function_key};
      }
    }
  }

  // ---------------------------------------------------------------- accepting a cell

  // Stores the accepted value with its alerts and questions; returns the cell to go to.
  CellId Accept(CellId cell, const CellValue& value) {
    const int i = cell.index;
    switch (cell.group) {
      case CellGroup::kGlucose: AcceptGlucose(i, value.glucose()); break;
      case CellGroup::kInsulin:
        if (value.DoseInTenths() != Tenths(day_.insulin_taken[i])) day_.difference_reason[i] = 0;
        day_.insulin_taken[i] = value.dose();
        break;
      case CellGroup::kReactions:
        day_.reaction[i] = value.whole();
        day_.reaction_cause[i] = 0;
        ShowCell(cell);
        if (day_.reaction[i] != 0) day_.reaction_cause[i] = AskCause(ReactionCauseQuestion(i));
        break;
      case CellGroup::kSick:
        day_.sick = value.letter();
        context_.day_mask = DayMaskOf(day_.sick);
        ShowCell({CellGroup::kInsulin, 11});
        break;
      case CellGroup::kKetones:
        day_.ketones[i] = value.letter();
        ShowCell(cell);
        if (KetonesAlertDue(i, value.letter(), day_, context_.prescription, context_.unit)) {
          Alert(kKetonesAlert);
          for (int row = kPromptRow; row <= kAnswerRow; ++row) screen_.BlankRow(row, kMessageLastCol);
          prompt_shown_.reset();
        }
        break;
      case CellGroup::kActivity: day_.activity[i] = value.whole(); break;
      case CellGroup::kDiet: day_.diet[i] = value.whole(); break;
      case CellGroup::kComment: day_.comment = value.text(); break;
      case CellGroup::kWeight: {
        const Weights weights = WeightsFromEntry(value.whole(), context_.header.weight_unit);
        day_.weight_pounds = weights.pounds;
        day_.weight_kilograms = weights.kilograms;
        break;
      }
    }
    ShowCell(cell);
    return NextCell(cell, day_, context_);
  }

  void AcceptGlucose(int t, Glucose glucose) {
    const int value = glucose.mg_dl;
    day_.glucose[t] = value;
    day_.glucose_cause[t] = 0;
    const CellPlace place = PlaceOf({CellGroup::kGlucose, t});
    // While the alerts are shown the cause letter's place stays blank.
    screen_.PrintAt(place.row, place.col,
                    PcScreenText(CellText({CellGroup::kGlucose, t}, day_, context_).substr(0, 4) + " "));
    if (glucose.IsMissing()) return;
    const Prescription& rx = context_.prescription;
    for (std::string_view alert : GlucoseAlerts(t, value, day_, rx, context_.unit)) Alert(alert);
    if (GlucoseOutOfRange(t, value, rx, context_.unit)) {
      day_.glucose_cause[t] = AskCause(GlucoseCauseQuestion(t, rx, context_.unit));
    }
  }

  // The alert stays on row 21 after the key; its "Press any key" line goes.
  void Alert(std::string_view message) {
    screen_.BlankRow(kPromptRow, kMessageLastCol);
    screen_.Bell();
    screen_.Print(message);
    screen_.Bell();
    PressAnyKey(screen_, {.row = kSecondPromptRow, .last_col = kMessageLastCol});
    screen_.BlankRow(kSecondPromptRow, kMessageLastCol);
  }

  int AskCause(const std::string& question) {
    screen_.BlankRow(kPromptRow, kMessageLastCol);
    screen_.Bell();
    screen_.Print(question);
    std::optional<int> cause;
    for (;;) {
      screen_.BlankRow(kSecondPromptRow, kMessageLastCol);
      screen_.Print(kCauseChoices);
      screen_.BlankRow(kAnswerRow, kMessageLastCol);
      cause = CauseOfKey(screen_.ReadKey());
      if (cause) break;
      screen_.Bell();
    }
    for (int row = kPromptRow; row <= kAnswerRow; ++row) screen_.BlankRow(row, kMessageLastCol);
    prompt_shown_.reset();
    return *cause;
  }

  Suite& suite_;
  Console& screen_;
  std::optional<PatientFile> file_;
  CalendarRecord calendar_;
  EntryContext context_;
  bool advanced_ = false;
  std::string patient_name_;
  HandOver window_;                        // the window's date texts for the date menu
  std::optional<WindowDay> computer_day_;  // the computer's date when the date menu offers it
  int last_saved_day_ = kNoDaySaved;
  CarryDoses carry_ = NoCarry();
  // the day being entered, and as it was read
  DayRecord day_;
  DayRecord stored_;
  Date date_;
  int day_number_ = 0;
  bool on_grid_ = true;
  std::optional<CellGroup> prompt_shown_;
};

}  // namespace

ProgramId RunZLogDay(Suite& suite) { return DailyEntrySession(suite).Run(); }

}  // namespace glucoplan
