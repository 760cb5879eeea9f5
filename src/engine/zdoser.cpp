// ZDOSER: after a day is entered, recomputes yesterday's and today's suggested doses and
// glucoses to check, warns when the doctor should be called, then starts the suggested doses.
#include "common/library.h"
#include "console/problem_screen.h"
#include "console/prompts.h"
#include "console/suite.h"
#include "engine/call_doctor.h"
#include "engine/dose_engine.h"
#include "engine/history_window.h"

namespace glucoplan {

namespace {

// Each message between two bells, then a key that is not used.
void ShowCallDoctorMessages(Console& screen, const std::vector<CallDoctorMessage>& messages) {
  for (const CallDoctorMessage& message : messages) {
    screen.Clear();
    screen.Bell();
    for (std::size_t i = 0; i < message.lines.size(); ++i) {
      screen.Print(message.lines[i]);
      if (i + 1 == message.lines.size()) screen.Bell();
      screen.NewLine();
    }
    PressAnyKey(screen);
  }
}

}  // namespace

ProgramId RunZDoser(Suite& suite) {
  auto patient = OpenPatient(suite.files, suite.handover.patient_number);
  if (!patient) return ShowProblem(suite, patient.problem(), ProgramId::ZMENU);
  PatientFile& file = patient->file;
  const CalendarRecord& calendar = patient->calendar;
  const Prescription& prescription = patient->prescription;

  Console& screen = suite.screen;
  screen.Clear();
  screen.PrintLine("Calculating suggested insulin doses");

  // Yesterday is written before today's window is read, so today sees its fresh suggestions.
  const int today = calendar.today_day_number;
  for (int day = today - 1; day <= today; ++day) {
    if (day < calendar.first_day_number) continue;
    auto window = ReadHistoryWindow(file, calendar, day);
    if (!window) return ShowProblem(suite, window.problem(), ProgramId::ZMENU);
    ComputeOptions options;
    if (day == today) {
      ShowCallDoctorMessages(screen, CallDoctorMessages(CountCallDoctorEvents(*window), prescription));
      options.default_regimen = true;
    }
    const DayComputation computed = ComputeDay(*window, prescription, options);
    if (Status written = file.WriteDayRecord(day, calendar, computed.day); !written) {
      return ShowProblem(suite, written.problem(), ProgramId::ZMENU);
    }
  }
  return ProgramId::ZADVICE;
}

}  // namespace glucoplan
