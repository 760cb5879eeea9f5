/*
 * Checks the explanation screens in two ways: by running the menu program on a fixture folder with
 * scripted keys, and by calling the explanation functions on windows of days built in memory. For
 * a scripted run the days are saved first, the calculation is run where its result matters, and
 * the test then follows the screens from wait to wait, checking text, bells and the program that
 * comes next. Whole screens are compared with golden files. The in-memory tests feed one history
 * to both the calculation and the explanation and require the same verdict from each.
 */
#include <utility>

#include <gtest/gtest.h>

#include "advice/hyper_explanation.h"
#include "advice_test_days.h"
#include "scripted_run.h"

namespace glucoplan::testing {
namespace {

// The choice travels in the hand-over and not in the keys, so the first key already answers the
// explanation menu. Each call is a new run, which lets one test make several runs on the same
// folder.
ProgramRun WhyMenu(FixtureDir& fixture, int choice, std::string_view keys) {
  return RunOneProgram(fixture, ProgramId::ZWHYMENU, keys, ChoiceHandOver(fixture, choice));
}

::testing::AssertionResult Has(const Wait& wait, std::string_view text) {
  if (wait.screen.find(text) != std::string::npos) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "no \"" << text << "\" in\n" << wait.screen;
}

// The explanation menu's question.
constexpr std::string_view kMenu = "Enter explanation option ( 1 - 4 ) or RETURN to end";

// The dose list: option 1 of the menu.
const Wait& DoseList(const ProgramRun& run) { return run.NextWait(run.WaitShowing(kMenu)); }

// In both runs the first key opens the dose list and the second picks an entry of it. The entry
// numbers depend on the choice: the dinner intermediate is entry 3 under choice 3 and entry 7
// under choice 4.
TEST(ZWhyMenu, DinnerIntermediateTodayAndTomorrow) {
  FixtureDir fixture;
  RegimenOneAtLunch(fixture);
  // Today's dinner intermediate (a night insulin) rests on yesterday's dose and today's change.
  const ProgramRun today = WhyMenu(fixture, 3, "1\n3\n");
  // The list is kept because the next screen is found from it: NextWait takes a wait of the same
  // run and gives the one that follows.
  const Wait& today_list = DoseList(today);
  EXPECT_EQ(CompareWithGolden("zwhymenu_dose_list_choice3.txt", today_list.screen), "");
  EXPECT_EQ(CompareWithGolden("zwhymenu_today_dinner_intermediate.txt", today.NextWait(today_list).screen), "");
  // Tomorrow's: its change is not known before tomorrow morning.
  const ProgramRun tomorrow = WhyMenu(fixture, 4, "1\n7\n");
  const Wait& tomorrow_list = DoseList(tomorrow);
  EXPECT_TRUE(Has(tomorrow_list,
                  " 7. before dinner    NPH = 0\n"
                  "                     ( assuming no a.m. hypo or hyperglycemia )\n"));
  EXPECT_EQ(CompareWithGolden("zwhymenu_tomorrow_dinner_intermediate.txt", tomorrow.NextWait(tomorrow_list).screen),
            "");
}

// The change is written into today's record by hand and no calculation is run, so the note must
// come from the saved doses and change alone. With 1.5 taken yesterday a reduction of 2 would give
// -0.5; cut to -1.5 it gives exactly 0.
TEST(ZWhyMenu, ClampedReductionIsNoted) {
  FixtureDir fixture;
  AddAdvicePatient(fixture, TypicalPrescription(), "01/10/86");
  DayRecord yesterday = SavedDay("01/09/86");
  yesterday.insulin_taken[9] = 1.5;
  fixture.WriteDay(1, "01/09/86", yesterday);
  DayRecord today = SavedDay("01/10/86");
  // This low value is what the screen explains: it belongs to the bedtime to breakfast period, the
  // one the dose in column 9 answers for.
  today.glucose[1] = 55;
  today.insulin_suggested[9] = -1.5;  // the reduction of 2 stopped at a dose of 0
  fixture.WriteDay(1, "01/10/86", today);
  const ProgramRun run = WhyMenu(fixture, 3, "1\n3\n");
  const std::string& screen = run.NextWait(DoseList(run)).screen;
  // The shown dose is yesterday's dose plus the saved change: 1.5 - 1.5 = 0.0.
  EXPECT_NE(screen.find("TODAY'S SUGGESTED DOSE                            0.0"), std::string::npos);
  EXPECT_NE(screen.find("The suggested reduction is due to hypo glycemia during the\n"
                        "bedtime to breakfast period.\n\n"
                        "Note that the adjustment for hypoglycemia was changed from -2 to -1.5\n"
                        "so the suggested dose would not be negative\n"),
            std::string::npos)
      << screen;
  EXPECT_NE(screen.find("1 = how the computer determined that there WAS hypo glycemia"), std::string::npos);
}

// One run looks at two supplements: the lunch one, whose change was held back, and the breakfast
// one, which follows the table unchanged. Both units run on the same stored mg/dL values, so only
// the wording and the table limits may differ.
TEST(ZWhyMenu, SupplementExplanations) {
  struct Case {
    bool mmol;
    const char* golden;
    std::string breakfast_row;  // the row of the before-breakfast glucose 120, units at column 33
  };
  // The padding keeps the units in one column whatever the width of the range: "* 71 to 150" has
  // 11 characters and takes 22 blanks, "* 3.9 to 8.3" has 12 and takes 21, so the 0 follows 33
  // characters in both.
  const Case kCases[] = {
      {false, "zwhymenu_protected_supplement.txt", "* 71 to 150" + std::string(22, ' ') + "0\n"},
      {true, "zwhymenu_protected_supplement_mmol.txt", "* 3.9 to 8.3" + std::string(21, ' ') + "0\n"}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.golden);
    FixtureDir fixture;
    AddAdvicePatient(fixture, TypicalPrescription(), "01/10/86");
    if (c.mmol) fixture.SetGlucoseUnit("mmol");
    fixture.WriteDay(1, "01/09/86", SavedDay("01/09/86"));
    DayRecord today = SavedDay("01/10/86");
    today.glucose[2] = 120;
    // This low before-lunch glucose calls for the reduction in the lunch supplement; the 120 above
    // falls in the breakfast table's 71 to 150 row, whose change is 0.
    today.glucose[4] = 60;
    today.insulin_suggested[5] = 0;  // the table's -1 stopped at a total REGULAR of 0
    fixture.WriteDay(1, "01/10/86", today);
    // Entries of choice 1: breakfast routine, supplement, NPH; lunch supplement ...
    const ProgramRun run = WhyMenu(fixture, 1, "1\n4\nx2\n");
    const Wait& explained = run.NextWait(DoseList(run));
    EXPECT_EQ(CompareWithGolden(c.golden, explained.screen), "");
    // The x has no RETURN after it in the keys, yet it makes a wait of its own: it is refused at
    // once, and the 2 that follows is read as a new answer. Leaving this wait out would shift the
    // later ones by one.
    const Wait& refused = run.NextWait(explained);  // "x"
    EXPECT_TRUE(Has(refused, "( 1 - 7, 0 = none )"));
    const Wait& breakfast = run.NextWait(refused);
    EXPECT_FALSE(Has(breakfast, "The supplement was changed"));  // before breakfast: as in the table
    EXPECT_TRUE(Has(breakfast, c.breakfast_row));
  }
}

// A suggested dose is yesterday's dose plus a change, so without yesterday's record the sum has no
// known value. The screens must say so and must not take the missing dose as 0, which would look
// like real advice.
TEST(ZWhyMenu, YesterdayMissing) {
  FixtureDir fixture;
  AddAdvicePatient(fixture, TypicalPrescription(), "01/01/86");
  DayRecord today = SavedDay("01/01/86");
  today.glucose[1] = 55;
  today.insulin_suggested[9] = 0;  // no dose yesterday to reduce
  fixture.WriteDay(1, "01/01/86", today);
  const ProgramRun run = WhyMenu(fixture, 1, "1\n1\n");
  const Wait& list = DoseList(run);
  // Routine doses are listed even though they are unknown, so the entry numbers stay usable: entry
  // 1 is opened below.
  EXPECT_TRUE(Has(list, " 1. before breakfast Routine REGULAR = ? - no insulin dose entered yesterday\n"));
  EXPECT_TRUE(Has(list, " 3. before breakfast NPH = ? - no insulin dose entered yesterday\n"));
  const std::string& screen = run.NextWait(list).screen;
  EXPECT_NE(screen.find("YESTERDAY'S actual dose:                          ( don't know )\n"), std::string::npos);
  EXPECT_NE(screen.find("TODAY'S SUGGESTED DOSE                            ( don't know )\n"), std::string::npos);
}

// Two low glucoses fall in one period, 55 without a cause and 60 with one. The cause given for the
// second must cancel the reduction that the first would bring, and the explanation must show where
// the cause came from.
TEST(ZWhyMenu, HypoglycemiaCauseFromAnotherSign) {
  for (const auto& [unit, golden] : {std::pair{GlucoseUnit::kMgPerDl, "zwhymenu_hypoglycemia.txt"},
                                     std::pair{GlucoseUnit::kMmolPerL, "zwhymenu_hypoglycemia_mmol.txt"}}) {
    SCOPED_TRACE(golden);
    FixtureDir fixture;
    AddAdvicePatient(fixture, TypicalPrescription(), "01/10/86");
    if (unit == GlucoseUnit::kMmolPerL) fixture.SetGlucoseUnit("mmol");
    DayRecord yesterday = SavedDay("01/09/86");
    yesterday.insulin_taken[9] = 8;
    fixture.WriteDay(1, "01/09/86", yesterday);
    DayRecord today = SavedDay("01/10/86");
    today.glucose[1] = 55;
    today.glucose[2] = 60;
    today.glucose_cause[2] = 2;  // diet, entered for the before-breakfast glucose
    fixture.WriteDay(1, "01/10/86", today);
    // The calculation works on the saved days, so both must be written before it. It gets the unit
    // as an argument, apart from the folder's setting, and the two have to agree or the
    // explanation would describe another calculation.
    ComputeYesterdayAndToday(fixture, 1, unit);
    // This stops the test if the starting point is wrong, since a golden mismatch further on would
    // then say nothing about the explanation.
    ASSERT_EQ(fixture.ReadDay(1, "01/10/86").insulin_suggested[9], 0);  // the cause cancelled the reduction
    const ProgramRun run = WhyMenu(fixture, 3, "1\n3\n1\nq\ny\n");
    // The keys and waits match one to one: 1 gives the list, 3 the explanation, 1 the topic, q a
    // refusal and y the details. The refused wait is left out of the golden text and checked by
    // its bell only.
    const Wait& topic = run.NextWait(run.NextWait(DoseList(run)));
    const Wait& refused = run.NextWait(topic);
    EXPECT_EQ(refused.bells, 1);  // "q"
    EXPECT_EQ(CompareWithGolden(golden, JoinedScreens(run, {&topic, &run.NextWait(refused)})), "");
  }
}

// Regimen 1, before-lunch glucoses high on 1/8, 1/9 and 1/10 (1/7 in range), routine doses
// unchanged since 1/4: today's calculation increases the breakfast REGULAR, yesterday's did not.
void HighBeforeLunch(FixtureDir& fixture, GlucoseUnit unit = GlucoseUnit::kMgPerDl) {
  AddAdvicePatient(fixture, TypicalPrescription(), "01/10/86");
  if (unit == GlucoseUnit::kMmolPerL) fixture.SetGlucoseUnit("mmol");
  // The window starts at 1/4 so that several days with unchanged doses lie before the high ones; a
  // recent change of dose would by itself prevent an increase.
  for (int d = 4; d <= 10; ++d) {
    // The fixed "0" suits one-digit days only: day 10 would come out as "01/010/86", which is why
    // that date is spelt out wherever it is used.
    const std::string date = "01/0" + std::to_string(d) + "/86";
    DayRecord day = SavedDay(d == 10 ? "01/10/86" : date);
    day.insulin_taken[1] = 10;
    day.insulin_taken[3] = 20;
    // Today is a day in progress: it has its breakfast doses and glucoses 1 to 4, while the
    // earlier days are complete.
    if (d < 10) {
      day.insulin_taken[7] = 6;
      day.insulin_taken[9] = 8;
    }
    for (int t = 1; t <= (d == 10 ? 4 : 8); ++t) day.glucose[t] = 120;
    // This must follow the loop, which has just put 120 here. Days 8, 9 and 10 get 198, 199 and
    // 200, above the limit of 150, and days 4 to 7 get 140, below it.
    day.glucose[4] = d >= 8 ? 190 + d : 140;
    fixture.WriteDay(1, d == 10 ? "01/10/86" : date, day);
  }
  ComputeYesterdayAndToday(fixture, 1, unit);
}

// Today's breakfast dose is already taken, so an increase found today shows in tomorrow's, which
// is why this run uses choice 5.
TEST(ZWhyMenu, HyperglycemiaIncreaseAndItsPages) {
  for (const auto& [unit, golden] : {std::pair{GlucoseUnit::kMgPerDl, "zwhymenu_hyperglycemia_increase.txt"},
                                     std::pair{GlucoseUnit::kMmolPerL, "zwhymenu_hyperglycemia_increase_mmol.txt"}}) {
    SCOPED_TRACE(golden);
    FixtureDir fixture;
    HighBeforeLunch(fixture, unit);
    ASSERT_EQ(fixture.ReadDay(1, "01/10/86").insulin_suggested[1], 1);
    // Tomorrow's breakfast REGULAR (entry 1 of choice 5), topic 2, details; at the first pause 7
    // is refused and 0 starts again; then through the pages.
    const ProgramRun run = WhyMenu(fixture, 5, "1\n1\n2\ny\n7\n0\n\n\n\n\n");
    // Each wait is named in the order of the keys. After the 0 come four bare RETURNs, leading
    // from the first page through pages 2, 3 and 4 to the last wait.
    const Wait& explained = run.NextWait(DoseList(run));
    const Wait& topic = run.NextWait(explained);
    const Wait& first_pause = run.NextWait(topic);
    const Wait& seven = run.NextWait(first_pause);
    EXPECT_EQ(seven.bells, 1);
    const Wait& again = run.NextWait(seven);
    const Wait& page2 = run.NextWait(again);
    const Wait& page3 = run.NextWait(page2);
    const Wait& page4 = run.NextWait(page3);
    const Wait& last = run.NextWait(page4);
    // The wait after the refused 7 is not part of the golden text; its bell was checked above.
    EXPECT_EQ(CompareWithGolden(golden, JoinedScreens(run, {&explained, &topic, &first_pause, &again, &page2, &page3,
                                                            &page4, &last})),
              "");
    EXPECT_TRUE(Has(last, "2 = how the computer determined that there WAS hyperglycemia"));
  }
}

// Yesterday's change looked at 1/9, 1/8 and 1/7 with before-lunch values of 199, 198 and 140. One
// value not above 150 is enough to stop the increase, although the same rule is met a day later.
TEST(ZWhyMenu, HyperglycemiaNotMetYesterday) {
  FixtureDir fixture;
  HighBeforeLunch(fixture);
  // Today's breakfast REGULAR rests on yesterday's change, which had the in-range 1/7 to face.
  const ProgramRun run = WhyMenu(fixture, 1, "1\n1\n2\n");
  const std::string& screen = run.NextWait(run.NextWait(DoseList(run))).screen;
  EXPECT_NE(screen.find("TODAY'S before breakfast REGULAR insulin was NOT increased due to\n"
                        "hyperglycemia because ALL of conditions 1-6 below were NOT met.\n"),
            std::string::npos)
      << screen;
  // The sign in front tells whether a condition was met. Condition 1 looks at 199 alone and is
  // met, condition 3 fails on the 140, and condition 5 holds because the doses have not changed
  // since 1/4.
  EXPECT_NE(screen.find("+ 1. YESTERDAY'S before lunch glucose MUST be above 150.\n"), std::string::npos);
  EXPECT_NE(screen.find("- 3. ALL before lunch glucoses checked MUST be above 150"), std::string::npos);
  EXPECT_NE(screen.find("+ 5. At least 3 days between changes"), std::string::npos);
  EXPECT_NE(screen.find("Data is checked from YESTERDAY and 2 prior days.\n"), std::string::npos);
}

// The flags are set by hand and no calculation is run, so the screen has to find a reason for each
// flagged glucose from the values, the limits and the rules.
TEST(ZWhyMenu, GlucosesToCheckReasons) {
  for (const auto& [mmol, golden] :
       {std::pair{false, "zwhymenu_glucoses_to_check.txt"}, std::pair{true, "zwhymenu_glucoses_to_check_mmol.txt"}}) {
    SCOPED_TRACE(golden);
    FixtureDir fixture;
    Prescription rx = TypicalPrescription();
    // The limit is moved away from the usual 150 so that it differs from the other limits; the 250
    // saved below is above it.
    rx.glucose_upper[4] = 180;
    AddAdvicePatient(fixture, rx, "01/10/86");
    if (mmol) fixture.SetGlucoseUnit("mmol");
    DayRecord today = SavedDay("01/10/86");
    today.glucose[1] = 60;
    today.glucose[4] = 250;
    today.glucose[5] = 260;  // high after lunch: no reason of its own
    for (int t : {1, 3, 4, 5}) today.glucose_flag[t] = 1;
    fixture.WriteDay(1, "01/10/86", today);
    const ProgramRun run = WhyMenu(fixture, 1, "2\n");
    EXPECT_EQ(CompareWithGolden(golden, run.NextWait(run.WaitShowing(kMenu)).screen), "");
  }
}

// A refused option must leave the menu waiting, so four wrong answers can be given in one run
// before 3 leaves it. An empty answer and 0 end the menu alike.
TEST(ZWhyMenu, MenuChoices) {
  FixtureDir fixture;
  RegimenOneAtLunch(fixture);
  const ProgramRun refused = WhyMenu(fixture, 1, "5\n1.5\n-1\nx\n3\n");
  // A pointer is used because it is moved on to the next wait in the loop, which a reference could
  // not do.
  const Wait* answered = &refused.WaitShowing(kMenu);
  for (std::string_view option : {"5", "1.5", "-1", "x"}) {
    answered = &refused.NextWait(*answered);
    EXPECT_EQ(answered->bells, 1) << option;
  }
  EXPECT_EQ(refused.next, ProgramId::ZDIFFS);
  EXPECT_EQ(WhyMenu(fixture, 1, "\n").next, ProgramId::ZMENU);
  EXPECT_EQ(WhyMenu(fixture, 1, "0\n").next, ProgramId::ZMENU);
  EXPECT_EQ(WhyMenu(fixture, 1, "4\n").next, ProgramId::ZADVICE);
  // The dose list refuses an entry past the last one and comes back from an explanation.
  const ProgramRun list = WhyMenu(fixture, 1, "1\n9\n0\n0\n");
  EXPECT_EQ(list.NextWait(DoseList(list)).bells, 1);  // 9
  EXPECT_EQ(list.next, ProgramId::ZMENU);
}

// Slot 0 is the day after the given date, slot 1 the date itself, and slot k lies k - 1 days
// before it. From 1/31 slot 8 is therefore 7 days back, Jan 24, and slot 0 crosses into February.
TEST(DayLabels, AcrossMonthEnds) {
  ExplanationWindow leap;
  LabelSlots(leap, *ParseDate("3/1/84"));
  EXPECT_EQ(leap.label[0], "Mar 2");
  EXPECT_EQ(leap.label[1], "Mar 1");
  EXPECT_EQ(leap.label[2], "Feb 29");
  EXPECT_EQ(leap.label[3], "Feb 28");
  ExplanationWindow january;
  LabelSlots(january, *ParseDate("1/31/86"));
  EXPECT_EQ(january.label[0], "Feb 1");
  EXPECT_EQ(january.label[8], "Jan 24");
}

// A window of days with the regimen 1 doses of HighBeforeLunch and glucoses in range.
HistoryWindow QuietWeek() {
  HistoryWindow window;
  // Slot 1 is the newest day and higher slots are older. Slot 0 is not filled. The records share
  // one date, so the tests tell the days apart by slot.
  for (int k = 1; k <= kWindowDays; ++k) {
    DayRecord day = SavedDay("01/10/86");
    day.insulin_taken[1] = 10;
    day.insulin_taken[3] = 20;
    day.insulin_taken[7] = 6;
    day.insulin_taken[9] = 8;
    for (int t = 1; t <= 8; ++t) day.glucose[t] = 120;
    window.slot[k] = day;
  }
  return window;
}

// The rule's number of days includes today, so 3 days read as today and 2 prior days, 2 days take
// the singular, and 1 day has no second part.
TEST(HyperExplanation, DataCheckedWording) {
  struct Case {
    double days;
    const char* line;
  };
  const Case kCases[] = {{1, "Data is checked from TODAY."},
                         {2, "Data is checked from TODAY and 1 prior day."},
                         {3, "Data is checked from TODAY and 2 prior days."}};
  for (const Case& c : kCases) {
    Prescription rx = TypicalPrescription();
    rx.hyper_rule[2].hyper_days = c.days;
    ExplanationWindow window;
    // One filled day is enough, because the wording follows the number of days in the rule and not
    // the days present.
    window.slot[1] = QuietWeek().slot[1];
    const ExplanationData data = MakeExplanationData(window, rx, "heading");
    const auto lines = HyperglycemiaLines(data, {1, 1});
    // Using at() makes a list that is too short throw, which fails the test and does not read past
    // the end.
    EXPECT_EQ(lines.at(6), c.line);
  }
}

// The six conditions shown for the responsible insulin are all met exactly when the
// calculation increased it: the explanation and the calculation never disagree.
TEST(HyperExplanation, AllConditionsMetExactlyWhenTheCalculationIncreased) {
  struct Case {
    const char* what;
    // A plain function pointer will do because the lambdas capture nothing; each changes only the
    // window and prescription it is given.
    void (*change)(HistoryWindow&, Prescription&);
    int column;  // the dose explained (today's change, slot 1)
    bool increased;
  };
  const Case kCases[] = {
      {"high before lunch three days",
       [](HistoryWindow& w, Prescription&) {
         for (int k = 1; k <= 3; ++k) w.slot[k].glucose[4] = 200;
       },
       1, true},
      {"a day without data among them",
       [](HistoryWindow& w, Prescription&) {
         for (int k = 1; k <= 3; ++k) w.slot[k].glucose[4] = 200;
         // The order matters: the loop has just set a high glucose on this day, and the empty
         // record must replace it.
         w.slot[3] = EmptyWindowSlot();
       },
       1, false},
      {"too soon after a change",
       [](HistoryWindow& w, Prescription&) {
         for (int k = 1; k <= 3; ++k) w.slot[k].glucose[4] = 200;
         // Column 7 is not the dose explained. It goes from 6 to 7 and back to 6 the day after, so
         // the latest change is too near, and a change in another insulin counts as well.
         w.slot[4].insulin_taken[7] = 7;
       },
       1, false},
      {"a reaction in the period",
       [](HistoryWindow& w, Prescription&) {
         for (int k = 1; k <= 3; ++k) w.slot[k].glucose[4] = 200;
         w.slot[2].reaction[2] = 1;
       },
       1, false},
      {"after-breakfast glucoses never measured",
       [](HistoryWindow& w, Prescription&) {
         for (int k = 1; k <= 3; ++k) {
           w.slot[k].glucose[4] = 200;
           w.slot[k].glucose[3] = GLUCOSE_MISSING;
         }
       },
       1, false},
      {"the night increased first",
       [](HistoryWindow& w, Prescription&) {
         // High glucoses before breakfast as well point to the night insulin, which is dealt with
         // first, so column 1 stays as it is. The next case has the same readings and asks about
         // column 9.
         for (int k = 1; k <= 3; ++k) w.slot[k].glucose[4] = w.slot[k].glucose[2] = 200;
       },
       1, false},
      {"the night itself",
       [](HistoryWindow& w, Prescription&) {
         for (int k = 1; k <= 3; ++k) w.slot[k].glucose[4] = w.slot[k].glucose[2] = 200;
       },
       9, true},
      {"a low glucose elsewhere reduces",
       [](HistoryWindow& w, Prescription&) {
         for (int k = 1; k <= 3; ++k) w.slot[k].glucose[4] = 200;
         w.slot[1].glucose[7] = 50;
       },
       1, false},
      {"a high glucose with a preventable cause",
       [](HistoryWindow& w, Prescription&) {
         for (int k = 1; k <= 3; ++k) w.slot[k].glucose[4] = 200;
         w.slot[2].glucose_cause[4] = 2;
       },
       1, false},
  };
  // The expected result is a parameter and not read from the case, because the last case below has
  // a different answer in each unit.
  const auto check = [](const Case& c, GlucoseUnit unit, bool increased) {
    SCOPED_TRACE(std::string(c.what) + " in " + std::string(UnitName(unit)));
    HistoryWindow history = QuietWeek();
    Prescription rx = TypicalPrescription();
    c.change(history, rx);
    ComputeOptions options;
    options.unit = unit;
    const DayComputation computed = ComputeDay(history, rx, options);
    ExplanationWindow window;
    // Slot 1 must come from the computed day, which carries the suggested changes; the older days
    // are taken from the history as they were given to the calculation.
    window.slot[1] = computed.day;
    for (int k = 2; k <= kWindowDays; ++k) window.slot[static_cast<std::size_t>(k)] = history.slot[k];
    const ExplanationData data = MakeExplanationData(window, rx, "heading", unit);
    // A night insulin's change is today's for today's dose, any other's for tomorrow's.
    const ExplainedDose dose{c.column, data.affected[c.column] == 2 ? 2 : 1};
    const HyperEvaluation eval = EvaluateHyperglycemia(data, dose);
    bool all_met = true;
    // The conditions are numbered from 1 as on the screen, so element 0 is passed over.
    for (int n = 1; n <= 6; ++n) all_met = all_met && eval.met[static_cast<std::size_t>(n)];
    // Three results are compared with the expected one: the change the calculation made, the six
    // conditions taken together, and the explanation's own verdict. An error in one of them cannot
    // hide behind the others.
    EXPECT_EQ(computed.day.insulin_suggested[c.column] > 0, increased);
    EXPECT_EQ(all_met, increased);
    EXPECT_EQ(eval.increased, increased);
  };
  for (const Case& c : kCases) {
    check(c, GlucoseUnit::kMgPerDl, c.increased);
    check(c, GlucoseUnit::kMmolPerL, c.increased);
  }
  // 152 is above 151 in mg/dL; in mmol/L both are shown as 8.4, and neither the calculation nor
  // the explanation finds it above.
  const Case shown_equal = {"before lunch 8.4 against an upper limit of 8.4",
                            [](HistoryWindow& w, Prescription& rx) {
                              // Divided by about 18, 151 gives 8.39 and 152 gives 8.44, and both
                              // round to 8.4.
                              rx.glucose_upper[4] = 151;
                              for (int k = 1; k <= 3; ++k) w.slot[k].glucose[4] = 152;
                            },
                            1, true};
  check(shown_equal, GlucoseUnit::kMgPerDl, true);
  check(shown_equal, GlucoseUnit::kMmolPerL, false);
}

}  // namespace
}  // namespace glucoplan::testing
