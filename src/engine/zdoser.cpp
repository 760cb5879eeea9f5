// ZDOSER: after a day is entered, recomputes yesterday's and today's suggested doses and
// glucoses to check, warns when the doctor should be called, then starts the suggested doses.
#include "common/library.h"
#include "console/problem_screen.h"
#include "console/prompts.h"
#include "console/suite.h"
#include "engine/after_entry.h"
#include "engine/call_doctor.h"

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
  auto patient = OpenPatient(suite.dir, suite.handover.patient_number);
  if (!patient) return ShowProblem(suite, patient.problem(), ProgramId::ZMENU);

  Console& screen = suite.screen;
  screen.Clear();
  screen.PrintLine("Calculating suggested insulin doses");
  const Prescription& prescription = patient->prescription;
  const Status computed = RecomputeYesterdayAndToday(
      patient->file, patient->calendar, prescription,
      [&](const HistoryWindow& today) {
        ShowCallDoctorMessages(screen, CallDoctorMessages(CountCallDoctorEvents(today), prescription));
      },
      suite.unit);
  if (!computed) return ShowProblem(suite, computed.problem(), ProgramId::ZMENU);
  return ProgramId::ZADVICE;
}

}  // namespace glucoplan
