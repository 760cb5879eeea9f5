// ZROLLOVR: the monthly update. Once the fourth month of the window has begun, moves that
// month's days to the start of the patient data file, blanks the three months after it and
// makes it the first month of the window.
#include "admin/rollover.h"
#include "common/library.h"
#include "console/problem_screen.h"
#include "console/prompts.h"
#include "console/suite.h"

namespace glucoplan {

namespace {

void ShowProgress(Console& screen, const std::string& what, int day, int last) {
  screen.Locate(1, 1);
  screen.Print(what + NumberText(day) + "of" + NumberText(last));
}

// The whole new file is built in memory from the old one and then replaces it atomically (the
// old file kept in backup/): a failure or a crash at any point leaves the old window or the new
// one, never old days under new dates.
Status Update(Suite& suite, const CalendarRecord& old) {
  Console& screen = suite.screen;
  const std::string& name = suite.handover.patient_name;
  auto image = PatientFileImage::Read(suite.dir, suite.handover.patient_number);
  if (!image) return image.status();
  const RolloverPlan plan = PlanRollover(old);
  screen.Clear();
  for (int day = plan.moved_first; day <= plan.moved_last; ++day) {
    ShowProgress(screen, name + " - transferring data for day", day, plan.moved_last);
    image->CopyDay(day, day - plan.moved_first + old.first_day_number, old);
  }
  image->SetCalendar(plan.calendar);
  screen.Clear();
  for (int day = plan.blank_first; day <= plan.blank_last; ++day) {
    ShowProgress(screen, name + " - initializing data for day", day, plan.blank_last);
    image->SetDay(day, plan.calendar, DayRecord::Blank());
  }
  return WritePatientFile(suite.dir, suite.handover.patient_number, *image);
}

}  // namespace

ProgramId RunZRollovr(Suite& suite) {
  auto patient = OpenPatient(suite.dir, suite.handover.patient_number, {.prescription = PrescriptionPart::kNone});
  if (!patient) return ShowProblem(suite, patient.problem(), ProgramId::ZMENU);
  if (!AskYesNo(suite.screen, RolloverQuestionLines(suite.handover.patient_name, patient->calendar))) {
    return ProgramId::ZMENU;
  }

  if (Status updated = Update(suite, patient->calendar); !updated) {
    return ShowProblem(suite, {updated.problem().message + " The file is as it was before the update."},
                       ProgramId::ZMENU);
  }

  Console& screen = suite.screen;
  screen.Clear();
  screen.Bell();
  screen.PrintLine("Update complete");
  PressAnyKey(screen);
  return ProgramId::ZMENU;
}

}  // namespace glucoplan
