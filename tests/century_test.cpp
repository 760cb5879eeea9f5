// A patient of this century through the real programs: started for October 2026, a day entered
// in January 2027, the multi-day report and the update into 2027. Every date, weekday and year
// shown or stored must be that of 2026 and 2027.
#include <gtest/gtest.h>

#include "scripted_run.h"

namespace glucoplan::testing {
namespace {

TEST(Century, APatientFromOctober2026IntoJanuary2027) {
  FixtureDir fixture;
  // The prescription editor opens a new patient's prescription on stock prescription 3.
  ASSERT_TRUE(SavePrescription(fixture.dir(), TypicalPrescription(), 0, 3));
  ASSERT_TRUE(SaveFreeText(fixture.dir(), BlankInstructions(), 0, 3));
  HandOver handover;
  handover.patient_number = 1;
  handover.patient_name = PadRight("Ann Example", kNameLength);
  handover.setup_sequence = 1;
  const std::string keys =
      "10\n26\nY\n"                                         // ZONBOARD: October 2026
      "\n"                                                  // ZPLAN: leave the editor
      "f\nn\np\ny\ny\ny\ny\ny\ny\ny\ny\n\n\n03/05/60\nn\n"  // ZPROFILE: a new profile
      "\n"                                                  // save it
      "\n"                                                  // the usual times as they are
      "10\n"                                                // Advanced mode
      "1\n1/15/27\n\n180\nN<F10>"                           // a day of January 2027, saved
      "3\n1/15/27\n\n\n 0\n0\n"                             // the multi-day report of that day
      "9\n2\nY\n "                                          // the update
      "\nY\n";                                              // finished
  const ScriptedRun run = RunScript(fixture, keys, ProgramId::ZONBOARD, handover);
  EXPECT_TRUE(run.suite_ended);

  EXPECT_TRUE(
      run.Showed("Enter beginning year (80-99 for 1980-1999, 00-79 for 2000-2079)\n"
                 "Example:  For 2026, enter 26\n"));
  EXPECT_TRUE(run.Showed("Is October, 2026 the correct starting date? ( Y or N )"));
  EXPECT_TRUE(run.Showed("15.  Date of birth (MM/DD/YY format)    03/05/60 - Saturday"));
  EXPECT_TRUE(
      run.Showed("Daily entry of insulin and glucose values for Ann Example\n"
                 "Valid dates are 10/01/26 to 01/31/27\n"));
  EXPECT_TRUE(run.Showed(" Ann Example" + std::string(43, ' ') + "Friday, January 15, 2027\n"));
  EXPECT_TRUE(run.Showed("Enter beginning date in MM/DD/YY format ( Return = 12/16/26, 0 = end )"));
  EXPECT_TRUE(run.Showed("Ann Example                     January 15, 2027 ( Friday )         Sick:  N"));
  EXPECT_TRUE(run.Showed(" 2. Update ( run after January 6, 27 )"));
  EXPECT_TRUE(
      run.Showed("This program clears out all data for October to December 2026\n"
                 "Run only after:\n"
                 "\u25A0 data for January 6, 2027 was entered.\n"));
  EXPECT_TRUE(run.Showed("Update complete"));

  const PatientHeader header = *OpenPatientFile(fixture.dir(), 1)->ReadPatientHeader();
  EXPECT_EQ(header.birth_year, 60);
  EXPECT_EQ(header.birth_weekday, 6);  // Saturday, March 5, 1960

  // The update made January 2027 the first month; the day kept its two-digit year and its
  // real weekday, and today's date is counted in the new window.
  const CalendarRecord calendar = fixture.Calendar(1);
  EXPECT_EQ(calendar, (CalendarRecord{1, 15, 27, 5, 15, 1, 1, 27}));
  const DayRecord day = fixture.ReadDay(1, "1/15/27");
  EXPECT_EQ((Date{day.saved_month, day.saved_day, day.saved_year, day.saved_weekday}), (Date{1, 15, 27, 5}));
  EXPECT_EQ(day.glucose[2], 180);
  EXPECT_EQ(LastDayNumber(calendar), 120);  // January to April 2027
}

}  // namespace
}  // namespace glucoplan::testing
