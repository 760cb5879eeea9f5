// ZMULTI: suggestions for several days. Recomputes and stores the suggestions of up to 32
// days and reports each day's data with the doses suggested for it, on the screen or the
// printer.
#include <optional>

#include "common/library.h"
#include "console/problem_screen.h"
#include "console/suite.h"
#include "engine/day_table.h"
#include "engine/dose_engine.h"
#include "engine/multi_day_report.h"

namespace glucoplan {

namespace {

constexpr int kMaxDaysAfterBeginning = 31;

enum class Output { kScreen, kPrinter };

struct DateRange {
  int begin = 0;  // day numbers of the patient data file
  int end = 0;
};

class MultiDaySession {
 public:
  MultiDaySession(Suite& suite, OpenedPatient patient)
      : suite_(suite),
        screen_(suite.screen),
        file_(std::move(patient.file)),
        calendar_(patient.calendar),
        prescription_(std::move(patient.prescription)),
        patient_name_(std::move(patient.header.name)),
        first_date_text_(FirstDateText(calendar_)),
        last_date_text_(LastDateText(calendar_)),
        period_(DefaultReportPeriod(calendar_)) {}

  ProgramId Run() {
    for (;;) {
      const std::optional<DateRange> range = AskDates();
      if (!range) return ProgramId::ZMENU;
      const std::optional<Output> output = AskOutput(*range);
      if (!output) continue;
      if (std::optional<ProgramId> next = Report(*range, *output)) return *next;
      if (Status printed = suite_.printer.EndJob(); !printed) ShowProblem(suite_, printed.problem(), ProgramId::ZMULTI);
    }
  }

 private:
  // The day number of a typed date; 0 when it is no date or not held in the file.
  int DayOf(std::string_view text) const {
    const auto day = DayOfText(text, calendar_);
    return day ? day->day_number : 0;
  }

  void Heading() {
    screen_.Clear();
    screen_.PrintLine(patient_name_);
    screen_.PrintLine("Suggestion report");
  }

  // The beginning and ending dates; nullopt for "0" (back to the Main Menu).
  std::optional<DateRange> AskDates() {
    for (;;) {
      Heading();
      screen_.PrintLine("Valid days = " + first_date_text_ + " to " + last_date_text_);
      screen_.PrintLine("Enter beginning date in MM/DD/YY format ( Return = " + period_.start_text + ", 0 = end )");
      const std::string answer(Trim(screen_.ReadLine()));
      if (answer == "0") return std::nullopt;
      const std::string begin_text = answer.empty() ? period_.start_text : answer;
      DateRange range;
      range.begin = DayOf(begin_text);
      if (range.begin == 0) {
        screen_.Bell();
        continue;
      }
      for (;;) {
        Heading();
        screen_.PrintLine("Beginning date is " + FormatDate(*ParseDate(begin_text)) +
                          "; ending date must be within 31 days");
        screen_.PrintLine("Enter ending date in MM/DD/YY format ( Return = " + period_.end_text + " )");
        const std::string end_answer(Trim(screen_.ReadLine()));
        range.end = DayOf(end_answer.empty() ? period_.end_text : end_answer);
        if (range.end == 0) {
          screen_.Bell();
          continue;
        }
        break;
      }
      if (range.end < range.begin || range.end > range.begin + kMaxDaysAfterBeginning) {
        screen_.Bell();
        continue;
      }
      return range;
    }
  }

  // Screen or printer; nullopt for 3 (the dates again).
  std::optional<Output> AskOutput(const DateRange& range) {
    for (;;) {
      screen_.Clear();
      screen_.PrintLine("Calculating suggested insulin doses for" + NumberText(range.end - range.begin + 1) + "days");
      screen_.PrintLine("Printing:  1 = screen, 2 = printer, 3 = reenter dates ( Return = screen )");
      // Compared as typed: a long number is refused, never converted to an int out of range.
      const std::optional<double> choice = ParseNumberAnswer(screen_.ReadLine());
      if (choice) {
        if (*choice == 0 || *choice == 1) return Output::kScreen;
        if (*choice == 3) return std::nullopt;
        if (*choice == 2) {
          screen_.Clear();
          screen_.PrintLine("Turn the printer on");
          screen_.PrintLine("Press any key to continue");
          screen_.ReadKey();
          return Output::kPrinter;
        }
      }
      screen_.Bell();
    }
  }

  void Line(const std::string& text) {
    screen_.PrintLine(text);
    if (output_ == Output::kPrinter) suite_.printer.Line(text);
  }

  void PressAnyKey() {
    screen_.PrintLine();
    screen_.PrintLine("Press any key to continue");
    screen_.ReadKey();
  }

  // Loads the days, then computes, stores and reports them. A program id when ZMULTI ends
  // (a file problem), nullopt when the dates are to be asked again.
  std::optional<ProgramId> Report(const DateRange& range, Output output) {
    output_ = output;
    const int first_loaded = std::max(range.begin - 7, calendar_.first_day_number);
    DayTable table(first_loaded, range.end);
    screen_.Clear();
    for (int n = first_loaded; n <= range.end; ++n) {
      screen_.Locate(1, 1);
      screen_.PrintLine("Loading data for day" + NumberText(n) + "of" + NumberText(range.end));
      auto record = file_.ReadDayRecord(n, calendar_);
      if (!record) return ShowProblem(suite_, record.problem(), ProgramId::ZMENU);
      table.Put(n, *record);
    }

    OneBased<double, 13> previous{};
    ReportPages pages;
    for (int d = range.begin - 1; d <= range.end; ++d) {
      if (d < calendar_.first_day_number) continue;
      if (table.Record(d).regimen == 0) {
        previous.fill(0);
        continue;
      }
      ComputeOptions options;
      options.previous_suggestions = previous;
      const DayComputation computed = ComputeDay(table.WindowFor(d), prescription_, options);
      if (Status written = file_.WriteDayRecord(d, calendar_, computed.day); !written) {
        return ShowProblem(suite_, written.problem(), ProgramId::ZMENU);
      }
      if (d >= range.begin) {
        if (d == range.begin) {
          for (const std::string& line : ReportKeyLines()) Line(line);
          pages.KeyPrinted();
          if (output_ == Output::kScreen) PressAnyKey();
        }
        const DayRecord before = table.Entry(d - 1);
        for (const std::string& line :
             ReportDayLines({patient_name_, computed.day, before, previous, prescription_})) {
          Line(line);
        }
        if (output_ == Output::kScreen) {
          screen_.Print("Press RETURN to continue or 0 to end  ");
          if (Trim(screen_.ReadLine()) == "0") return std::nullopt;
          screen_.PrintLine();
        } else if (pages.DayPrinted()) {
          suite_.printer.FormFeed();
        }
      }
      previous = computed.day.insulin_suggested;
    }
    screen_.PrintLine();
    screen_.PrintLine("End of printing");
    screen_.PrintLine("Press any key to continue");
    screen_.ReadKey();
    return std::nullopt;
  }

  Suite& suite_;
  Console& screen_;
  PatientFile file_;
  CalendarRecord calendar_;
  Prescription prescription_;
  std::string patient_name_;
  std::string first_date_text_;
  std::string last_date_text_;
  ReportPeriod period_;
  Output output_ = Output::kScreen;
};

}  // namespace

ProgramId RunZMulti(Suite& suite) {
  auto patient = OpenPatient(suite.files, suite.handover.patient_number);
  if (!patient) return ShowProblem(suite, patient.problem(), ProgramId::ZMENU);
  return MultiDaySession(suite, std::move(*patient)).Run();
}

}  // namespace glucoplan
