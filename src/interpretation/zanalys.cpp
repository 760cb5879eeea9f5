// ZANALYS: glucose statistics by time of day for a window of recent days, and the interpretation
// menu with its topics. Reads the patient data file and the prescription; writes nothing.
#include <optional>

#include "common/library.h"
#include "console/problem_screen.h"
#include "console/prompts.h"
#include "console/suite.h"
#include "interpretation/analysis_screens.h"
#include "interpretation/analysis_window.h"
#include "interpretation/interpretation_rules.h"
#include "interpretation/pattern_charts.h"
#include "interpretation/slot_stats.h"
#include "interpretation/topic_pages.h"

namespace glucoplan {

namespace {

class AnalysisSession {
 public:
  explicit AnalysisSession(Suite& suite) : suite_(suite), screen_(suite.screen) {}

  ProgramId Run() {
    screen_.SetColors(Color::kBrightWhite, Color::kBlue);
    if (Status started = StartUp(); !started) return ShowProblem(suite_, started.problem(), ProgramId::ZMENU);
    for (;;) {
      const std::optional<AnalysisWindow> window = ChooseWindow();
      if (!window) return ProgramId::ZMENU;
      if (Status loaded = LoadWindow(*window); !loaded) return ShowProblem(suite_, loaded.problem(), ProgramId::ZMENU);
      Calculate();
      ShowTable();
      if (InterpretationMenu() == MenuExit::kEnd) return ProgramId::ZMENU;
    }
  }

 private:
  enum class MenuExit { kChangeDates, kEnd };

  // The patient's file, header, calendar and prescription; a problem when one cannot be read.
  Status StartUp() {
    const int number = suite_.handover.patient_number;
    auto patient = OpenPatient(suite_.dir, number);
    if (!patient) return patient.problem();
    if (!TodayInsideFile(patient->calendar)) {
      return DamagedFile(suite_.dir.Path(DataDir::PatientDataName(number)),
                         "its today's date lies outside the months it holds");
    }
    file_.emplace(std::move(patient->file));
    calendar_ = patient->calendar;
    prescription_ = std::move(patient->prescription);
    results_.patient_name = patient->header.name;
    results_.regimen = prescription_.regimen;
    results_.intermediate_insulin = prescription_.intermediate_insulin;
    results_.unit = suite_.unit;
    return Status::Ok();
  }

  // The window menu until a window the file can fill; nullopt for "0 = End".
  std::optional<AnalysisWindow> ChooseWindow() {
    const auto menu = [&] {
      screen_.Clear();
      ShowLines(screen_, WindowMenuLines(results_.patient_name, FirstDateText(calendar_), TodayText(calendar_)));
      screen_.Locate(kWindowReplyRow, 1);
    };
    for (;;) {
      const WindowKey key = AskScreen(screen_, menu, ParseWindowReply);
      if (key == WindowKey::kEnd) return std::nullopt;
      const int first_day = RequestedFirstDay(key, calendar_);
      if (first_day < calendar_.first_day_number) {
        screen_.Clear();
        screen_.Bell();
        screen_.PrintLine(TooFewDaysLine(DaysRecorded(calendar_), calendar_.today_day_number - first_day + 1));
        PressReturn();
        continue;
      }
      return MakeWindow(first_day, calendar_);
    }
  }

  // Reads each day of the window once: its glucose values, its reactions when it is one of the
  // last 14 days, and the doses of the two days the hypoglycemia sentence compares.
  Status LoadWindow(const AnalysisWindow& window) {
    screen_.Clear();
    screen_.PrintLine("Loading data - please wait");
    results_.window = window;
    glucose_ = WindowGlucose(window.days);
    auto days = file_->ReadDayRecords(window.first_day, window.last_day, calendar_);
    if (!days) return days.status();
    for (int d = window.first_day; d <= window.last_day; ++d) {
      const DayRecord* day = &(*days)[static_cast<std::size_t>(d - window.first_day)];
      const int i = d - window.first_day + 1;
      for (int t = 1; t <= 8; ++t) glucose_.value(t, i) = day->glucose[t];
      results_.reactions.Record(d, window.last_day, *day);
      if (d == window.recent_first_day) results_.recent_first_doses = day->insulin_taken;
      if (d == window.last_day) results_.today_doses = day->insulin_taken;
    }
    return Status::Ok();
  }

  void Calculate() {
    screen_.Clear();
    screen_.PrintLine("Calculating");
    results_.stats =
        ComputeStatistics(glucose_, prescription_.glucose_lower, prescription_.glucose_upper, results_.unit);
  }

  void ShowTable() {
    screen_.Clear();
    ShowLines(screen_, StatisticsTableLines(results_.patient_name, results_.window, results_.stats, results_.unit));
    PressReturn();
  }

  // The interpretation menu until "0" (kEnd) or a change of dates (kChangeDates).
  MenuExit InterpretationMenu() {
    const auto menu = [&] {
      screen_.Clear();
      ShowLines(screen_, InterpretationMenuLines(topics_.NextTopic()));
      screen_.Locate(kMenuReplyRow, 1);
    };
    for (;;) {
      const MenuReply reply = AskScreen(screen_, menu, [](std::string_view answer) -> std::optional<MenuReply> {
        const MenuReply reply = ParseMenuReply(answer);
        if (reply.action == MenuAction::kRefused) return std::nullopt;
        return reply;
      });
      switch (reply.action) {
        case MenuAction::kRefused: break;
        case MenuAction::kNextTopic:
          if (!RunTopic(topics_.TakeReturn())) return MenuExit::kChangeDates;
          break;
        case MenuAction::kTopic:
          if (!RunTopic(reply.topic)) return MenuExit::kChangeDates;
          break;
        case MenuAction::kTable: ShowTable(); break;
        case MenuAction::kDates: return MenuExit::kChangeDates;
        case MenuAction::kEnd: return MenuExit::kEnd;
      }
    }
  }

  // One topic; false when it sends the user back to the window menu.
  bool RunTopic(int topic) {
    topics_.Started(topic);
    switch (topic) {
      case 1: ShowPages(SummaryPages(results_)); return true;
      case 2: return OverallControl();
      case 3: ShowPages(HypoglycemiaPages(results_)); return true;
      case 4: ShowPages(HyperglycemiaPages(results_)); return true;
      case kPatternsTopic: ShowPatterns(); return true;
      case 6: ShowPages(VariabilityPages(results_)); return true;
      default: ShowPages(MonitoringPages(results_)); return true;
    }
  }

  bool OverallControl() {
    const double total_count = results_.stats.columns[TOTAL_COLUMN].count;
    if (total_count < kControlMinimumValues) {
      screen_.Clear();
      screen_.Bell();
      ShowLines(screen_, TooFewValuesLines(total_count));
      PressReturn();
      return false;
    }
    if (!ShowPages(OverallControlPages(results_))) return true;
    screen_.Clear();
    screen_.PrintLine(kMedianQuestion);
    const std::string reply = screen_.ReadLine();
    if (reply == "Y" || reply == "y") {
      screen_.Clear();
      ShowLines(screen_, MedianInformationLines());
      PressReturn();
    }
    return true;
  }

  // The four pattern charts on the graphics screen, the whole-day page in two steps; "M" at a
  // prompt, or Return after the last page, goes back to the menu on the text screen.
  void ShowPatterns() {
    const PatternInput input = MakePatternInput(results_);
    screen_.SetVideoMode(VideoMode::kGraphics);
    GraphicsScreen& chart = screen_.graphics();
    DrawPatternPage(chart, input, PatternPage::kWholeDay);
    const auto page = [&](PatternPage shown) {
      DrawPatternPage(chart, input, shown);
      return PressM();
    };
    if (PressM()) {
      DrawFlatnessPage(chart, input);
      if (PressM() && page(PatternPage::kBeforeMeals) && page(PatternPage::kNighttime)) {
        DrawPatternPage(chart, input, PatternPage::kAfterMeals);
        PressReturn();
      }
    }
    screen_.SetVideoMode(VideoMode::kText);
  }

  // The pages in turn; false when "M" at a page's prompt asked for the menu.
  bool ShowPages(const std::vector<TopicPage>& pages) {
    for (const TopicPage& page : pages) {
      screen_.Clear();
      ShowLines(screen_, page.lines);
      if (page.end == PageEnd::kPressReturn) {
        PressReturn();
      } else if (!PressM()) {
        return false;
      }
    }
    return true;
  }

  // The prompts go one row below the text, or to row 25 when the text reaches row 24.
  void PromptRow() {
    if (screen_.Row() < 24) {
      screen_.NewLine();
    } else {
      screen_.Locate(25, 1);
    }
  }

  void PressReturn() {
    PromptRow();
    screen_.Print("Press Return to continue  ");
    screen_.ReadLine();
  }

  // False when the reply is "M" (back to the interpretation menu).
  bool PressM() {
    PromptRow();
    screen_.Print("Press M for interpretation menu or Return to continue");
    const std::string reply = screen_.ReadLine();
    return reply != "M" && reply != "m";
  }

  Suite& suite_;
  Console& screen_;
  std::optional<PatientFile> file_;
  CalendarRecord calendar_;
  Prescription prescription_;
  WindowGlucose glucose_;
  AnalysisResults results_;
  TopicCycle topics_;
};

}  // namespace

ProgramId RunZAnalys(Suite& suite) { return AnalysisSession(suite).Run(); }

}  // namespace glucoplan
