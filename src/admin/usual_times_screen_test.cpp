#include "admin/usual_times_screen.h"

#include <gtest/gtest.h>

#include "scripted_run.h"

namespace glucoplan::testing {
namespace {

// After the profile (Return saves it): the four times shown, a line chosen and corrected; a time
// that is no HH:MM or not later than the one before rings the bell and is asked again; Return
// on the choice writes the changed times.
TEST(UsualTimesScreen, AfterTheProfileTimesAreCorrectedLineByLine) {
  FixtureDir fixture;
  fixture.AddPatient(1, TypicalPatient("Una Usual"));
  const std::string keys =
      "\n"   // the profile as it is
      "5\n"  // no such line
      "2\n25:00\n"
      "06:00\n"
      "11:15\n"  // lunch: no time, before breakfast, then 11:15
      "4\n\n"    // bedtime: Return keeps it
      "\n";      // done
  const ProgramRun run = RunOneProgram(fixture, ProgramId::ZPROFILE, keys, MenuHandOver(fixture, 1));
  ASSERT_EQ(run.next, ProgramId::ZMENU);
  EXPECT_EQ(run.bells, 3);
  const Wait& times = run.WaitShowing("Usual times of day");
  EXPECT_EQ(times.screen,
            "Usual times of day\n\n"
            " 1  Breakfast 07:30\n"
            " 2  Lunch     12:00\n"
            " 3  Dinner    18:00\n"
            " 4  Bedtime   22:00\n\n"
            "Readings of a meter or a sensor brought in with their clock times are placed\n"
            "on the times of day by these times.\n" +
                std::string(12, '\n') + "Enter line to correct ( 1 - 4, RETURN = none )\n?\n\n\n");
  run.WaitShowing("Type the lunch time as HH:MM followed by RETURN ( RETURN = as it is )\n?", times);
  EXPECT_NE(run.final_screen.find(" 2  Lunch     11:15"), std::string::npos) << run.final_screen;
  EXPECT_EQ(Must(ReadUsualTimes(fixture.dir(), 1)), (UsualTimes{.lunch = 11 * 60 + 15}));

  // Nothing changed: nothing written.
  const ProgramRun unchanged = RunOneProgram(fixture, ProgramId::ZPROFILE, "\n\n", MenuHandOver(fixture, 1));
  EXPECT_EQ(unchanged.next, ProgramId::ZMENU);
  EXPECT_TRUE(fixture.Backups("TIMES1").empty());
}

}  // namespace
}  // namespace glucoplan::testing
