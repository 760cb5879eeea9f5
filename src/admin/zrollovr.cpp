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

Status Update(Suite& suite, PatientFile& file, const CalendarRecord& old) {
  Console& screen = suite.screen;
  const std::string& name = suite.handover.patient_name;
  const RolloverPlan plan = PlanRollover(old);
  screen.Clear();
  for (int day = plan.moved_first; day <= plan.moved_last; ++day) {
    ShowProgress(screen, name + " - transferring data for day", day, plan.moved_last);
    auto record = file.ReadDayRecord(day, old);
    if (!record) return record.status();
    if (Status written = file.WriteDayRecord(day - plan.moved_first + old.first_day_number, old, *record); !written) {
      return written;
    }
  }
  if (Status written = file.WriteCalendarRecord(plan.calendar); !written) return written;
  screen.Clear();
  for (int day = plan.blank_first; day <= plan.blank_last; ++day) {
    ShowProgress(screen, name + " - initializing data for day", day, plan.blank_last);
    if (Status written = file.WriteDayRecord(day, plan.calendar, DayRecord::Blank()); !written) return written;
  }
  return Status::Ok();
}

}  // namespace

ProgramId RunZRollovr(Suite& suite) {
  auto patient = OpenPatient(suite.files, suite.handover.patient_number, {.prescription = PrescriptionPart::kNone});
  if (!patient) return ShowProblem(suite, patient.problem(), ProgramId::ZMENU);
  if (!AskYesNo(suite.screen, RolloverQuestionLines(suite.handover.patient_name, patient->calendar))) {
    return ProgramId::ZMENU;
  }

  // The file as it was is kept as PATDATn.BAK: an update run once too often loses nothing.
  const auto path = suite.files.Path(DataDir::PatientDataName(suite.handover.patient_number));
  if (Status kept = KeepBackupCopy(path); !kept) return ShowProblem(suite, kept.problem(), ProgramId::ZMENU);
  if (Status updated = Update(suite, patient->file, patient->calendar); !updated) {
    const std::string kept_as = DataDir::PatientDataName(suite.handover.patient_number) + ".BAK";
    return ShowProblem(suite, {updated.problem().message + " The file as it was before the update is kept as " +
                                   kept_as + "."},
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
