#include "engine/call_doctor.h"

#include "common/numbers.h"

namespace glucoplan {

CallDoctorCounts CountCallDoctorEvents(const HistoryWindow& window) {
  CallDoctorCounts counts;
  for (int k = 1; k <= kWindowDays; ++k) {
    const DayRecord& day = window.slot[k];
    for (int period = 1; period <= kPeriods; ++period) counts.reactions += day.reaction[period] > 0;
    counts.night_reactions += day.reaction[1] > 0;
  }
  if (window.slot[1].sick != 'N') {
    counts.sick_days_in_a_row = 1;
    for (int k = 2; k <= kWindowDays && window.slot[k].sick == 'Y'; ++k) ++counts.sick_days_in_a_row;
  }
  return counts;
}

std::vector<CallDoctorMessage> CallDoctorMessages(const CallDoctorCounts& counts, const Prescription& p) {
  std::vector<CallDoctorMessage> messages;
  if (p.call_doctor[3] <= counts.reactions) {
    messages.push_back({{"Call your doctor because you have had" + NumberText(counts.reactions) +
                             "hypoglycemic reactions",
                         "in the past 7 days."}});
  }
  if (p.call_doctor[5] <= counts.sick_days_in_a_row) {
    messages.push_back(
        {{"Call your doctor because you have been sick" + NumberText(counts.sick_days_in_a_row) + "days in a row."}});
  }
  if (p.call_doctor[6] <= counts.night_reactions) {
    messages.push_back({{"Call your doctor because you have had" + NumberText(counts.night_reactions) +
                             "nighttime hypoglycemic reactions",
                         "in the past 7 days."}});
  }
  return messages;
}

}  // namespace glucoplan
