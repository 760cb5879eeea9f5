/*
 * Runs the day calculation for yesterday and then today, taking each window from a CycleDays and
 * handing each result back to it. The overload for a PatientFile wraps the file in an adapter,
 * calls the same loop and syncs afterwards, so days in memory and days on file share one
 * calculation.
 */
#include "engine/after_entry.h"

#include "engine/dose_engine.h"

namespace glucoplan {

namespace {

// Holds references only, so the file and the calendar must outlive it.
class FileCycleDays : public CycleDays {
 public:
  FileCycleDays(PatientFile& file, const CalendarRecord& calendar) : file_(file), calendar_(calendar) {}
  Expected<HistoryWindow> Window(int day_number) override { return ReadHistoryWindow(file_, calendar_, day_number); }
  Status Write(int day_number, const DayRecord& day) override {
    return file_.WriteDayRecord(day_number, calendar_, day);
  }

 private:
  PatientFile& file_;
  const CalendarRecord& calendar_;
};

}  // namespace

Status RecomputeYesterdayAndToday(CycleDays& days, const CalendarRecord& calendar, const Prescription& prescription,
                                  const std::function<void(const HistoryWindow&)>& before_today, GlucoseUnit unit) {
  const int today = calendar.today_day_number;
  for (int day = today - 1; day <= today; ++day) {
    // Yesterday is skipped when today is the first day: with both at 10, day 9 is passed over.
    if (day < calendar.first_day_number) continue;
    auto window = days.Window(day);
    if (!window) return window.problem();
    ComputeOptions options;
    options.unit = unit;
    if (day == today) {
      // Calling an empty std::function throws, so the default argument is tested first.
      if (before_today) before_today(*window);
      options.default_regimen = true;
    }
    const DayComputation computed = ComputeDay(*window, prescription, options);
    // A problem with today leaves yesterday's result already written.
    if (Status written = days.Write(day, computed.day); !written) return written;
  }
  return Status::Ok();
}

Status RecomputeYesterdayAndToday(PatientFile& file, const CalendarRecord& calendar, const Prescription& prescription,
                                  const std::function<void(const HistoryWindow&)>& before_today, GlucoseUnit unit) {
  FileCycleDays days(file, calendar);
  if (Status computed = RecomputeYesterdayAndToday(days, calendar, prescription, before_today, unit); !computed) {
    return computed;
  }
  // The suggestions are made lasting as the day was: the doses the patient is told to take are
  // the ones a later comparison finds in the file.
  return file.Sync();
}

}  // namespace glucoplan
