// ZMULTI: suggestions for several days. Recomputes and stores the suggestions of up to 32
// days and reports each day's data with the doses suggested for it, on the screen or the
// printer.
#include <optional>

#include "common/library.h"
#include "console/problem_screen.h"
#include "console/prompts.h"
#include "console/suite.h"
#include "engine/day_table.h"
#include "engine/dose_engine.h"
#include "engine/multi_day_report.h"
#include "reports/report_dialogue.h"
#include "reports/report_pager.h"

namespace glucoplan {

namespace {

// Counted from the beginning day, which is reported as well: 1/1 to 2/1 is 31 days after, 32 days
// in all.
constexpr int kMaxDaysAfterBeginning = 31;
// The first printed page holds the key and two days, every later one three days.
constexpr PagingRules kMultiDayPaging{.blocks_per_page = 3};

// One patient's stay in ZMULTI. Run asks for dates and output, Report does one range, and the loop
// then returns to the dates with the same open file, until 0 is entered or the patient file fails.
class MultiDaySession {
 public:
  MultiDaySession(Suite& suite, OpenedPatient patient)
      : suite_(suite),
        screen_(suite.screen),
        file_(std::move(patient.file)),
        calendar_(patient.calendar),
        prescription_(std::move(patient.prescription)),
        patient_name_(std::move(patient.header.name)) {}

  ProgramId Run() {
    const DateQuestions questions{.heading = {patient_name_, "Suggestion report"},
                                  .valid_label = "Valid days = ",
                                  .max_days_after_start = kMaxDaysAfterBeginning};
    const ReportPeriod defaults = DefaultReportPeriod(calendar_);
    for (;;) {
      const std::optional<ReportRange> range = AskReportRange(screen_, questions, calendar_, defaults);
      if (!range) return ProgramId::ZMENU;
      const std::optional<ReportOutput> output =
          AskReportOutput(screen_, "Calculating suggested insulin doses for" + NumberText(range->Days()) + "days",
                          "Printing:  1 = screen, 2 = printer, 3 = reenter dates ( Return = screen )", true);
      // Choice 3 gives no output and leads back to the dates.
      if (!output) continue;
      if (*output != ReportOutput::kScreen) {
        screen_.Clear();
        screen_.PrintLine("Turn the printer on");
        PressAnyKey(screen_, {.blank_row = false});
      }
      // A new pager for each report makes each printed report a job of its own, with its page
      // count starting afresh.
      ReportPager pager(screen_, suite_.printer, *output, kMultiDayPaging);
      if (std::optional<ProgramId> next = Report(*range, pager)) return *next;
      // Reached when the report is complete and also when it was ended with 0. The program id from
      // ShowProblem is not used: after a printing problem the dates are asked again.
      if (Status printed = pager.EndPrintout(); !printed) ShowProblem(suite_, printed.problem(), ProgramId::ZMULTI);
    }
  }

 private:
  // Loads the days, then computes, stores and reports them. A program id when ZMULTI ends
  // (a file problem), nullopt when the dates are to be asked again.
  std::optional<ProgramId> Report(const ReportRange& range, ReportPager& pager) {
    // The first day computed is start_day - 1, and this gives it six earlier days, seven with
    // itself. For start day 20, loading begins at day 13; near the beginning of the file it begins
    // at the first day.
    const int first_loaded = std::max(range.start_day - 7, calendar_.first_day_number);
    DayTable table(first_loaded, range.end_day);
    screen_.Clear();
    auto records = file_.ReadDayRecords(first_loaded, range.end_day, calendar_);
    if (!records) return ShowProblem(suite_, records.problem(), ProgramId::ZMENU);
    for (int n = first_loaded; n <= range.end_day; ++n) {
      screen_.Locate(1, 1);
      screen_.PrintLine("Loading data for day" + NumberText(n) + "of" + NumberText(range.end_day));
      table.Put(n, (*records)[static_cast<std::size_t>(n - first_loaded)]);
    }

    OneBased<double, 13> previous{};
    // Starts one day early so that the first reported day has fresh suggestions to build on. That
    // extra day is stored but not reported.
    for (int d = range.start_day - 1; d <= range.end_day; ++d) {
      // When the range begins on the file's first day there is no day before it, and previous
      // stays 0.
      if (d < calendar_.first_day_number) continue;
      if (table.Record(d).regimen == 0) {
        // Suggestions from before a blank day must not carry over it to the next day.
        previous.fill(0);
        continue;
      }
      ComputeOptions options;
      options.previous_suggestions = previous;
      options.unit = suite_.unit;
      const DayComputation computed = ComputeDay(table.WindowFor(d), prescription_, options);
      // Stored before it is reported, so ending at the prompt below keeps every day already seen.
      if (Status written = file_.WriteDayRecord(d, calendar_, computed.day); !written) {
        return ShowProblem(suite_, written.problem(), ProgramId::ZMENU);
      }
      if (d >= range.start_day) {
        if (d == range.start_day) {
          pager.Lines(ReportKeyLines());
          pager.EndBlock();
          pager.PauseOnScreen();
        }
        // The table is not updated with computed days, so the new suggestions for the day before
        // are passed separately. previous must still hold them here and may only be replaced after
        // this call.
        pager.Lines(
            ReportDayLines({patient_name_, computed.day, table.Entry(d - 1), previous, prescription_, suite_.unit}));
        pager.EndBlock();
        if (pager.ToScreen()) {
          screen_.Print("Press RETURN to continue or 0 to end  ");
          if (Trim(screen_.ReadLine()) == "0") return std::nullopt;
          screen_.PrintLine();
        }
      }
      previous = computed.day.insulin_suggested;
    }
    ShowLines(screen_, {"", "End of printing"});
    PressAnyKey(screen_, {.blank_row = false});
    return std::nullopt;
  }

  Suite& suite_;
  Console& screen_;
  PatientFile file_;
  CalendarRecord calendar_;
  Prescription prescription_;
  std::string patient_name_;
};

}  // namespace

ProgramId RunZMulti(Suite& suite) {
  auto patient = OpenPatient(suite.dir, suite.handover.patient_number);
  if (!patient) return ShowProblem(suite, patient.problem(), ProgramId::ZMENU);
  return MultiDaySession(suite, std::move(*patient)).Run();
}

}  // namespace glucoplan
