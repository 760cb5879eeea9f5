// ZTALLY: the data summary. Asks for a range of days, whether the other daily data are wanted
// and whether to print, then shows (and prints) the summary; "0" for the first date ends it.
#include "common/library.h"
#include "console/problem_screen.h"
#include "console/prompts.h"
#include "console/suite.h"
#include "reports/report_dialogue.h"
#include "reports/report_pager.h"
#include "reports/tally_report.h"

namespace glucoplan {

namespace {

// Screens pause after 20 lines; printed pages hold 60 lines.
constexpr PagingRules kTallyPaging{
    .page_lines = 60, .pages_on_screen = false, .screen_lines = 20, .pause_clears_screen = true};

}  // namespace

// A patient that cannot be opened ends the run before any question is asked. The default period
// and the heading are worked out once and serve each round of the loop.
ProgramId RunZTally(Suite& suite) {
  Console& screen = suite.screen;
  auto patient = OpenPatient(suite.dir, suite.handover.patient_number);
  if (!patient) return ShowProblem(suite, patient.problem(), ProgramId::ZMENU);
  const OpenedPatient& p = *patient;
  const ReportPeriod defaults = DefaultReportPeriod(p.calendar);
  const std::string heading = "Summary for " + p.header.name;

  for (;;) {
    const auto range = AskReportRange(screen, {.heading = {heading}}, p.calendar, defaults);
    if (!range) return ProgramId::ZMENU;
    // A fresh input each round, so no answer or day of the last summary carries over into the
    // next.
    TallyInput input;
    input.other_data = AskYesNo(screen,
                                {"Do you want to print hypoglycemic reactions, sick, ketones, activity,",
                                 "diet and weight data and comments ( Y or N, Return = No )"},
                                YesNo::kReturnIsNo);
    const ReportOutput output =
        *AskReportOutput(screen, heading, "Enter 1 for screen display, 2 for line printer, RETURN = screen");
    // The days are read before the pager exists, so a failed read leaves without having begun a
    // printout.
    auto days = p.file.ReadDayRecords(range->start_day, range->end_day, p.calendar);
    if (!days) return ShowProblem(suite, days.problem(), ProgramId::ZMENU);
    input.name = p.header.name;
    input.start_text = range->start_text;
    input.end_text = range->end_text;
    input.weight_unit = p.header.weight_unit;
    input.prescription = p.prescription;
    input.days = std::move(*days);
    input.unit = suite.unit;

    ReportPager pager(screen, suite.printer, output, kTallyPaging);
    // The title is built from input by reference whenever a page needs one, so input must outlive
    // the pager and keep its texts; it is declared first and therefore destroyed last.
    pager.SetTitle([&](int page) { return TallyTitleBlock(input.name, input.start_text, input.end_text, page); });
    // The pause after each section lets the reader finish it before the next one starts its page.
    for (const ReportSection& section : BuildTallyReport(input)) {
      pager.Section(section);
      pager.PauseOnScreen();
    }
    pager.Line("");
    pager.Line("End of report");
    pager.WaitKeyOnScreen();
    // A failed printout is reported but does not end the program: the result of ShowProblem is
    // dropped and the loop asks for the next range.
    if (Status printed = pager.EndPrintout(); !printed) ShowProblem(suite, printed.problem(), ProgramId::ZTALLY);
  }
}

}  // namespace glucoplan
