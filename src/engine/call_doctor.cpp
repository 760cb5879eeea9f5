/*
 * Turns a week of day records into three counts, compares them with the prescription's limits and
 * words a message for each limit reached. The HistoryWindow overload only gathers pointers for the
 * array overload, which does the counting; CallDoctorMessages calls CallDoctorChecksMet, so the
 * messages keep the order of the checks.
 */
#include "engine/call_doctor.h"

#include "common/numbers.h"

namespace glucoplan {

CallDoctorCounts CountCallDoctorEvents(const HistoryWindow& window) {
  std::array<const DayRecord*, kWindowDays> slots{};
  // The pointers lead into the caller's window, which outlives this call; slot k sits at index k -
  // 1.
  for (int k = 1; k <= kWindowDays; ++k) slots[static_cast<std::size_t>(k - 1)] = &window.slot[k];
  return CountCallDoctorEvents(slots);
}

CallDoctorCounts CountCallDoctorEvents(const std::array<const DayRecord*, kWindowDays>& slots) {
  const auto slot = [&](int k) -> const DayRecord& { return *slots[static_cast<std::size_t>(k - 1)]; };
  CallDoctorCounts counts;
  for (int k = 1; k <= kWindowDays; ++k) {
    const DayRecord& day = slot(k);
    // The comparison adds 0 or 1, so a severe reaction (3) counts the same as a mild one (1).
    for (int period = 1; period <= kPeriods; ++period) counts.reactions += day.reaction[period] > 0;
    counts.night_reactions += day.reaction[1] > 0;
  }
  if (slot(1).sick != 'N') {
    counts.sick_days_in_a_row = 1;
    // The run stops at the first earlier day not marked 'Y': slots 1 to 3 sick and slot 4 well
    // give 3.
    for (int k = 2; k <= kWindowDays && slot(k).sick == 'Y'; ++k) ++counts.sick_days_in_a_row;
  }
  return counts;
}

std::vector<CallDoctorCheckMet> CallDoctorChecksMet(const CallDoctorCounts& counts, const Prescription& p) {
  std::vector<CallDoctorCheckMet> met;
  if (p.call_doctor[3] <= counts.reactions) met.push_back({CallDoctorCheck::kReactions, counts.reactions});
  if (p.call_doctor[5] <= counts.sick_days_in_a_row) {
    met.push_back({CallDoctorCheck::kSickDays, counts.sick_days_in_a_row});
  }
  if (p.call_doctor[6] <= counts.night_reactions)
    met.push_back({CallDoctorCheck::kNightReactions, counts.night_reactions});
  return met;
}

std::vector<CallDoctorMessage> CallDoctorMessages(const CallDoctorCounts& counts, const Prescription& p) {
  std::vector<CallDoctorMessage> messages;
  for (const CallDoctorCheckMet& met : CallDoctorChecksMet(counts, p)) {
    // The literals have no space at the joins, so the number's text must bring one on each side: 3
    // gives "had 3 hypoglycemic".
    const std::string n = NumberText(met.count);
    switch (met.check) {
      case CallDoctorCheck::kReactions:
        messages.push_back(
            {{"Call your doctor because you have had" + n + "hypoglycemic reactions", "in the past 7 days."}});
        break;
      case CallDoctorCheck::kSickDays:
        messages.push_back({{"Call your doctor because you have been sick" + n + "days in a row."}});
        break;
      case CallDoctorCheck::kNightReactions:
        messages.push_back({{"Call your doctor because you have had" + n + "nighttime hypoglycemic reactions",
                             "in the past 7 days."}});
        break;
    }
  }
  return messages;
}

}  // namespace glucoplan
