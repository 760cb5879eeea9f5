/*
 * Tests the usual times from single clock times up to whole files. The first two tests call the
 * parsing and checking functions directly; the last two write and read files in a fixture folder,
 * one through WriteUsualTimes and one with hand-made contents. Together they pin down which texts
 * are accepted, what the messages say, and that a file that is there but damaged never passes for
 * the defaults.
 */
#include "common/usual_times.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "fixture.h"

namespace glucoplan::testing {
namespace {

// The refused texts each break one rule: hour or minute out of range, one minute digit, no colon,
// a sign, three hour digits, a leading blank. ParseClockTime does not trim, so its callers must.
TEST(UsualTimes, ClockTimesReadAsTypedAndRefusedOutsideTheDay) {
  const struct {
    const char* text;
    std::optional<int> minutes;
  } cases[] = {{"07:30", 450},
               {"7:30", 450},
               {"00:00", 0},
               {"23:59", 1439},
               {"24:00", std::nullopt},
               {"12:60", std::nullopt},
               {"7:3", std::nullopt},
               {"0730", std::nullopt},
               {"", std::nullopt},
               {"-1:30", std::nullopt},
               {"123:00", std::nullopt},
               {" 7:30", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(ParseClockTime(c.text), c.minutes) << c.text;
  // Formatting always pads the hour, so a time typed as "7:30" comes back as "07:30".
  EXPECT_EQ(FormatClockTime(450), "07:30");
}

TEST(UsualTimes, EachTimeMustFollowTheOneBefore) {
  EXPECT_EQ(UsualTimesProblem(UsualTimes{}), std::nullopt);
  // Fields not named keep their defaults. Equal times are refused as well, since each must be
  // strictly later than the one before.
  EXPECT_EQ(UsualTimesProblem({.breakfast = 720, .lunch = 720}),
            "The lunch time must be later than the breakfast time.");
  // 1000 is 16:40, earlier than the default dinner at 18:00 (1080).
  EXPECT_EQ(UsualTimesProblem({.bedtime = 1000}), "The bedtime time must be later than the dinner time.");
  // 1440 is later than dinner, so only the range check can refuse it; the last minute allowed is
  // 1439.
  EXPECT_EQ(UsualTimesProblem({.bedtime = kMinutesPerDay}), "The bedtime time is not a time of the day.");
}

// Until the file is written the defaults hold; what is written is read back, kept private, and
// the version it replaces goes to backup/.
TEST(UsualTimes, DefaultsUntilWrittenThenTheFileWithItsBackups) {
  FixtureDir fixture;
  EXPECT_EQ(Must(ReadUsualTimes(fixture.dir(), 3)), (UsualTimes{450, 720, 1080, 1320}));
  const UsualTimes early{.breakfast = 6 * 60, .lunch = 11 * 60, .dinner = 17 * 60 + 15, .bedtime = 21 * 60};
  Must(WriteUsualTimes(fixture.dir(), 3, early));
  EXPECT_EQ(fixture.ReadFile("TIMES3"), "breakfast 06:00\nlunch 11:00\ndinner 17:15\nbedtime 21:00\n");
  EXPECT_EQ(Must(ReadUsualTimes(fixture.dir(), 3)), early);
  struct stat info {};
  ASSERT_EQ(::stat((fixture.root() / "TIMES3").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  // This second write replaces the early times, so the one backup expected below holds their text.
  // The first write had no file to replace and leaves no backup.
  Must(WriteUsualTimes(fixture.dir(), 3, UsualTimes{}));
  EXPECT_EQ(fixture.Backups("TIMES3"), (std::vector<std::string>{FormatUsualTimes(early)}));
  EXPECT_EQ(Must(ReadUsualTimes(fixture.dir(), 4)), UsualTimes{});  // another patient's are their own
}

// Each text is put in place and read through ReadUsualTimes, so the test covers the parser's
// refusal and the message built from it. The empty text matters most: an empty file is damage,
// while a missing one gives the defaults.
TEST(UsualTimes, ADamagedFileIsAProblemNamingIt) {
  const char* damaged[] = {
      "",
      "breakfast 07:30\nlunch 12:00\ndinner 18:00\n",                              // a line missing
      "breakfast 07:30\nlunch 12:00\ndinner 18:00\nbedtime 22:00",                 // cut short
      "lunch 12:00\nbreakfast 07:30\ndinner 18:00\nbedtime 22:00\n",               // out of order
      "breakfast 07:30\nlunch 12:00\ndinner 18:00\nbedtime 17:00\n",               // bedtime before dinner
      "breakfast 07:30\nlunch 12:00\ndinner 18:00\nbedtime 22:00\nsnack 15:00\n",  // a line more
      "breakfast 7.30\nlunch 12:00\ndinner 18:00\nbedtime 22:00\n",
      "breakfast\nlunch 12:00\ndinner 18:00\nbedtime 22:00\n",
  };
  FixtureDir fixture;
  for (const char* text : damaged) {
    fixture.WriteFile("TIMES2", text);
    const auto times = ReadUsualTimes(fixture.dir(), 2);
    ASSERT_FALSE(times) << text;
    EXPECT_TRUE(times.problem().message.starts_with("The file TIMES2 is damaged (")) << times.problem().message;
  }
  // The fourth line ends in CR LF and one more newline follows, which is all that is left after
  // the four lines are taken off.
  fixture.WriteFile("TIMES2", "breakfast 07:30\r\nlunch 12:00\r\ndinner 18:00\r\nbedtime 22:00\r\n\n");
  EXPECT_EQ(Must(ReadUsualTimes(fixture.dir(), 2)), UsualTimes{});  // CR LF line ends, a blank line after
}

}  // namespace
}  // namespace glucoplan::testing
