/*
 * Runs the daily entry from scripted keys and checks what the user sees and what reaches the
 * patient file. A test sets up a fixture folder, passes the keys to Entry, then looks at the
 * recorded waits (the screen and the bells at the moments the program waited for input) and reads
 * the day or calendar back. Edits stay in memory until F8, F9 or F10, so a script that ends
 * earlier leaves the day unsaved. Runs within one test share the folder, so a later run starts
 * from whatever an earlier one saved.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "common/record_codec.h"
#include "console/prompts.h"
#include "entry/alerts.h"
#include "scripted_run.h"

namespace glucoplan::testing {
namespace {

// Regimen 1, limits 70-150, call doctor 50/300/-/250.
PatientSetup Patient() { return TypicalPatient("Ann Example"); }

// Starts ZLOGDAY directly with the hand-over the Main Menu would give for patient 1. Keys in angle
// brackets are function keys or Backspace; the rest are typed as they stand.
ProgramRun Entry(FixtureDir& fixture, std::string_view keys) {
  return RunOneProgram(fixture, ProgramId::ZLOGDAY, keys, MenuHandOver(fixture, 1));
}

// What the date menu and the grid show at every wait of theirs.
constexpr std::string_view kDateMenu = "Daily entry of insulin and glucose values for";
// Row 19 of the other screen holds this text too. The first wait that shows it is the day grid,
// because a day opens there.
constexpr std::string_view kGrid = "F6 - Other screen";

// The keys of a whole day on both screens of regimen 1 (columns 1 2 3 5 7 8 9 in use).
constexpr std::string_view kWholeGrid =
    "\n"                                       // date menu: today, 01/01/86
    "90\n120\n140\n100\n130\n110\n125\n135\n"  // glucose 1..8
    "10\n2\n20\n5\n8\n1\n12\n"                 // insulin taken
    "\n1\na\n\n\n"                             // reactions: a mild one from activity
    "\n";                                      // not sick
// A bare Return accepts a cell as it is, so the script needs one Return per cell even where
// nothing is typed: four ketones, four activities and eight diets.
constexpr std::string_view kWholeOther =
    "<F6>n\nt\n\n\n"      // ketones
    "4\n\n\n2\n"          // activity
    "5\n0\n\n\n\n\n\n\n"  // diet
    "Felt fine today\n"   // comment
    "150\n";              // weight in pounds

// The record that kWholeGrid and kWholeOther together must leave. Cells passed with a bare Return
// keep their defaults: '0' for ketones and 3 for activity and diet.
DayRecord WholeDayExpected() {
  DayRecord day = SavedDay("1/1/86", 1, Suggestions::kNeverComputed);
  day.glucose = {{90, 120, 140, 100, 130, 110, 125, 135}};
  for (auto [column, dose] : {std::pair{1, 10.0}, {2, 2.0}, {3, 20.0}, {5, 5.0}, {7, 8.0}, {8, 1.0}, {9, 12.0}}) {
    day.insulin_taken[column] = dose;
  }
  // The first reaction is passed with Return and the second gets the 1. Its cause question then
  // takes the single key "a", stored as cause 1.
  day.reaction[2] = 1;
  day.reaction_cause[2] = 1;
  day.ketones = {{'N', 'T', '0', '0'}};
  day.activity = {{4, 3, 3, 2}};
  day.diet = {{5, 0, 3, 3, 3, 3, 3, 3}};
  // The comment is held at its full fixed length, so the expected text needs the same trailing
  // blanks for the records to compare equal.
  day.comment = PadRight("Felt fine today", kCommentLength);
  day.weight_pounds = 150;
  // Both units are stored whichever one was typed: 150 pounds are about 68.04 kilograms, kept as
  // the whole number 68.
  day.weight_kilograms = 68;
  return day;
}

TEST(ZLogDay, WholeDayTypedAndSavedIsReadBackExactly) {
  FixtureDir fixture;
  fixture.AddPatient(1, Patient());
  const ProgramRun run = Entry(fixture, std::string(kWholeGrid) + std::string(kWholeOther) + "<F10>");
  EXPECT_EQ(run.next, ProgramId::ZMENU);
  const DayRecord want = WholeDayExpected();
  const DayRecord got = fixture.ReadDay(1, "1/1/86");
  // The single fields are compared first so that a failure names the field; the comparison of
  // whole records then covers the rest.
  EXPECT_EQ(got.glucose, want.glucose);
  EXPECT_EQ(got.insulin_taken, want.insulin_taken);
  EXPECT_EQ(got.reaction_cause, want.reaction_cause);
  EXPECT_EQ(got.ketones, want.ketones);
  EXPECT_EQ(got.diet, want.diet);
  EXPECT_EQ(got, want);
  const std::string file = fixture.ReadFile("PATDAT1");
  const DayRecordBytes bytes = EncodeDayRecord(want);
  // January 1 is day number 1, whose two parts lie at zero-based records 2 and 3 of the patient
  // file.
  EXPECT_EQ(file.substr(2 * kRecordLength, kRecordLength), std::string(bytes.part_a.begin(), bytes.part_a.end()));
  EXPECT_EQ(file.substr(3 * kRecordLength, kRecordLength), std::string(bytes.part_b.begin(), bytes.part_b.end()));
  const CalendarRecord calendar = fixture.Calendar(1);
  EXPECT_EQ(calendar.today_weekday, 3);  // a new patient's today had weekday 0
  EXPECT_EQ(calendar.today_day_number, 1);
  EXPECT_EQ(calendar.first_month, 1);
}

// A save that fails at the day record or at the calendar record after it leaves the file as it
// was: the day's earlier record and today's date.
TEST(ZLogDay, AFailedSaveLeavesThePreviousDayAndTodaysDate) {
  FixtureDir fixture;
  fixture.AddPatient(1, Patient());
  DayRecord earlier = SavedDay("1/2/86", 1, Suggestions::kNeverComputed);
  earlier.glucose[1] = 140;
  fixture.WriteDay(1, "1/2/86", earlier);
  const std::string before = fixture.ReadFile("PATDAT1");
  // SaveDay writes the day first and the calendar second. With the first fault nothing new has
  // been written; with the second the new day is already in the file, and SaveDay must write
  // stored_ back over it.
  for (int nth : {1, 2}) {
    FileFaultAt fault(nth);
    // "+" picks the day after today's date. The slash clears the stored 140, since 90 typed over
    // it would leave 900. The blank at the end closes the problem message.
    const ProgramRun run = Entry(fixture, "+\n/90\n<F10> ");
    EXPECT_EQ(run.next, ProgramId::ZMENU) << nth;
    EXPECT_TRUE(run.Showed("The file PATDAT1 could not be written.")) << nth;
    EXPECT_EQ(fixture.ReadFile("PATDAT1"), before) << nth;
  }
  // The same keys without a fault do change the file, so the unchanged file above was not due to
  // the script.
  EXPECT_EQ(Entry(fixture, "+\n/90\n<F10>").next, ProgramId::ZMENU);
  EXPECT_EQ(fixture.ReadDay(1, "1/2/86").glucose[1], 90);
  EXPECT_EQ(fixture.Calendar(1).today_day, 2);
}

TEST(ZLogDay, ScreensOfAWholeDay) {
  FixtureDir fixture;
  fixture.AddPatient(1, Patient());
  // Neither script presses a saving key, so both runs start from the same never-saved day and end
  // at the last wait, with the typed cells on the screen.
  const ProgramRun grid = Entry(fixture, kWholeGrid);
  EXPECT_EQ(CompareWithGolden("zlogday_grid.txt", grid.waits.back().screen), "");
  const ProgramRun other = Entry(fixture, std::string(kWholeGrid) + std::string(kWholeOther));
  EXPECT_EQ(CompareWithGolden("zlogday_other_screen.txt", other.waits.back().screen), "");
}

TEST(ZLogDay, CarriedDosesFromThePreviousDayInTheFile) {
  FixtureDir fixture;
  fixture.AddPatient(1, Patient());
  DayRecord previous = SavedDay("1/1/86", 1, Suggestions::kNeverComputed);
  for (int c = 1; c <= 13; ++c) previous.insulin_taken[c] = c + 0.5;
  fixture.WriteDay(1, "1/1/86", previous);
  // No saved date is set here, so OpenDay treats the day as never saved and fills in carried doses
  // even though a record is present.
  DayRecord stored_next;  // never saved, with a supplement left in it
  stored_next.insulin_taken[5] = 4;
  fixture.WriteDay(1, "1/2/86", stored_next);
  Entry(fixture, "+\n<F10>");
  const DayRecord next = fixture.ReadDay(1, "1/2/86");
  // Columns 1, 3, 7 and 9 take the previous day's dose, the column number plus 0.5. Column 5 is a
  // supplement, so it is not overwritten and keeps its own 4. The remaining columns stay 0.
  const double want[] = {1.5, 0, 3.5, 0, 4, 0, 7.5, 0, 9.5, 0, 0, 0, 0};
  for (int c = 1; c <= 13; ++c) EXPECT_EQ(next.insulin_taken[c], want[c - 1]) << "column " << c;
}

TEST(ZLogDay, CarriedDosesAfterSavingWithF8AndPlus) {
  FixtureDir fixture;
  fixture.AddPatient(1, Patient());
  // Doses 6, 2 and 14 go into columns 1 to 3. After F8 the next day follows the one just saved, so
  // OpenDay uses the doses kept in memory by SaveDay and does not read the previous day again.
  const ProgramRun run = Entry(fixture, "\n<F2>6\n2\n14\n<F8>+\n");
  ASSERT_FALSE(run.waits.empty());
  const std::string& next_day = run.waits.back().screen;
  EXPECT_NE(Row(next_day, 1).find("Thursday, January 2, 1986"), std::string::npos);
  // The scheduled doses 6 and 14 are carried over; the 2 was a supplement, so the new day shows 0
  // there.
  EXPECT_NE(Row(next_day, 7).find("│6   │0   │14  │"), std::string::npos);
  EXPECT_EQ(fixture.Calendar(1).today_day, 1);  // F8 saved the first day
  EXPECT_EQ(fixture.ReadDay(1, "1/1/86").insulin_taken[2], 2);
}

TEST(ZLogDay, OverwriteAndClearFirst) {
  FixtureDir fixture;
  fixture.AddPatient(1, Patient());
  DayRecord stored = SavedDay("1/1/86", 1, Suggestions::kNeverComputed);
  stored.glucose[1] = 150;
  stored.glucose[2] = 150;
  fixture.WriteDay(1, "1/1/86", stored);
  // 850: the high alert and the cause; 8: the low alert and the cause.
  Entry(fixture, "\n8\nx\n/8\nx\n<F10>");
  const DayRecord day = fixture.ReadDay(1, "1/1/86");
  // Typing 8 over the stored 150 replaces only its first character and gives 850. The slash clears
  // the cell first, so the second value is plain 8. In both cases "x" closes the alert and Return
  // answers the cause question.
  EXPECT_EQ(day.glucose[1], 850);
  EXPECT_EQ(day.glucose[2], 8);
}

TEST(ZLogDay, BackspaceAtTheFirstGlucoseAndAtTheFirstDose) {
  FixtureDir fixture;
  PatientSetup setup = Patient();
  setup.header.usually_checked = Filled<char, 8>('Y');
  setup.header.usually_checked[8] = 'N';
  setup.header.weight_unit = 'P';
  setup.header.birth_month = 1;
  fixture.AddPatient(1, setup);
  // The first Backspace has no earlier cell to go to. The second, pressed on the first dose, goes
  // back to glucose 8. Both 77 and 99 lie within 70-150, so no question takes the keys that
  // follow.
  const ProgramRun run = Entry(fixture, "\n<BS>77\n<F2><BS>99\n<F10>");
  EXPECT_EQ(run.NextWait(run.WaitShowing(kGrid)).bells, 1);  // Backspace at glucose 1 beeps and stays
  const DayRecord day = fixture.ReadDay(1, "1/1/86");
  EXPECT_EQ(day.glucose[1], 77);
  EXPECT_EQ(day.glucose[8], 99);  // reached backward although not usually checked
}

TEST(ZLogDay, TheDayAndF6F6StartAtTheFirstGlucoseEvenWhenItIsNotUsuallyChecked) {
  FixtureDir fixture;
  PatientSetup setup = Patient();
  setup.header.usually_checked = Filled<char, 8>('Y');
  setup.header.usually_checked[1] = 'N';  // 2-4 am
  setup.header.weight_unit = 'P';
  setup.header.birth_month = 1;
  fixture.AddPatient(1, setup);
  // January 1: typed at once. January 2: F1 skips the missing 2-4 am glucose; F6, F6 does not.
  Entry(fixture, "\n95\n<F8>+\n<F1>88\n<F6><F6>77\n<F10>");
  const DayRecord first = fixture.ReadDay(1, "1/1/86");
  // Had entry started at the first usually checked glucose, the 95 would have been stored as the
  // before breakfast value.
  EXPECT_EQ(first.glucose[1], 95);
  EXPECT_EQ(first.glucose[2], GLUCOSE_MISSING);
  const DayRecord second = fixture.ReadDay(1, "1/2/86");
  EXPECT_EQ(second.glucose[1], 77);
  // The 88 was typed before F6 was pressed twice; redrawing the screens does not reload the day,
  // so it is still there.
  EXPECT_EQ(second.glucose[2], 88);
}

TEST(ZLogDay, AlertsThenCauseForAHighGlucoseWithKetones) {
  FixtureDir fixture;
  PatientSetup setup = Patient();
  // The typed 260 is above both of these limits. Together with the stored ketones of the first
  // period it sets off the high glucose alert and the ketones alert.
  setup.prescription.call_doctor[2] = 250;
  setup.prescription.call_doctor[4] = 240;
  fixture.AddPatient(1, setup);
  DayRecord stored = SavedDay("1/1/86", 1, Suggestions::kNeverComputed);
  stored.ketones[1] = 'S';
  fixture.WriteDay(1, "1/1/86", stored);
  // The two blanks close the two alerts and "s" answers the cause question. F1 then returns to
  // glucose 1, where Return accepts the same 260 a second time.
  const ProgramRun run = Entry(fixture, "\n260\n  s<F1>\n");
  const Wait& high = run.WaitShowing(kHighGlucoseAlert);
  EXPECT_EQ(Row(high, 21), kHighGlucoseAlert);
  EXPECT_EQ(Row(high, 22), kPressAnyKey);
  // Alert rings once before and once after its message, which makes two bells at this wait;
  // AskCause rings only once, before its question.
  EXPECT_EQ(high.bells, 2);
  const Wait& ketones = run.NextWait(high);
  EXPECT_EQ(Row(ketones, 21), kKetonesAlert);
  EXPECT_EQ(ketones.bells, 2);
  const Wait& cause = run.NextWait(ketones);
  EXPECT_EQ(Row(cause.screen, 21), "Enter the PREVENTABLE CAUSE of the 2-4 am glucose (normal= 70 - 150)");
  EXPECT_EQ(Row(cause.screen, 22), kCauseChoices);
  EXPECT_EQ(cause.bells, 1);
  const Wait& next = run.NextWait(cause);
  // The question has overwritten the prompt rows, so AskCause resets prompt_shown_ and EditDay
  // prints the glucose prompt again.
  EXPECT_EQ(Row(next.screen, 21), "Enter glucose value, Return = same");
  EXPECT_EQ(Row(next.screen, 22), "");
  // The S in the cell is the letter of the cause just given, stress, and not the ketones value.
  EXPECT_NE(Row(next.screen, 7).find("│260 S│"), std::string::npos);
  // Return through the cell again asks again.
  EXPECT_EQ(Row(run.NextWait(run.NextWait(next)), 21), kHighGlucoseAlert);
}

TEST(ZLogDay, GlucoseZeroAndValuesAtTheLimits) {
  FixtureDir fixture;
  fixture.AddPatient(1, Patient());
  // A typed 0 is a measured value and not a missing one, so it gets the alert, closed by "x", and
  // the question, answered by Return. The values 70 and 150 are the limits themselves and count as
  // normal.
  const ProgramRun run = Entry(fixture, "\n0\nx\n70\n150\n<F10>");
  const Wait& low = run.WaitShowing(kLowGlucoseAlert);
  EXPECT_EQ(Row(low, 21), kLowGlucoseAlert);
  EXPECT_NE(Row(run.NextWait(low), 21).find("PREVENTABLE CAUSE of the 2-4 am"), std::string::npos);
  EXPECT_FALSE(run.Showed("PREVENTABLE CAUSE of the before breakfast"));  // 70
  EXPECT_FALSE(run.Showed("PREVENTABLE CAUSE of the after breakfast"));   // 150
  const DayRecord day = fixture.ReadDay(1, "1/1/86");
  EXPECT_EQ(day.glucose[1], 0);
  EXPECT_EQ(day.glucose[2], 70);
  EXPECT_EQ(day.glucose[3], 150);
  // Return at the question means no cause, which is stored as 0.
  EXPECT_EQ(day.glucose_cause[1], 0);
}

TEST(ZLogDay, DoseChecks) {
  FixtureDir fixture;
  PatientSetup setup = Patient();
  setup.prescription.bedtime_supp_well = "Y";  // column 11 is used
  fixture.AddPatient(1, setup);
  // columns 1 2 3 5 7 8 9 11; "-" refused in 11, 1.25 refused, then 2
  const ProgramRun run = Entry(fixture, "\n<F2>\n-2.5\n\n\n\n\n\n-1.25\n2\n<F10>");
  // A refused value leaves the cell open, so the 2 typed after 1.25 goes into the same column 11.
  // The minus sign is accepted in column 2 but not here.
  EXPECT_EQ(run.bells, 2);
  const DayRecord day = fixture.ReadDay(1, "1/1/86");
  EXPECT_EQ(day.insulin_taken[2], -2.5);
  EXPECT_EQ(day.insulin_taken[11], 2);
  const std::string file = fixture.ReadFile("PATDAT1");
  // Doses are stored as tenths in two bytes, low byte first. As a 16-bit two's complement number,
  // -25 is 0xFFE7, so the file holds E7 and then FF.
  EXPECT_EQ(static_cast<unsigned char>(file[2 * kRecordLength + 24]), 0xE7);  // -25 tenths
  EXPECT_EQ(static_cast<unsigned char>(file[2 * kRecordLength + 25]), 0xFF);
}

TEST(ZLogDay, WeightPair) {
  FixtureDir fixture;
  PatientSetup setup = Patient();
  setup.header.weight_unit = 'K';
  setup.header.usually_checked = Filled<char, 8>('Y');
  setup.header.birth_month = 1;
  fixture.AddPatient(1, setup);
  // F5 goes to the weight only on the other screen, so F6 has to come first.
  const ProgramRun run = Entry(fixture, "\n<F6><F5>70\n<F10>");
  EXPECT_NE(Row(run.waits.back().screen, 15).find("Weight :  70  kilograms"), std::string::npos);
  DayRecord day = fixture.ReadDay(1, "1/1/86");
  EXPECT_EQ(day.weight_kilograms, 70);
  // 70 kilograms are about 154.3 pounds, stored as 154.
  EXPECT_EQ(day.weight_pounds, 154);

  // The slash clears the weight typed in the first run; accepting the empty cell must set both
  // units to 0, or the two would disagree.
  Entry(fixture, "\n<F6><F5>/\n<F10>");
  day = fixture.ReadDay(1, "1/1/86");
  EXPECT_EQ(day.weight_kilograms, 0);
  EXPECT_EQ(day.weight_pounds, 0);
}

TEST(ZLogDay, SickCellSwitchesTheBedtimeSupplementColumn) {
  FixtureDir fixture;
  fixture.AddPatient(1, Patient());  // bedtime supplements when sick only
  // The sick cell is set to y, n and y again, so column 11 opens, closes and reopens. From F2,
  // seven Returns pass columns 1, 2, 3, 5, 7, 8 and 9, and the 3 then lands in column 11.
  const ProgramRun run = Entry(fixture, "\n<F4>y\n<F4>n\n<F4>y\n<F2>\n\n\n\n\n\n\n3\n<F10>");
  // The bedtime row (the only one with no glucose after the meal) with its supplement cell.
  const std::string shaded = "│          │░░░░│░░░░│░░░░│";
  const std::string open = "│          │░░░░│0   │░░░░│";
  EXPECT_NE(Row(run.WaitShowing(kGrid), 13).find(shaded), std::string::npos);
  const Wait& sick = run.WaitShowing(open);
  EXPECT_NE(Row(sick, 13).find(open), std::string::npos);
  // The search begins after the sick wait, because the shaded row was also on the screen before
  // the first "y".
  EXPECT_NE(Row(run.WaitShowing(shaded, sick), 13).find(shaded), std::string::npos);
  const DayRecord day = fixture.ReadDay(1, "1/1/86");
  EXPECT_EQ(day.sick, 'Y');
  EXPECT_EQ(day.insulin_taken[11], 3);  // reached forward once it was used
}

TEST(ZLogDay, F9RefusedInSimpleModeAndSavesInAdvancedMode) {
  FixtureDir fixture;
  fixture.AddPatient(1, Patient());
  // In Simple mode F9 only rings and the cell stays open. The run ends for lack of keys, with the
  // 120 still only in memory.
  const ProgramRun simple = Entry(fixture, "\n120\n<F9>");
  EXPECT_TRUE(simple.keys_ran_out);
  EXPECT_EQ(simple.waits.back().bells, 1);
  EXPECT_FALSE(fixture.ReadDay(1, "1/1/86").Saved());

  // F9 depends on the mode, which StartUp reads from the registry; it has to be saved to the
  // folder before the next run.
  fixture.registry().mode = 2;
  fixture.SaveRegistry();
  const ProgramRun advanced = Entry(fixture, "\n120\n<F9>");
  EXPECT_EQ(advanced.next, ProgramId::ZDOSER);
  EXPECT_NE(Row(advanced.WaitShowing(kGrid), 19).find("F9 - Suggestions"), std::string::npos);
  EXPECT_EQ(fixture.ReadDay(1, "1/1/86").glucose[1], 120);
}

TEST(ZLogDay, UnchangedDaySavedUnderTheRegimenNowInForce) {
  FixtureDir fixture;
  PatientSetup setup = Patient();
  setup.prescription.regimen = 3;
  fixture.AddPatient(1, setup);
  fixture.SetToday(1, "1/5/86");
  DayRecord stored = SavedDay("1/4/86", 2, Suggestions::kNeverComputed);
  stored.glucose[2] = 110;
  stored.glucose_flag = {{0, 1, 0, 1, 0, 0, 1, 0}};
  // Even columns get -100 and odd ones half their number, such as 1.5 in column 3, so that a
  // suggestion lost or moved by the save shows up.
  for (int c = 1; c <= 13; ++c) stored.insulin_suggested[c] = c % 2 == 0 ? -100 : c / 2.0;
  fixture.WriteDay(1, "1/4/86", stored);
  // "-" opens the day before today's date, January 4, and F10 saves it with no cell touched. Only
  // the regimen should change, from 2 to 3.
  Entry(fixture, "-\n<F10>");
  const DayRecord day = fixture.ReadDay(1, "1/4/86");
  EXPECT_EQ(day.regimen, 3);
  EXPECT_EQ(day.glucose_flag, stored.glucose_flag);
  EXPECT_EQ(day.insulin_suggested, stored.insulin_suggested);
  // Saving makes the saved day "Today's date" even when that moves the date back, here from the
  // 5th to the 4th.
  EXPECT_EQ(fixture.Calendar(1).today_day, 4);
}

TEST(ZLogDay, ChangedDoseResetsItsReasonOnly) {
  FixtureDir fixture;
  fixture.AddPatient(1, Patient());
  DayRecord stored = SavedDay("1/1/86", 1, Suggestions::kNeverComputed);
  stored.insulin_taken[1] = 10;
  stored.insulin_taken[3] = 20;
  stored.difference_reason[1] = 4;
  stored.difference_reason[3] = 2;
  stored.insulin_suggested[1] = 11;
  stored.glucose_flag[2] = 1;
  fixture.WriteDay(1, "1/1/86", stored);
  // Column 1 goes from 10 to 12, 100 to 120 in tenths, so its reason is reset. Column 3 gets 20
  // again, which is equal in tenths, so its reason stays.
  Entry(fixture, "\n<F2>12\n\n20\n<F10>");
  const DayRecord day = fixture.ReadDay(1, "1/1/86");
  EXPECT_EQ(day.insulin_taken[1], 12);
  EXPECT_EQ(day.difference_reason[1], 0);
  EXPECT_EQ(day.difference_reason[3], 2);  // typed again, the same value
  EXPECT_EQ(day.insulin_suggested[1], 11);
  EXPECT_EQ(day.glucose_flag[2], 1);
}

TEST(ZLogDay, DateMenuKeysAndTypedDates) {
  FixtureDir fixture;
  PatientSetup setup = Patient();
  setup.prescription.autoreturn = "Y";
  fixture.AddPatient(1, setup);
  const ProgramRun keyed = Entry(fixture, "x1/15/86\n");  // "x" beeps, "1" too, "/" ... until "D"
  EXPECT_EQ(keyed.NextWait(keyed.WaitShowing(kDateMenu)).bells, 1);
  // With one-key answers "d" needs no Return; the date after it is read as a line and does.
  const ProgramRun typed = Entry(fixture, "d1/15/86\n");
  EXPECT_NE(Row(typed.waits.back().screen, 1).find("Wednesday, January 15, 1986"), std::string::npos);
  EXPECT_NE(Row(typed.WaitShowing(kDateMenu), 7), "");

  fixture.SetToday(1, "4/30/86");
  // The window ends on April 30, so there is no next day to open. DateMenu rings and draws the
  // whole menu again instead of leaving.
  const ProgramRun past_end = Entry(fixture, "+");
  const Wait& refused = past_end.NextWait(past_end.WaitShowing(kDateMenu));
  EXPECT_EQ(refused.bells, 1);
  EXPECT_NE(refused.screen.find("Daily entry of insulin and glucose values for Ann Example"), std::string::npos);
  EXPECT_NE(refused.screen.find("Note:  run all reports and then UPDATE (under OTHER OPTIONS)"), std::string::npos);
  const ProgramRun main_menu = Entry(fixture, "0");
  EXPECT_EQ(main_menu.next, ProgramId::ZMENU);
  // Choosing "0" leaves before any day is opened or saved, so today's date is still the 30th.
  EXPECT_EQ(fixture.Calendar(1).today_day, 30);
}

// The computer clock inside the window: the date menu offers its day as "T" (the typed date's
// rows one lower), and "T" opens that day; on "Today's date" itself the menu is as ever.
TEST(ZLogDay, TheComputersDateInTheDateMenu) {
  FixtureDir fixture;
  fixture.AddPatient(1, Patient());
  const std::string offered = "        T      for the computer's date ( 01/15/86 )";
  {
    // The clock stays fixed only while this object is in scope, which is why these runs sit in
    // blocks of their own.
    const FixedClock clock({{1986, 1, 15}, 10, 15, 0});
    const ProgramRun typed = Entry(fixture, "t\n");
    const Wait& menu = typed.WaitShowing(kDateMenu);
    EXPECT_EQ(Row(menu, 7), offered);
    EXPECT_EQ(Row(menu, 8), "        0      for Main Menu [ note: will save 01/01/86 as `Today's date' ]");
    EXPECT_EQ(Row(menu, 13), "?");
    EXPECT_EQ(Row(menu, 14), "  MM/DD/YY");
    EXPECT_NE(Row(typed.NextWait(menu), 1).find("Wednesday, January 15, 1986"), std::string::npos);
    EXPECT_EQ(typed.bells, 0);
  }
  PatientSetup one_key = Patient();
  one_key.prescription.autoreturn = "Y";
  // A second patient with one-key answers, so that "T" alone opens the day; patient 1 above needs
  // the Return.
  fixture.AddPatient(2, one_key);
  const auto one_key_entry = [&](std::string_view keys) {
    return RunOneProgram(fixture, ProgramId::ZLOGDAY, keys, MenuHandOver(fixture, 2));
  };
  {
    const FixedClock clock({{1986, 2, 3}, 23, 59, 59});
    const ProgramRun keyed = one_key_entry("T");
    const Wait& menu = keyed.WaitShowing(kDateMenu);
    EXPECT_EQ(Row(menu, 7), "        T      for the computer's date ( 02/03/86 )");
    EXPECT_NE(Row(keyed.NextWait(menu), 1).find("Monday, February 3, 1986"), std::string::npos);
  }
  const ProgramRun usual = one_key_entry("T");  // the clock's own date lies far outside 1986
  {
    const FixedClock clock({{1986, 1, 1}, 8, 0, 0});
    const ProgramRun on_today = one_key_entry("T");
    // When the clock falls on today's date, the menu must match the one drawn with the clock
    // outside the window: no "T" row, and the other rows back in their usual places.
    EXPECT_EQ(on_today.WaitShowing(kDateMenu).screen, usual.WaitShowing(kDateMenu).screen);
    EXPECT_EQ(Row(on_today.WaitShowing(kDateMenu), 7), "        D      for other dates");
    EXPECT_EQ(on_today.bells, 1);  // "T" is no answer there
  }
}

TEST(ZLogDay, KetoneAlertFromTheOtherScreen) {
  FixtureDir fixture;
  fixture.AddPatient(1, Patient());
  DayRecord stored = SavedDay("1/1/86", 1, Suggestions::kNeverComputed);
  stored.glucose[4] = 260;  // before lunch: period 2
  fixture.WriteDay(1, "1/1/86", stored);
  // Return passes the first ketones cell and "m" goes into the second. Its period holds the 260,
  // above the limit of 250, so the alert comes and "x" closes it.
  const ProgramRun run = Entry(fixture, "\n<F6>\nm\nx");
  const Wait& alert = run.WaitShowing(kKetonesAlert);
  EXPECT_EQ(Row(alert, 21), kKetonesAlert);
  // Accept blanks the message rows after the alert and resets prompt_shown_, so both rows of the
  // ketones prompt are printed again.
  const Wait& question = run.NextWait(alert);
  EXPECT_EQ(Row(question, 21), "Enter urinary ketones:  / = not checked, N = none, T = trace, S = small");
  EXPECT_EQ(Row(question, 22), std::string(24, ' ') + "M = medium, L = large");
  EXPECT_EQ(fixture.ReadDay(1, "1/1/86").ketones[2], '0');  // nothing saved before F8, F9 or F10
}

TEST(ZLogDay, BasalRateColumnOfRegimen6) {
  FixtureDir fixture;
  PatientSetup setup = Patient();
  setup.prescription.regimen = 6;
  fixture.AddPatient(1, setup);
  DayRecord stored = SavedDay("1/1/86", 6, Suggestions::kNeverComputed);
  // Column 13 holds the basal rate. Regimens such as 1 and 3 have no cell for it on the grid.
  stored.insulin_taken[13] = 1.2;
  fixture.WriteDay(1, "1/1/86", stored);
  const ProgramRun run = Entry(fixture, "\n");
  EXPECT_EQ(CompareWithGolden("zlogday_grid_regimen6.txt", run.waits.back().screen), "");
}

TEST(ZLogDay, FromTheMainMenuToTheDoseSuggestions) {
  FixtureDir fixture;
  fixture.AddPatient(1, Patient());
  fixture.registry().mode = 2;
  fixture.SaveRegistry();
  // Goes through the whole suite and not just one program, so the patient chosen at the start must
  // reach ZLOGDAY by the hand-over and the saved day must reach the dose calculation.
  const ScriptedRun run = RunScript(fixture, "1\n\n120\n<F9>");
  EXPECT_TRUE(run.Showed("Daily entry of insulin and glucose values for Ann Example"));
  EXPECT_NE(run.LastScreen().find("Suggested insulin doses:"), std::string::npos);  // ZDOSER led to ZADVICE
  EXPECT_EQ(run.handover.patient_number, 1);
  EXPECT_EQ(fixture.ReadDay(1, "1/1/86").glucose[1], 120);
}

// A folder set to mmol/L: glucose cells show and take mmol/L, the cause questions name the
// limits in it (70-150 are 3.9-8.3), and the file keeps whole mg/dL.
void SetToMmol(FixtureDir& fixture) { fixture.SetGlucoseUnit("mmol"); }

TEST(ZLogDay, DayEnteredInMmol) {
  FixtureDir fixture;
  fixture.AddPatient(1, Patient());
  fixture.registry().mode = 2;
  fixture.SaveRegistry();
  SetToMmol(fixture);
  // The factor is about 18.02: 55.5 would come to 1000 mg/dL, beyond the three digits of a value,
  // and 7.85 has one decimal too many. 13.9 is stored as 250, below the call-doctor limit of 300,
  // so it gets a question but no alert.
  const ProgramRun run = Entry(fixture,
                               "\n"
                               "3.3\na"             // 59: below 3.9, activity
                               "7.8\n"              // 141
                               "13.9\nd"            // 250: above 8.3, diet
                               "55.4\n i"           // 998: the high alert, then insulin
                               "55.5\n7.85\n8.3\n"  // both refused with the bell; then 150, the limit itself
                               "2.7\n s"            // 49: the low alert (below 2.8), then stress
                               "13\n\n"             // no point: 13.0, no cause
                               "\n<F9>");           // bedtime not measured
  EXPECT_EQ(run.next, ProgramId::ZDOSER);
  EXPECT_EQ(run.bells, 11);  // 5 cause questions, 2 alerts of 2 bells, 2 refused values
  const std::string transcript = "The first cause question\n" + run.WaitShowing("(normal= 3.9 - 8.3)").screen +
                                 "The high glucose alert\n" + run.WaitShowing(kHighGlucoseAlert).screen +
                                 "The grid before F9\n" + run.waits.back().screen;
  EXPECT_EQ(CompareWithGolden("zlogday_grid_mmol.txt", transcript), "");
  const DayRecord day = fixture.ReadDay(1, "1/1/86");
  // Values are rounded to whole mg/dL: 7.8 x 18.02 = 140.56 is kept as 141, and 2.7 x 18.02 =
  // 48.65 as 49.
  EXPECT_EQ(day.glucose, (OneBased<int, 8>{{59, 141, 250, 998, 150, 49, 234, GLUCOSE_MISSING}}));
  // The keys a, d, i and s are stored as 1, 2, 3 and 4. The seventh value is out of range too, but
  // Return at its question leaves 0.
  EXPECT_EQ(day.glucose_cause, (OneBased<int, 8>{{1, 0, 2, 3, 0, 4, 0, 0}}));
}

// Return over values typed in mg/dL keeps them, although 149 shows as 8.3 (which is 150) and
// 999 as 55.5 (which cannot be typed).
TEST(ZLogDay, ReturnInMmolKeepsValuesTypedInMgdl) {
  FixtureDir fixture;
  fixture.AddPatient(1, Patient());
  DayRecord stored = SavedDay("1/1/86", 1, Suggestions::kNeverComputed);
  stored.glucose[1] = 149;
  stored.glucose[2] = 999;
  fixture.WriteDay(1, "1/1/86", stored);
  SetToMmol(fixture);
  // The first Return opens the day and the next two accept 149 and 999 unchanged. EditCell passes
  // the stored value along with the text, so an untouched cell is not converted back from its
  // rounded display.
  const ProgramRun run = Entry(fixture, "\n\n\n \n<F10>");  // the high alert and the cause question of 999
  EXPECT_NE(Row(run.WaitShowing(kGrid), 7).find("│8.3  │55.5N│"), std::string::npos);
  EXPECT_EQ(run.next, ProgramId::ZMENU);
  const DayRecord day = fixture.ReadDay(1, "1/1/86");
  EXPECT_EQ(day.glucose[1], 149);
  EXPECT_EQ(day.glucose[2], 999);
}

TEST(ZLogDay, MissingPrescriptionGivesAnOrderlyMessage) {
  FixtureDir fixture;
  fixture.AddPatient(1, Patient());
  // Without this file StartUp stops before the date menu and Run shows the problem; "x" closes it
  // and the program goes back to the Main Menu.
  std::filesystem::remove(fixture.root() / "PARAM1");
  const ProgramRun run = Entry(fixture, "x");
  EXPECT_EQ(run.next, ProgramId::ZMENU);
  EXPECT_NE(run.waits.back().screen.find("PARAM1"), std::string::npos);
}

}  // namespace
}  // namespace glucoplan::testing
