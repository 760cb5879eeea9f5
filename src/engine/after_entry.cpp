#include "engine/after_entry.h"

#include "engine/dose_engine.h"

namespace glucoplan {

Status RecomputeYesterdayAndToday(PatientFile& file, const CalendarRecord& calendar, const Prescription& prescription,
                                  const std::function<void(const HistoryWindow&)>& before_today) {
  const int today = calendar.today_day_number;
  for (int day = today - 1; day <= today; ++day) {
    if (day < calendar.first_day_number) continue;
    auto window = ReadHistoryWindow(file, calendar, day);
    if (!window) return window.problem();
    ComputeOptions options;
    if (day == today) {
      if (before_today) before_today(*window);
      options.default_regimen = true;
    }
    const DayComputation computed = ComputeDay(*window, prescription, options);
    if (Status written = file.WriteDayRecord(day, calendar, computed.day); !written) return written;
  }
  return Status::Ok();
}

}  // namespace glucoplan
