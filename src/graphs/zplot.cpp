// ZPLOT: the graphs. Asks for a window of at most 95 days, reads its glucoses and doses, and
// offers the four graphs; each is drawn on the graphics screen and held until a key (the moment
// to press Print Screen), then its statistics page follows on the text screen. Reads the patient
// data file and the prescription; writes nothing.
#include <optional>

#include "common/library.h"
#include "console/problem_screen.h"
#include "console/prompts.h"
#include "console/suite.h"
#include "graphs/glucose_graphs.h"
#include "graphs/graph_dialogue.h"
#include "graphs/graph_legends.h"
#include "graphs/graph_pages.h"
#include "graphs/insulin_graph.h"

namespace glucoplan {

namespace {

class PlotSession {
 public:
  explicit PlotSession(Suite& suite) : suite_(suite), screen_(suite.screen) {}

  ProgramId Run() {
    ShowTextScreen();
    auto patient = OpenPatient(suite_.dir, suite_.handover.patient_number);
    if (!patient) return ShowProblem(suite_, patient.problem(), ProgramId::ZMENU);
    patient_.emplace(std::move(*patient));
    data_.patient_name = patient_->header.name;
    data_.glucose_lower = patient_->prescription.glucose_lower;
    data_.glucose_upper = patient_->prescription.glucose_upper;
    data_.regimen = patient_->prescription.regimen;
    data_.intermediate_insulin = patient_->prescription.intermediate_insulin;
    data_.unit = suite_.unit;
    for (;;) {
      if (!ChooseDates()) return ProgramId::ZMENU;
      if (Status loaded = LoadDays(); !loaded) return ShowProblem(suite_, loaded.problem(), ProgramId::ZMENU);
      if (!GraphMenu()) return ProgramId::ZMENU;
    }
  }

 private:
  void ShowTextScreen() {
    screen_.SetVideoMode(VideoMode::kText);
    screen_.SetColors(Color::kBrightWhite, Color::kBlue);
    screen_.Clear();
  }

  // "Press Return to continue" one row below the text (on row 25 when the text reaches row 24),
  // and any key.
  void WaitAnyKey() {
    if (screen_.Row() < 24) {
      screen_.NewLine();
    } else {
      screen_.Locate(25, 1);
    }
    screen_.Print("Press Return to continue  _");
    screen_.ReadKey();
  }

  // The beginning and ending dates until a window of at most 95 days; false for "0".
  bool ChooseDates() {
    const CalendarRecord& calendar = patient_->calendar;
    const std::string last_held = LastDateText(calendar);
    const std::string today = TodayText(calendar);
    const std::string default_first = DefaultReportPeriod(calendar).start_text;
    const auto typed = [](std::string_view reply, const std::string& default_text) {
      const std::string_view answer = Trim(reply);
      return std::string(answer.empty() ? std::string_view(default_text) : answer);
    };
    for (;;) {
      std::string first_text;
      const std::optional<WindowDay> first =
          AskScreen(screen_, BeginningDateLines(FirstDateText(calendar), last_held, default_first),
                    [&](std::string_view reply) -> std::optional<std::optional<WindowDay>> {
                      first_text = typed(reply, default_first);
                      if (first_text == "0") return std::optional<WindowDay>();
                      if (auto day = DayOfText(first_text, calendar)) return day;
                      return std::nullopt;
                    });
      if (!first) return false;
      std::string last_text;
      const WindowDay last = AskScreen(screen_, EndingDateLines(first_text, last_held, today),
                                       [&](std::string_view reply) -> std::optional<WindowDay> {
                                         last_text = typed(reply, today);
                                         auto day = DayOfText(last_text, calendar);
                                         if (!day || day->day_number < first->day_number) return std::nullopt;
                                         return day;
                                       });
      data_.window = MakeGraphWindow(first->day_number, last.day_number, first->date, first_text, last_text);
      if (FitsOneGraph(data_.window)) return true;
      screen_.Bell();
      screen_.Clear();
      screen_.PrintLine(TooManyDaysLine(data_.window.days));
      WaitAnyKey();
    }
  }

  // The glucoses and doses of the window's days, with a counter of the days read.
  Status LoadDays() {
    const GraphWindow& window = data_.window;
    screen_.Clear();
    screen_.PrintLine("Graphics program");
    data_.tables = GraphTables(window.days);
    auto days = patient_->file.ReadDayRecords(window.start_day, window.end_day, patient_->calendar);
    if (!days) return days.status();
    for (int n = window.start_day; n <= window.end_day; ++n) {
      screen_.PrintAt(2, 1, LoadingLine(n, window.end_day));
      data_.tables.SetDay(n - window.start_day + 1, (*days)[static_cast<std::size_t>(n - window.start_day)]);
    }
    return Status::Ok();
  }

  // The graph menu until the Main Menu (false) or new dates (true) are chosen.
  bool GraphMenu() {
    const auto menu = [&] {
      ShowTextScreen();
      ShowLines(screen_, GraphMenuHeading());
      screen_.Locate(5, 1);
      ShowLines(screen_, GraphMenuItems());
      screen_.Locate(kGraphReplyRow, 1);
    };
    for (;;) {
      switch (AskScreen(screen_, menu, GraphMenuReply)) {
        case GraphChoice::kByDate: ByDate(); break;
        case GraphChoice::kByTimeOfDay: ByTimeOfDay(); break;
        case GraphChoice::kByWeekday: ByWeekday(); break;
        case GraphChoice::kInsulin: Insulins(); break;
        case GraphChoice::kChangeDates:
          if (AskYesNo(screen_, {"Do you want to change the dates used in the graphs ( Y or N )"})) return true;
          break;
        case GraphChoice::kMainMenu: return false;
      }
    }
  }

  // A question whose reply is read at `row` after its lines.
  template <class Check>
  auto AskAt(const std::vector<std::string>& lines, int row, Check check) {
    return AskScreen(
        screen_,
        [&] {
          ShowTextScreen();
          ShowLines(screen_, lines);
          screen_.Locate(row, 1);
        },
        check);
  }

  GraphicsScreen& Graphics() {
    screen_.SetVideoMode(VideoMode::kGraphics);
    return screen_.graphics();
  }

  // Two tones, a key without a prompt, and the cleared text screen for the statistics page.
  void FinishGraph() {
    screen_.Tone(1600, 2);
    screen_.Tone(200, 3);
    screen_.ReadKey();
    ShowTextScreen();
  }

  void ShowPage(const std::vector<std::string>& lines) {
    ShowLines(screen_, lines);
    WaitAnyKey();
  }

  void ByDate() {
    const int time = AskAt(TimeOfDayQuestionLines(DatedGraph::kByDate), kGraphReplyRow, TimeOfDayReply);
    const int weekday = AskAt(WeekdayQuestionLines(time), kGraphReplyRow, WeekdayReply);
    const SlotStats stats = DrawGlucosesByDate(Graphics(), data_, time, weekday);
    FinishGraph();
    ShowPage(ByDatePageLines(data_, time, weekday, stats));
  }

  void ByTimeOfDay() {
    const GraphType type =
        AskAt({"Enter the type of graph (Return = 1)", "", "", "", "1 = Point Graph", "2 = Bar   Graph"},
              kGraphTypeReplyRow, GraphTypeReply);
    if (type == GraphType::kPoint) {
      DrawPointLegend(Graphics());
    } else {
      DrawBarLegend(Graphics());
    }
    WaitAnyKey();
    const GraphColumns columns = DrawGlucosesByTimeOfDay(Graphics(), data_, type);
    FinishGraph();
    ShowPage(TimeOfDayTableLines(data_, columns, type));
  }

  void ByWeekday() {
    const int time = AskAt(TimeOfDayQuestionLines(DatedGraph::kByWeekday), kGraphReplyRow, TimeOfDayReply);
    DrawBarLegend(Graphics());
    WaitAnyKey();
    const GraphColumns columns = DrawGlucosesByWeekday(Graphics(), data_, time);
    FinishGraph();
    ShowPage(WeekdayTableLines(data_, time, columns));
  }

  void Insulins() {
    const InsulinStatistics stats = DrawInsulinsByDate(Graphics(), data_);
    FinishGraph();
    ShowPage(InsulinPageLines(data_, stats));
  }

  Suite& suite_;
  Console& screen_;
  std::optional<OpenedPatient> patient_;
  GraphData data_;
};

}  // namespace

ProgramId RunZPlot(Suite& suite) { return PlotSession(suite).Run(); }

}  // namespace glucoplan
