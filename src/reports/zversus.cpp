// ZVERSUS: the comparison reports. Asks for a range of days, the smallest difference to list
// and whether to print, then shows (and prints) the routine and the supplemental insulin
// comparisons with their summaries; "0" for the first date ends it.
#include "common/library.h"
#include "console/problem_screen.h"
#include "console/prompts.h"
#include "console/suite.h"
#include "reports/comparison_report.h"
#include "reports/report_dialogue.h"
#include "reports/report_pager.h"

namespace glucoplan {

namespace {

// Pages hold 60 lines on the printer and on the screen alike; the screen pauses after 16 rows.
constexpr PagingRules kComparisonPaging{
    .page_lines = 60, .pages_on_screen = true, .screen_lines = 16, .pause_clears_screen = false};

// Returns a whole number from 0 to 3. AskScreen gets the drawing of the question and the check of
// the answer as two functions, so what is accepted is decided in WholeNumberAnswer alone: 4 and
// 1.5 are both refused.
int AskThreshold(Console& screen, std::string_view heading) {
  const auto question = [&] {
    screen.Clear();
    ShowLines(screen, {std::string(heading), "Enter how large insulin differences must be to be printed"});
    screen.Locate(6, 1);
    ShowLines(screen, {"0 = any difference", "1 = more than 1 unit", "2 = more than 2 units", "3 = more than 3 units"});
    // The choices are already on the screen from row 6 down; going back to row 3 puts the answer
    // right under the question.
    screen.Locate(3, 1);
  };
  return AskScreen(screen, question, [](std::string_view answer) { return WholeNumberAnswer(answer, 0, 3); });
}

// Sends one comparison from its first page header to the key after its summary. The caller sends
// the routine part first and the supplemental part second through the same pager.
void SendReport(ReportPager& pager, ComparisonKind kind, const ComparisonPart& part, const ComparisonInput& input,
                const std::string& name, const ReportRange& range) {
  // The pager keeps this function for later pages. kind is a parameter of this call and so is
  // copied; input, name and range belong to the caller and must live as long as titles are made.
  pager.SetTitle([kind, &input, &name, &range](int page) {
    return ComparisonPageHeader(kind, input.threshold, name, range.start_text, range.end_text, page);
  });
  // The title has to be set before this, or the new page would carry the header of the other
  // comparison. The supplemental report counts its pages from 1 again.
  pager.NewPage(kind == ComparisonKind::kRoutine ? ReportPager::Numbering::kNext : ReportPager::Numbering::kRestart);
  for (const std::string& row : part.rows) pager.Line(row);
  // Keeps the summary in one piece: when the rows have left too little room, it goes to a page of
  // its own. With a header of 8 lines, 39 rows leave it on the page and 40 move it.
  if (pager.LinesOnPage() > kSummaryRoomLine) pager.ContinuePage();
  // The number of days comes from the range asked for, both ends included, not from the records:
  // 01/02/86 to 01/21/86 counts as 20.
  for (const std::string& line : ComparisonSummary(kind, part.stats, range.Days())) pager.Note(line);
  pager.WaitKeyOnScreen();
}

}  // namespace

ProgramId RunZVersus(Suite& suite) {
  Console& screen = suite.screen;
  auto patient = OpenPatient(suite.dir, suite.handover.patient_number);
  if (!patient) return ShowProblem(suite, patient.problem(), ProgramId::ZMENU);
  const OpenedPatient& p = *patient;
  const ReportPeriod defaults = DefaultReportPeriod(p.calendar);
  const std::string heading = "COMPARISON REPORTS for " + p.header.name;

  for (;;) {
    const auto range = AskReportRange(screen, {.heading = {heading}}, p.calendar, defaults);
    if (!range) return ProgramId::ZMENU;
    ComparisonInput input;
    input.prescription = p.prescription;
    input.unit = suite.unit;
    input.threshold = AskThreshold(screen, heading);
    const ReportOutput output =
        *AskReportOutput(screen, heading, "Enter 1 for screen display, 2 for line printer ( RETURN = screen )");
    // Asked before the days are read and only when something will be printed.
    if (output != ReportOutput::kScreen) {
      screen.Clear();
      screen.PrintLine("Turn printer on");
      PressAnyKey(screen, {.blank_row = false});
    }
    auto days = ReadRangeWithDayBefore(p.file, p.calendar, *range);
    if (!days) return ShowProblem(suite, days.problem(), ProgramId::ZMENU);
    // The day before the range is held apart from the days, so that it is not taken for one of
    // those reported on.
    input.day_before = std::move(days->day_before);
    input.days = std::move(days->days);
    // Both comparisons are worked out before the first line goes out. input is still needed
    // afterwards, since the page titles read its threshold.
    const ComparisonReports reports = CompareDoses(input);

    ReportPager pager(screen, suite.printer, output, kComparisonPaging);
    SendReport(pager, ComparisonKind::kRoutine, reports.routine, input, p.header.name, *range);
    SendReport(pager, ComparisonKind::kSupplemental, reports.supplemental, input, p.header.name, *range);
    // A printout that fails is shown to the user, and the loop then goes on to the next range.
    if (Status printed = pager.EndPrintout(); !printed) ShowProblem(suite, printed.problem(), ProgramId::ZVERSUS);
  }
}

}  // namespace glucoplan
