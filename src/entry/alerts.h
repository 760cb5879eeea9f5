// The texts of the daily entry's message area and the rules behind them: each group's prompt,
// the immediate call-your-doctor alerts, the preventable cause question and its answer keys.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/keys.h"
#include "common/records.h"
#include "entry/cell_rules.h"

namespace glucoplan {

inline constexpr int kPromptRow = 21;
inline constexpr int kSecondPromptRow = 22;
inline constexpr int kAnswerRow = 23;
inline constexpr int kMessageLastCol = 79;

struct GroupPrompt {
  std::string_view first;  // row 21 from column 1
  int second_col = 1;      // row 22 from this column (the row is blank when second is empty)
  std::string_view second;
};
GroupPrompt PromptOf(CellGroup group);

inline constexpr std::string_view kLowGlucoseAlert = "* * * Call your doctor IMMEDIATELY about your low glucose * * *";
inline constexpr std::string_view kHighGlucoseAlert =
    "* * * Call your doctor IMMEDIATELY about your high glucose * * *";
inline constexpr std::string_view kKetonesAlert =
    "* Call your doctor IMMEDIATELY about your high glucose with ketones *";
inline constexpr std::string_view kCauseChoices =
    "A = activity, D = diet, I = insulin, S = stress, O = other, RETURN OR N = None";

// A glucose meets each limit below as both are shown in the unit (JudgedMgdl): in mmol/L a value
// shown as 7.8 is never outside a limit shown as 7.8. In mg/dL that is the plain comparison.

// The alerts a measured glucose of time t raises, in the order they are shown: below
// call_doctor[1], above call_doctor[2], above call_doctor[4] with small or more ketones in its
// period.
std::vector<std::string_view> GlucoseAlerts(int t, int glucose, const DayRecord& day, const Prescription& rx,
                                            GlucoseUnit unit = GlucoseUnit::kMgPerDl);
// Outside the glucose limits of time t (a limit itself is in range).
bool GlucoseOutOfRange(int t, int glucose, const Prescription& rx, GlucoseUnit unit = GlucoseUnit::kMgPerDl);
// The cause question of an out-of-range glucose of time t, its limits in the unit.
std::string GlucoseCauseQuestion(int t, const Prescription& rx, GlucoseUnit unit = GlucoseUnit::kMgPerDl);
// The cause question of a hypoglycemic reaction in period p.
std::string ReactionCauseQuestion(int p);
// The ketone alert is due for letter in period p when a glucose of the period is above
// call_doctor[4].
bool KetonesAlertDue(int p, char letter, const DayRecord& day, const Prescription& rx,
                     GlucoseUnit unit = GlucoseUnit::kMgPerDl);

// The cause code of a key of the cause question (0 none .. 5 other); nullopt for a key that is
// no answer.
std::optional<int> CauseOfKey(const Key& key);

}  // namespace glucoplan
