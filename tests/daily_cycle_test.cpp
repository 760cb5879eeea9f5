// The daily cycle from the Main Menu, end to end: daily entry, F9, the dose calculation, the
// suggested doses, the explanation menu, and back to the Main Menu.
#include <gtest/gtest.h>

#include "scripted_run.h"

namespace glucoplan::testing {
namespace {

TEST(DailyCycle, FromTheMainMenuAndBack) {
  FixtureDir fixture;
  PatientSetup setup;
  setup.name = "Cycle Patient";
  setup.prescription = TypicalPrescription();  // regimen 1, limits 70-150, 151-200 gives 2 units
  fixture.AddPatient(1, setup);
  fixture.registry().mode = 2;
  fixture.SaveRegistry();
  DayRecord yesterday = SavedDay("1/1/86");
  yesterday.glucose[2] = 120;
  yesterday.insulin_taken[1] = 10;
  yesterday.insulin_taken[3] = 20;
  yesterday.insulin_taken[7] = 8;
  yesterday.insulin_taken[9] = 12;
  fixture.WriteDay(1, "1/1/86", yesterday);
  fixture.SetToday(1, "1/1/86");

  // Main Menu 1, "+" for the next day, 2-4 am skipped, 180 before breakfast with no cause, F9;
  // ZADVICE: the next dose is breakfast, any key; ZWHYMENU: 0 for the Main Menu, which ends.
  const ScriptedRun run = RunScript(fixture, "1\n+\n\n180\nN<F9>\n 0\n0\nY\n");
  EXPECT_TRUE(run.suite_ended);
  EXPECT_TRUE(run.Showed("Daily entry of insulin and glucose values for Cycle Patient"));
  EXPECT_TRUE(run.Showed("Enter the PREVENTABLE CAUSE of the before breakfast glucose (normal= 70 - 150)"));
  EXPECT_TRUE(run.Showed("TODAY'S SUGGESTED INSULIN DOSES"));
  EXPECT_TRUE(run.Showed("before breakfast REGULAR 12     ( Routine 10 plus Supplement 2 )"));
  EXPECT_TRUE(run.Showed("1 = explain suggested INSULIN doses"));

  const DayRecord today = fixture.ReadDay(1, "1/2/86");
  EXPECT_EQ(today.glucose[2], 180);
  EXPECT_EQ(today.insulin_taken[1], 10);  // carried from yesterday
  EXPECT_EQ(today.insulin_taken[9], 12);
  EXPECT_EQ(today.insulin_suggested[2], 2);
  EXPECT_EQ(today.glucose_flag[2], 1);
  EXPECT_EQ(fixture.Calendar(1).today_day, 2);
}

}  // namespace
}  // namespace glucoplan::testing
