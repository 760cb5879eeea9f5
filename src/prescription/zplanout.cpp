// ZPLANOUT: prints the current patient's computerized prescription, in the short or the long
// form, as the current mode allows; the menu comes back after each printout until "0".
#include "common/library.h"
#include "console/problem_screen.h"
#include "console/prompts.h"
#include "console/suite.h"
#include "prescription/plan_printout.h"
#include "reports/report_pager.h"

namespace glucoplan {

namespace {

// The form asked for at the menu; nullopt for "0". Anything else beeps and shows the menu again.
std::optional<PlanForm> AskForm(Console& screen, const std::string& name) {
  return AskScreen(screen,
                   {"Computerized prescription print program for " + name, "", "1 = Short form", "2 = Long form", "",
                    "Enter the form to print ( 0 = main menu )"},
                   [](std::string_view typed) -> std::optional<std::optional<PlanForm>> {
                     const std::string_view answer = Trim(typed);
                     if (answer == "0") return std::optional<PlanForm>();
                     if (answer == "1") return PlanForm::kShort;
                     if (answer == "2") return PlanForm::kLong;
                     return std::nullopt;
                   });
}

}  // namespace

ProgramId RunZPlanOut(Suite& suite) {
  Console& screen = suite.screen;
  const auto patient = OpenPatient(suite.dir, suite.handover.patient_number, {.calendar = false, .instructions = true});
  if (!patient) return ShowProblem(suite, patient.problem(), ProgramId::ZMENU);
  const auto registry = OpenRegistry(suite.dir);
  if (!registry) return ShowProblem(suite, registry.problem(), ProgramId::ZMENU);

  const std::string& name = patient->header.name;
  PlanPrintoutInput input;
  input.name = name;
  input.doctor_name = patient->header.doctor_name;
  input.mode = registry->registry.mode == kAdvancedMode ? kAdvancedMode : kSimpleMode;
  input.prescription = patient->prescription;
  input.instructions = patient->instructions;
  input.unit = suite.unit;
  for (;;) {
    const auto form = AskForm(screen, name);
    if (!form) return ProgramId::ZMENU;
    screen.Clear();
    screen.PrintLine("Printing computerized prescription for " + name);
    ReportPager pager(screen, suite.printer, ReportOutput::kPrinterOnly);
    pager.Lines(BuildPlanPrintout(input, *form));
    if (Status printed = pager.EndPrintout(); !printed) ShowProblem(suite, printed.problem(), ProgramId::ZPLANOUT);
  }
}

}  // namespace glucoplan
