/*
 * Pins down when a glucose raises an alert, when it counts as out of range, and how the cause
 * question is worded and answered. Limits() supplies the prescription the tests start from, and
 * each test fills its own DayRecord, because the ketone alert depends on both ketones and glucose.
 * The table of cases runs the same values through GlucoseOutOfRange, GlucoseAlerts and
 * KetonesAlertDue in both units, so the three must agree on what lies beyond a limit.
 */
#include "entry/alerts.h"

#include <gtest/gtest.h>

namespace glucoplan {
namespace {

Prescription Limits() {
  Prescription rx;
  for (int t = 1; t <= 8; ++t) {
    rx.glucose_lower[t] = 70;
    rx.glucose_upper[t] = 150;
  }
  // The list fills call_doctor from index 1: 50 is the low limit, 250 the high one, and 240 the
  // limit that counts together with ketones.
  rx.call_doctor = {{50, 250, 4, 240, 2, 2}};
  return rx;
}

TEST(Alerts, GlucoseAlertsInOrder) {
  const Prescription rx = Limits();
  DayRecord day;
  day.ketones[2] = 'S';
  using Alerts = std::vector<std::string_view>;
  EXPECT_EQ(GlucoseAlerts(3, 260, day, rx), (Alerts{kHighGlucoseAlert, kKetonesAlert}));  // period 2
  EXPECT_EQ(GlucoseAlerts(2, 260, day, rx), (Alerts{kHighGlucoseAlert}));                 // period 1, no ketones
  // 245 is above 240 but not above 250, so the 'S' of period 2 raises the ketone alert alone.
  EXPECT_EQ(GlucoseAlerts(4, 245, day, rx), (Alerts{kKetonesAlert}));
  EXPECT_EQ(GlucoseAlerts(4, 250, day, rx), (Alerts{kKetonesAlert}));  // 250 is not above 250
  // A glucose of 0 is a measured value below 50; GLUCOSE_MISSING is what stands for no measurement
  // and raises nothing.
  EXPECT_EQ(GlucoseAlerts(1, 0, day, rx), (Alerts{kLowGlucoseAlert}));
  EXPECT_EQ(GlucoseAlerts(1, 50, day, rx), Alerts{});
  EXPECT_EQ(GlucoseAlerts(1, GLUCOSE_MISSING, day, rx), Alerts{});
  day.ketones[2] = 'T';
  EXPECT_EQ(GlucoseAlerts(3, 260, day, rx), (Alerts{kHighGlucoseAlert}));

  EXPECT_FALSE(GlucoseOutOfRange(2, 70, rx));
  EXPECT_FALSE(GlucoseOutOfRange(2, 150, rx));
  EXPECT_TRUE(GlucoseOutOfRange(2, 151, rx));
  EXPECT_TRUE(GlucoseOutOfRange(2, 0, rx));
}

// Where a glucose meets a limit, the flag agrees with the numbers as shown in each unit: a value
// shown as the limit is never beyond it. Lower 70 (3.9), upper 140 (7.8), call the doctor
// below 50 (2.8), above 250 (13.9), above 240 (13.3) with ketones.
TEST(Alerts, LimitsAreJudgedAsShown) {
  Prescription rx = Limits();
  rx.glucose_upper[2] = 140;
  DayRecord day;
  day.ketones[1] = 'S';
  using Alerts = std::vector<std::string_view>;
  constexpr GlucoseUnit kMg = GlucoseUnit::kMgPerDl;
  constexpr GlucoseUnit kMmol = GlucoseUnit::kMmolPerL;
  struct Case {
    GlucoseUnit unit;
    int mg_dl;
    const char* shown;
    bool out_of_range;
    Alerts alerts;
  };
  const Case kCases[] = {
      {kMg, 141, "141", true, {}},
      {kMmol, 141, "7.8", false, {}},  // 7.8 typed: the upper limit itself
      {kMmol, 142, "7.9", true, {}},
      {kMmol, 69, "3.8", true, {}},
      {kMmol, 70, "3.9", false, {}},
      {kMg, 49, "49", true, {kLowGlucoseAlert}},
      {kMmol, 51, "2.8", true, {}},  // 2.8, the call-the-doctor limit: not below it
      {kMmol, 49, "2.7", true, {kLowGlucoseAlert}},
      {kMg, 251, "251", true, {kHighGlucoseAlert, kKetonesAlert}},
      {kMmol, 251, "13.9", true, {kKetonesAlert}},  // 13.9 typed: not above 13.9
      {kMmol, 252, "14.0", true, {kHighGlucoseAlert, kKetonesAlert}},
      {kMmol, 241, "13.4", true, {kKetonesAlert}},
      {kMmol, 239, "13.3", true, {}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(GlucoseDigits({c.mg_dl}, c.unit), c.shown);
    EXPECT_EQ(GlucoseOutOfRange(2, c.mg_dl, rx, c.unit), c.out_of_range);
    EXPECT_EQ(GlucoseAlerts(2, c.mg_dl, day, rx, c.unit), c.alerts);
    // KetonesAlertDue takes the glucose from the day record, not as an argument, so it is stored
    // first; each case overwrites the one before.
    day.glucose[2] = c.mg_dl;
    // The ketone alert comes last in the list, so back() tells whether it was raised; the size
    // check keeps back() off an empty vector.
    EXPECT_EQ(KetonesAlertDue(1, 'M', day, rx, c.unit), c.alerts.size() > 0 && c.alerts.back() == kKetonesAlert);
  }
  EXPECT_EQ(GlucoseCauseQuestion(2, rx, kMmol),
            "Enter the PREVENTABLE CAUSE of the before breakfast glucose (normal= 3.9 - 7.8)");
}

TEST(Alerts, KetonesAndCauseQuestions) {
  const Prescription rx = Limits();
  DayRecord day;
  day.glucose[4] = 241;  // before lunch, period 2
  EXPECT_TRUE(KetonesAlertDue(2, 'M', day, rx));
  EXPECT_FALSE(KetonesAlertDue(2, 'T', day, rx));
  EXPECT_FALSE(KetonesAlertDue(1, 'L', day, rx));

  EXPECT_EQ(GlucoseCauseQuestion(2, rx),
            "Enter the PREVENTABLE CAUSE of the before breakfast glucose (normal= 70 - 150)");
  EXPECT_EQ(ReactionCauseQuestion(1), "Enter the PREVENTABLE CAUSE of the bedtime-breakfast hypoglycemic reaction");
  // The codes follow the order of the choices: activity 1, diet 2, insulin 3, stress 4, other 5.
  EXPECT_EQ(CauseOfKey(Key::Char('d')), 2);
  EXPECT_EQ(CauseOfKey(Key::Char('O')), 5);
  EXPECT_EQ(CauseOfKey(Key::Of(KeyCode::kReturn)), 0);
  EXPECT_EQ(CauseOfKey(Key::Char(' ')), 0);
  EXPECT_EQ(CauseOfKey(Key::Char('x')), std::nullopt);
  EXPECT_EQ(CauseOfKey(Key::Function(1)), std::nullopt);
}

}  // namespace
}  // namespace glucoplan
