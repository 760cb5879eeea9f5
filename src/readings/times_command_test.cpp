/*
 * Runs the times command against a temporary data directory and checks its exit status, its
 * messages and the TIMES file it leaves. One test follows showing and a partial change; the other
 * goes through refused arguments and then a damaged file, first refused and then written anew. The
 * steps within a test build on the file left by the step before, so their order matters.
 */
#include <gtest/gtest.h>

#include "common/usual_times.h"
#include "fixture.h"
#include "scripted_run.h"

namespace glucoplan::testing {
namespace {

TEST(TimesCommand, ShowsTheDefaultsThenChangesOnlyTheTimesNamed) {
  FixtureDir fixture;
  fixture.AddPatient(2, TypicalPatient("Ann Times"));
  const CommandRun shown = RunCommand(fixture.dir(), "times", {});
  ASSERT_EQ(shown.status, 0) << shown.err;
  EXPECT_EQ(shown.out, "Usual times of patient 2 (Ann Times):\n" + FormatUsualTimes(UsualTimes{}));
  EXPECT_FALSE(FileExists(fixture.dir().Path("TIMES2")));  // showing writes nothing

  // The hour may have one digit: 6:45 is accepted and shown as 06:45. Lunch and dinner are not
  // named and must keep their defaults.
  const CommandRun set =
      RunCommand(fixture.dir(), "times", {"--patient", "2", "--breakfast", "6:45", "--bedtime", "23:15"});
  ASSERT_EQ(set.status, 0) << set.err;
  EXPECT_EQ(set.out,
            "Usual times of patient 2 (Ann Times), as now written:\n"
            "breakfast 06:45\nlunch 12:00\ndinner 18:00\nbedtime 23:15\n");
  // The fields hold minutes after midnight: 6 * 60 + 45 = 405 and 23 * 60 + 15 = 1395.
  EXPECT_EQ(Must(ReadUsualTimes(fixture.dir(), 2)), (UsualTimes{405, 720, 1080, 1395}));
}

TEST(TimesCommand, RefusedTimesChangeNothing) {
  FixtureDir fixture;
  fixture.AddPatient(1);
  // Written beforehand so that there is a file whose bytes can be compared after each refusal.
  Must(WriteUsualTimes(fixture.dir(), 1, UsualTimes{}));
  const std::string before = fixture.ReadFile("TIMES1");
  const struct {
    std::vector<std::string> args;
    int status;
    const char* err;
  } cases[] = {
      {{"--lunch", "25:00"}, 2, "glucoplan: times: --lunch wants a time HH:MM (00:00 to 23:59), not \"25:00\"\n"},
      {{"--dinner", "11:00"},
       2,
       "glucoplan: times: The dinner time must be later than the lunch time. Nothing was changed.\n"},
      {{"--snack", "15:00"}, 2, nullptr},
      {{"--patient", "5"}, 2, "glucoplan: times: patient 5 is not in use\n"},
  };
  for (const auto& c : cases) {
    const CommandRun run = RunCommand(fixture.dir(), "times", c.args);
    EXPECT_EQ(run.status, c.status) << c.args.front();
    // A null err leaves the wording open and checks the status alone.
    if (c.err) {
      EXPECT_EQ(run.err, c.err);
    }
    EXPECT_EQ(fixture.ReadFile("TIMES1"), before);
  }
  // A file with one of the four times counts as damaged. Naming only lunch cannot complete it, so
  // the command ends with status 1, not the 2 of a wrong argument.
  fixture.WriteFile("TIMES1", "breakfast 07:30\n");
  const CommandRun damaged = RunCommand(fixture.dir(), "times", {"--lunch", "12:30"});
  EXPECT_EQ(damaged.status, 1);
  EXPECT_TRUE(damaged.err.starts_with("glucoplan: The file TIMES1 is damaged")) << damaged.err;
  EXPECT_TRUE(damaged.err.ends_with(
      "glucoplan: times: give all four times (--breakfast, --lunch, --dinner and --bedtime) to write it anew\n"))
      << damaged.err;
  EXPECT_EQ(fixture.ReadFile("TIMES1"), "breakfast 07:30\n");

  const CommandRun mended = RunCommand(
      fixture.dir(), "times", {"--breakfast", "07:00", "--lunch", "12:30", "--dinner", "18:30", "--bedtime", "22:30"});
  ASSERT_EQ(mended.status, 0) << mended.err;
  EXPECT_EQ(Must(ReadUsualTimes(fixture.dir(), 1)), (UsualTimes{420, 750, 1110, 1350}));
  // The damaged text must survive as the newest backup after the rewrite.
  EXPECT_EQ(fixture.Backups("TIMES1").back(), "breakfast 07:30\n");
}

}  // namespace
}  // namespace glucoplan::testing
