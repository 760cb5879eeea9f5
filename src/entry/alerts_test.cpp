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
  EXPECT_EQ(GlucoseAlerts(4, 245, day, rx), (Alerts{kKetonesAlert}));
  EXPECT_EQ(GlucoseAlerts(4, 250, day, rx), (Alerts{kKetonesAlert}));  // 250 is not above 250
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
  EXPECT_EQ(CauseOfKey(Key::Char('d')), 2);
  EXPECT_EQ(CauseOfKey(Key::Char('O')), 5);
  EXPECT_EQ(CauseOfKey(Key::Of(KeyCode::kReturn)), 0);
  EXPECT_EQ(CauseOfKey(Key::Char(' ')), 0);
  EXPECT_EQ(CauseOfKey(Key::Char('x')), std::nullopt);
  EXPECT_EQ(CauseOfKey(Key::Function(1)), std::nullopt);
}

}  // namespace
}  // namespace glucoplan
