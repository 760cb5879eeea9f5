/*
 * Runs the dose calculation for two days in a fixed order, reaching storage only through the
 * CycleDays interface. FileCycleDays forwards both calls to the patient file with the calendar it
 * was built with; it keeps references, so both objects must outlive it.
 */
#include "engine/daily_recompute.h"

#include "engine/dose_engine.h"

namespace glucoplan {

Expected<HistoryWindow> FileCycleDays::Window(int day_number) {
  return ReadHistoryWindow(file_, calendar_, day_number);
}

Status FileCycleDays::Write(int day_number, const DayRecord& day) {
  return file_.WriteDayRecord(day_number, calendar_, day);
}

Status RecomputeYesterdayAndToday(CycleDays& days, const CalendarRecord& calendar, const Prescription& prescription,
                                  const std::function<void(const HistoryWindow&)>& before_today) {
  const int today = calendar.today_day_number;
  for (int day = today - 1; day <= today; ++day) {
    // When today is the first day of the file, yesterday is passed over without an error and only
    // today is computed.
    if (day < calendar.first_day_number) continue;
    auto window = days.Window(day);
    if (!window) return window.status();
    ComputeOptions options;
    if (day == today) {
      if (before_today) before_today(*window);
      options.default_regimen = true;
    }
    if (Status written = days.Write(day, compute_day(*window, prescription, options).day); !written) return written;
  }
  return Status::Ok();
}

}  // namespace glucoplan
