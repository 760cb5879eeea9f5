/*
 * Tests the export from whole days to CSV text. One test checks which days get a row and how the
 * fields are written and quoted; the other damages a good day in one field at a time and expects a
 * problem and no text.
 */
#include "exchange/day_export.h"

#include <gtest/gtest.h>

#include "exchange_test_days.h"

namespace glucoplan {
namespace {

using testing::EveryFieldDay;
using testing::October86;

TEST(DayExport, SavedDaysOnlyUnlessAllDays) {
  const DayContext context = MakeDayContext(October86(), 'P', "O'Neil, Kim                   ");
  const int first = context.calendar.first_day_number;
  // Index 13 is October 14, the one saved day among twenty.
  std::vector<DayRecord> days(20, DayRecord::Blank());  // October 1 to 20
  days[13] = EveryFieldDay();
  const ExportText saved = ExportDays(days, first, context, false);
  ASSERT_EQ(saved.problem, "");
  EXPECT_EQ(saved.rows, 1);
  EXPECT_TRUE(saved.text.starts_with("date,weekday,saved,regimen,sick,glucose_2_4am,"));
  // The empty field after the sick Y is a glucose that was not measured, while the 0 further on is
  // a value.
  EXPECT_NE(saved.text.find("\r\n1986-10-14,Tuesday,Y,1,Y,,45,180,0,999,120,,250,"), std::string::npos);
  // Fields with a comma are quoted and inner quotes doubled; the padding of the patient's name is
  // gone.
  EXPECT_NE(saved.text.find(",151,P,\"Pizza, then a \"\"light\"\" snack\",\"O'Neil, Kim\"\r\n"), std::string::npos);

  const ExportText all = ExportDays(days, first, context, true);
  EXPECT_EQ(all.rows, 20);
  EXPECT_NE(all.text.find("\r\n1986-10-01,,N,0,N,,"), std::string::npos);
}

TEST(DayExport, ADayThatWouldNotComeBackExactlyStopsTheExport) {
  struct Case {
    void (*damage)(DayRecord&);
    const char* problem;
  };
  // The first three texts are refused on reading, so the problem names the column; the last three
  // read well but give another day.
  const Case kCases[] = {
      {[](DayRecord& d) { d.glucose[3] = 1500; },
       "day 1986-10-14, glucose_after_breakfast: \"1500\" is no glucose the daily entry takes"},
      {[](DayRecord& d) { d.ketones[2] = 'X'; }, "day 1986-10-14, ketones_breakfast_lunch: \"X\" is no ketones code"},
      {[](DayRecord& d) { d.comment[0] = '/'; }, "day 1986-10-14, comment: \"/izza,"},
      {[](DayRecord& d) { d.saved_day = 13; },
       "day 1986-10-14 holds 10/13/86 (weekday 2) as the date it was saved with"},
      {[](DayRecord& d) { d.saved_weekday = 9; }, "day 1986-10-14 holds 10/14/86 (weekday 9) as the date"},
      {[](DayRecord& d) { d.weight_kilograms = 80; },
       "day 1986-10-14 holds 151 pounds and 80 kilograms, which no entered weight gives"},
  };
  const DayContext context = MakeDayContext(October86(), 'P');
  for (const Case& c : kCases) {
    std::vector<DayRecord> days(14, DayRecord::Blank());
    days[13] = EveryFieldDay();
    c.damage(days[13]);
    const ExportText exported = ExportDays(days, context.calendar.first_day_number, context, false);
    // rfind from position 0 compares the start only, so a case may leave out the end of its
    // message.
    EXPECT_EQ(exported.problem.rfind(c.problem, 0), 0u) << exported.problem;
    EXPECT_EQ(exported.text, "");
  }
}

}  // namespace
}  // namespace glucoplan
