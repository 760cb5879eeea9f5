// ZDOSER: after a day is entered, recomputes yesterday's and today's suggested doses and
// glucoses to check, warns when the doctor should be called, then starts the suggested doses.
#include "common/library.h"
#include "console/problem_screen.h"
#include "console/suite.h"
#include "engine/call_doctor.h"
#include "engine/daily_recompute.h"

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
    screen.PrintLine();
    screen.PrintLine("Press any key to continue");
    screen.ReadKey();
  }
}

}  // namespace

ProgramId RunZDoser(Suite& suite) {
  auto file = OpenPatientFile(suite.files, suite.handover.patient_number);
  if (!file) return ShowProblem(suite, file.problem(), ProgramId::ZMENU);
  if (auto header = file->ReadPatientHeader(NameOnly::kYes); !header) {
    return ShowProblem(suite, header.problem(), ProgramId::ZMENU);
  }
  auto calendar = file->ReadCalendarRecord();
  if (!calendar) return ShowProblem(suite, calendar.problem(), ProgramId::ZMENU);
  auto prescription = LoadPrescription(suite.files, suite.handover.patient_number);
  if (!prescription) return ShowProblem(suite, prescription.problem(), ProgramId::ZMENU);

  Console& screen = suite.screen;
  screen.Clear();
  screen.PrintLine("Calculating suggested insulin doses");

  FileCycleDays days(*file, *calendar);
  const Status computed = RecomputeYesterdayAndToday(days, *calendar, *prescription, [&](const HistoryWindow& window) {
    ShowCallDoctorMessages(screen, CallDoctorMessages(CountCallDoctorEvents(window), *prescription));
  });
  if (!computed) return ShowProblem(suite, computed.problem(), ProgramId::ZMENU);
  return ProgramId::ZADVICE;
}

}  // namespace glucoplan
