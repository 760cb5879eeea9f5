// ZSHEETS: prints blank daily worksheets for the patient's regimen, with or without the extra
// section, 1 to 50 pages at a time; a page count of 0 returns to the Main Menu.
#include "common/library.h"
#include "console/problem_screen.h"
#include "console/prompts.h"
#include "console/suite.h"
#include "reports/report_pager.h"
#include "worksheets/worksheet_page.h"

namespace glucoplan {

namespace {

// The answer decides both the days per page named by AskPages and the layout built by
// BuildWorksheetPage.
bool AskExtraSection(Console& screen, const std::string& heading) {
  return AskYesNo(
      screen, {heading, "Do you want a worksheet for activity, diet, comments and weight", "Enter Y or N, Return = no"},
      YesNo::kReturnIsNo);
}

// 1..50 pages, or 0 for the Main Menu.
int AskPages(Console& screen, const std::string& heading, bool extra) {
  // The days per page are written out here and again in BuildWorksheetPage, so the two must be
  // changed together.
  return AskScreen(screen,
                   {heading, std::string("Enter number of pages (") + (extra ? "2" : "4") +
                                 " days/page) to print (1-50, 0 = return to main menu )"},
                   [](std::string_view answer) { return WholeNumberAnswer(answer, 0, 50); });
}

}  // namespace

// Opens the patient once, then repeats the questions and the printing until the page count is 0.
ProgramId RunZSheets(Suite& suite) {
  Console& screen = suite.screen;
  const auto patient = OpenPatient(suite.dir, suite.handover.patient_number,
                                   {.calendar = false, .prescription = PrescriptionPart::kHeader});
  if (!patient) return ShowProblem(suite, patient.problem(), ProgramId::ZMENU);
  const std::string heading = "Daily worksheet for " + patient->header.name;

  for (;;) {
    // The fields are given by position, in the order WorksheetInput declares them. Braces evaluate
    // them from left to right, and the question is asked while the struct is being filled.
    WorksheetInput input{patient->header.name, patient->prescription, AskExtraSection(screen, heading), suite.unit};
    const int pages = AskPages(screen, heading, input.extra);
    if (pages == 0) return ProgramId::ZMENU;
    screen.Clear();
    ShowLines(screen, {"Turn the printer on", "Press any key to start printing"});
    screen.ReadKey();
    screen.Clear();
    // Nothing on the page depends on its number, so it is built once and the same lines are sent
    // for each copy.
    const std::vector<std::string> page = BuildWorksheetPage(input);
    ReportPager pager(screen, suite.printer, ReportOutput::kPrinterOnly);
    for (int p = 1; p <= pages; ++p) {
      screen.Locate(1, 1);
      screen.Print("Printing page" + NumberText(p) + "of" + NumberText(pages));
      pager.Lines(page);
    }
    // The print job is ended within the round, so each round prints separately. The program id
    // returned by ShowProblem is not used: after a failure the loop simply asks again.
    if (Status printed = pager.EndPrintout(); !printed) ShowProblem(suite, printed.problem(), ProgramId::ZSHEETS);
  }
}

}  // namespace glucoplan
