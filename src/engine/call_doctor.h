// The call-the-doctor checks run for today after suggestions are asked for: too many
// hypoglycemic reactions in the past week, too many sick days in a row, too many reactions at
// night. Pure: counts from the history window, messages as lines of text.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/records.h"
#include "engine/history_window.h"

namespace glucoplan {

struct CallDoctorCounts {
  int reactions = 0;           // (day, period) pairs with a reaction, 0..28
  int night_reactions = 0;     // days with a reaction in period 1, 0..7
  int sick_days_in_a_row = 0;  // today and the days before it that were sick, 0..7
  friend bool operator==(const CallDoctorCounts&, const CallDoctorCounts&) = default;
};

// The counts over the window of today (slot 1); empty slots count as no reaction and end the
// sick-day count.
CallDoctorCounts CountCallDoctorEvents(const HistoryWindow& window);
// The same over days held elsewhere: slot k is *slots[k - 1] (an empty slot EmptyWindowSlot()).
CallDoctorCounts CountCallDoctorEvents(const std::array<const DayRecord*, kWindowDays>& slots);

// The three checks, in the order they are made.
enum class CallDoctorCheck { kReactions, kSickDays, kNightReactions };
struct CallDoctorCheckMet {
  CallDoctorCheck check = CallDoctorCheck::kReactions;
  int count = 0;  // the count that reached the prescription's limit
  friend bool operator==(const CallDoctorCheckMet&, const CallDoctorCheckMet&) = default;
};
// The checks whose limit is reached, in order. A limit is reached when it is less than or equal
// to the count, so a limit of 0 is always reached.
std::vector<CallDoctorCheckMet> CallDoctorChecksMet(const CallDoctorCounts& counts, const Prescription& prescription);

// One message: its lines, shown after a bell with another bell at the end of the last line.
struct CallDoctorMessage {
  std::vector<std::string> lines;
  friend bool operator==(const CallDoctorMessage&, const CallDoctorMessage&) = default;
};

// The messages of the checks met, in order (none when every count is below its limit).
std::vector<CallDoctorMessage> CallDoctorMessages(const CallDoctorCounts& counts, const Prescription& prescription);

}  // namespace glucoplan
