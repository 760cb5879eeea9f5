// ZVERSUS: the comparison reports. Asks for a range of days, the smallest difference to list
// and whether to print, then shows (and prints) the routine and the supplemental insulin
// comparisons with their summaries; "0" for the first date ends it.
#include "common/library.h"
#include "console/problem_screen.h"
#include "console/suite.h"
#include "reports/comparison_report.h"
#include "reports/report_dialogue.h"
#include "reports/report_pager.h"

namespace glucoplan {

namespace {

// Pages hold 60 lines on the printer and on the screen alike; the screen pauses after 16 rows.
constexpr PagingRules kComparisonPaging{.page_lines = 60, .pages_on_screen = true, .screen_lines = 16,
                                        .pause_clears_screen = false};

int AskThreshold(Console& screen, std::string_view heading) {
  for (;;) {
    screen.Clear();
    screen.PrintLine(heading);
    screen.PrintLine("Enter how large insulin differences must be to be printed");
    screen.PrintAt(6, 1, "0 = any difference");
    screen.PrintAt(7, 1, "1 = more than 1 unit");
    screen.PrintAt(8, 1, "2 = more than 2 units");
    screen.PrintAt(9, 1, "3 = more than 3 units");
    screen.Locate(3, 1);
    const auto value = ParseNumberAnswer(screen.ReadLine());
    if (value && IsWholeNumber(*value) && *value >= 0 && *value <= 3) return static_cast<int>(*value);
    screen.Bell();
  }
}

void SendReport(ReportPager& pager, ComparisonKind kind, const ComparisonPart& part, const ComparisonInput& input,
                const std::string& name, const ReportRange& range) {
  pager.SetTitle([kind, &input, &name, &range](int page) {
    return ComparisonPageHeader(kind, input.threshold, name, range.start_text, range.end_text, page);
  });
  pager.NewPage(kind == ComparisonKind::kRoutine ? ReportPager::Numbering::kNext : ReportPager::Numbering::kRestart);
  for (const std::string& row : part.rows) pager.Line(row);
  if (pager.LinesOnPage() > kSummaryRoomLine) pager.ContinuePage();
  for (const std::string& line : ComparisonSummary(kind, part.stats, range.Days())) pager.Note(line);
  pager.WaitKeyOnScreen();
}

}  // namespace

ProgramId RunZVersus(Suite& suite) {
  Console& screen = suite.screen;
  auto patient = OpenReportPatient(suite.files, suite.handover.patient_number);
  if (!patient) return ShowProblem(suite, patient.problem(), ProgramId::ZMENU);
  const ReportPatient& p = *patient;
  const std::string heading = "COMPARISON REPORTS for " + p.header.name;

  for (;;) {
    const auto range = AskReportRange(screen, heading, p.calendar, p.defaults);
    if (!range) return ProgramId::ZMENU;
    ComparisonInput input;
    input.prescription = p.prescription;
    input.threshold = AskThreshold(screen, heading);
    const ReportOutput output =
        AskReportOutput(screen, heading, "Enter 1 for screen display, 2 for line printer ( RETURN = screen )");
    if (output != ReportOutput::kScreen) {
      screen.Clear();
      screen.PrintLine("Turn printer on");
      screen.PrintLine("Press any key to continue");
      screen.ReadKey();
    }
    auto days = ReadRangeWithDayBefore(p.file, p.calendar, *range);
    if (!days) return ShowProblem(suite, days.problem(), ProgramId::ZMENU);
    input.day_before = std::move(days->day_before);
    input.days = std::move(days->days);
    const ComparisonReports reports = CompareDoses(input);

    ReportPager pager(screen, suite.printer, output, kComparisonPaging);
    SendReport(pager, ComparisonKind::kRoutine, reports.routine, input, p.header.name, *range);
    SendReport(pager, ComparisonKind::kSupplemental, reports.supplemental, input, p.header.name, *range);
    if (Status printed = pager.EndPrintout(); !printed) ShowProblem(suite, printed.problem(), ProgramId::ZVERSUS);
  }
}

}  // namespace glucoplan
