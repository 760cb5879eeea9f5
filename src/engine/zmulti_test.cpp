/*
 * Runs ZMULTI with scripted keys over a small patient file and checks the printed report, the
 * screens, the date dialogue and the suggestions written back. The key strings follow the
 * program's own order: beginning date, ending date, output choice, then single keys for the
 * pauses. When the keys run out, the last recorded wait is the question left open, which is how
 * the tests tell where the program went next. Stored days start with suggestions marked as never
 * computed, so days the run did not reach can be told from days computed as 0.
 */
#include <filesystem>
#include <utility>

#include <gtest/gtest.h>

#include "advice_test_days.h"
#include "scripted_run.h"

namespace glucoplan::testing {
namespace {

constexpr int M = GLUCOSE_MISSING;

// Regimen 1 doses and glucoses in range.
DayRecord SteadyDay(std::string_view date_text) {
  // With every glucose at 120 and no reactions, computing such a day gives 0 in all 13 columns, so
  // any other suggestion in these tests comes from what a test changed.
  DayRecord day = SavedDay(date_text, 1, Suggestions::kNeverComputed);
  day.glucose.fill(120);
  day.insulin_taken[1] = 10;
  day.insulin_taken[3] = 20;
  day.insulin_taken[7] = 8;
  day.insulin_taken[9] = 12;
  return day;
}

// Regimen 1, bedtime supplements only when sick.
PatientSetup MultiPatient() { return TypicalPatient("Mary Multiday"); }

// Four days reported from 01/06/86: two of regimen 1, one of regimen 6, a blank day, and a
// regimen 6 day after it; the day before the range is computed too.
void WriteReportWeek(FixtureDir& fixture) {
  // Not part of the printed range, but the suggestions for 01/06/86 build on it.
  fixture.WriteDay(1, "01/05/86", SteadyDay("01/05/86"));

  DayRecord first = SteadyDay("01/06/86");
  // Mixes low, high, missing and normal readings in one day, so the report has to show each kind
  // of cell. The causes set below belong to the 45 and the 250.
  first.glucose = {{45, 180, M, 100, 100, 60, 250, 220}};
  first.glucose_cause[1] = 2;  // diet
  first.glucose_cause[7] = 5;  // other
  first.insulin_taken[2] = 2;
  first.insulin_taken[4] = 1.5;  // outside the regimen, shown since it is not 0
  first.reaction[3] = 1;
  first.reaction_cause[3] = 1;
  fixture.WriteDay(1, "01/06/86", first);

  // Switches to regimen 6 in the middle of the range, so the report must take its layout from each
  // day and not once for all.
  DayRecord pump = SavedDay("01/07/86", 6, Suggestions::kNeverComputed);
  pump.sick = 'Y';
  pump.glucose = {{110, 130, 140, M, 120, 130, 140, 160}};
  pump.insulin_taken[1] = 4;
  pump.insulin_taken[2] = 1;
  pump.insulin_taken[4] = 3;
  pump.insulin_taken[7] = 5;
  pump.insulin_taken[13] = .8;
  pump.reaction[3] = 2;  // reduces the lunch REGULAR (column 4) for the next day
  fixture.WriteDay(1, "01/07/86", pump);

  // 01/08/86 stays blank (regimen 0).

  DayRecord after_blank = SavedDay("01/09/86", 6, Suggestions::kNeverComputed);
  // The 50 at time 4 asks for a lunch reduction, column 5, while the blank day before offers no
  // dose to reduce.
  after_blank.glucose = {{M, 120, M, 50, M, 120, M, M}};
  after_blank.insulin_taken[1] = 4;
  after_blank.insulin_taken[13] = .9;
  fixture.WriteDay(1, "01/09/86", after_blank);
  fixture.SetToday(1, "01/09/86");
}

TEST(ZMulti, PrintedReportOfRegimens1And6) {
  // The same days in mmol/L: the glucose cells take 4 characters before the cause letter.
  for (const auto& [mmol, golden] :
       {std::pair{false, "zmulti_printed_report.txt"}, std::pair{true, "zmulti_printed_report_mmol.txt"}}) {
    SCOPED_TRACE(golden);
    // Each pass needs its own directory, because a run writes suggestions into the day file and
    // the second pass also changes the unit.
    FixtureDir fixture;
    fixture.AddPatient(1, MultiPatient());
    WriteReportWeek(fixture);
    if (mmol) fixture.SetGlucoseUnit("mmol");

    // The 2 chooses the printer. The first k answers the request to turn it on, the second the
    // message at the end of printing.
    const ProgramRun run = RunOneProgram(fixture, ProgramId::ZMULTI, "1/6/86\n1/9/86\n2\nkk", MenuHandOver(fixture, 1));
    ASSERT_EQ(run.printouts.size(), 1u);
    EXPECT_EQ(CompareWithGolden(golden, run.printouts[0]), "");
    const Wait& again = run.NextWait(run.WaitShowing("End of printing"));
    // The same element, not just an equal one: the date question is the very last wait, so the
    // program neither ended nor asked anything between.
    EXPECT_EQ(&again, &run.waits.back());
    EXPECT_NE(again.screen.find("Enter beginning date in MM/DD/YY format"), std::string::npos);

    // The blank day is neither computed nor written; the day after it protects its supplement
    // with no previous suggestion (0), not with the day before the blank day's -2 for column 4.
    EXPECT_EQ(fixture.ReadDay(1, "01/08/86"), DayRecord::Blank());
    const DayRecord after_blank = fixture.ReadDay(1, "01/09/86");
    EXPECT_EQ(after_blank.insulin_suggested[5], 0);
    EXPECT_EQ(fixture.ReadDay(1, "01/07/86").insulin_suggested[4], -2);
    // The day before the range is computed and stored, though not printed.
    EXPECT_EQ(fixture.ReadDay(1, "01/05/86").insulin_suggested, (Filled<double, 13>(0)));
    EXPECT_EQ(run.printouts[0].find("January 5"), std::string::npos);
  }
}

// Each case stops in the middle of the dialogue and looks at the question left open. A bell there
// means that the last answer was refused; no bell means it was accepted.
TEST(ZMulti, DateDialogue) {
  struct Case {
    const char* name;
    const char* keys;
    const char* last_screen_has;
    int last_bells;
  };
  // The file's valid days run from 01/01/86 to 04/30/86, which is why 12/31/85 and 5/1/86 fall
  // outside. 4294967297 is 2 to the 32nd plus 1: cut down to 32 bits it would become 1 and be
  // taken for the screen.
  const Case cases[] = {
      {"defaults: the file's first day (a month back is before it) to today", "\n\n",
       "Calculating suggested insulin doses for 9 days", 0},
      {"an ending date 31 days after the beginning: 32 days", "1/1/86\n2/1/86\n",
       "Calculating suggested insulin doses for 32 days", 0},
      {"32 days after the beginning: the beginning date again", "1/1/86\n2/2/86\n", "Enter beginning date", 1},
      {"an ending date before the beginning: the beginning date again", "1/5/86\n1/4/86\n", "Enter beginning date", 1},
      {"an ending date outside the file: the ending date again", "1/5/86\n5/1/86\n",
       "Beginning date is 01/05/86; ending date must be within 31 days", 1},
      {"a beginning date outside the file", "12/31/85\n", "Enter beginning date", 1},
      {"a beginning date that is no date", "1-5-86\n", "Enter beginning date", 1},
      {"3 at the output question: the dates again", "\n\n3\n", "Enter beginning date", 0},
      {"an output choice that is not offered", "\n\n4\n", "Printing:  1 = screen, 2 = printer", 1},
      {"an output choice beyond any whole number the program keeps", "\n\n4294967297\n",
       "Printing:  1 = screen, 2 = printer", 1},
      {"an output choice that is not whole", "\n\n1.5\n", "Printing:  1 = screen, 2 = printer", 1},
  };
  // One fixture can serve all the cases, since none of them gets as far as computing or writing a
  // day.
  FixtureDir fixture;
  fixture.AddPatient(1, MultiPatient());
  fixture.SetToday(1, "01/09/86");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ProgramRun run = RunOneProgram(fixture, ProgramId::ZMULTI, c.keys, MenuHandOver(fixture, 1));
    // Without this the last wait might not be an open question, and the checks below would say
    // nothing about the dialogue.
    ASSERT_TRUE(run.keys_ran_out);
    EXPECT_NE(run.waits.back().screen.find(c.last_screen_has), std::string::npos) << run.waits.back().screen;
    EXPECT_EQ(run.waits.back().bells, c.last_bells);
  }

  const ProgramRun ended = RunOneProgram(fixture, ProgramId::ZMULTI, "0\n", MenuHandOver(fixture, 1));
  EXPECT_EQ(ended.next, ProgramId::ZMENU);
  // The whole screen is compared: five rows of text and 20 empty ones. The offered date is the
  // file's first day, because a month before 01/09/86 lies outside the file.
  EXPECT_EQ(ended.WaitShowing("Suggestion report").screen,
            "Mary Multiday\n"
            "Suggestion report\n"
            "Valid days = 01/01/86 to 04/30/86\n"
            "Enter beginning date in MM/DD/YY format ( Return = 01/01/86, 0 = end )\n"
            "?\n" +
                std::string(20, '\n'));
}

TEST(ZMulti, ZeroAtADayPromptEndsTheReport) {
  FixtureDir fixture;
  fixture.AddPatient(1, MultiPatient());
  WriteReportWeek(fixture);

  // The 1 chooses the screen, k leaves the key page, and 0 answers the prompt after the first day.
  const ProgramRun run = RunOneProgram(fixture, ProgramId::ZMULTI, "1/6/86\n1/9/86\n1\nk0\n", MenuHandOver(fixture, 1));
  const Wait& key = run.WaitShowing("KEY TO CODES");
  EXPECT_NE(key.screen.find("-----\n\nPress any key to continue\n"), std::string::npos);
  const Wait& day = run.NextWait(key);
  EXPECT_NE(day.screen.find("January 6, 1986 ( Monday )"), std::string::npos);
  // The line shows the sum and its parts: routine 8 and supplement -1 give 7 units. The supplement
  // comes from the 60 at time 6 and is the -1 checked in column 8 below.
  EXPECT_NE(day.screen.find("before dinner    REGULAR 7      ( Routine 8 plus Supplement -1 )\n"
                            "                 NPH                  12\n" +
                            std::string(79, '-') +
                            "\n"
                            "Press RETURN to continue or 0 to end  ?"),
            std::string::npos);
  const Wait& again = run.NextWait(day);  // 0 ends the report
  EXPECT_EQ(&again, &run.waits.back());
  EXPECT_NE(again.screen.find("Enter beginning date"), std::string::npos);
  EXPECT_TRUE(run.printouts.empty());

  // The days printed keep their new suggestions; later days are neither computed nor written.
  EXPECT_EQ(fixture.ReadDay(1, "01/05/86").insulin_suggested[8], 0);
  EXPECT_EQ(fixture.ReadDay(1, "01/06/86").insulin_suggested[8], -1);
  // The 0 is read before the loop moves on, so 01/07/86 still holds the marker for never computed.
  EXPECT_EQ(fixture.ReadDay(1, "01/07/86").insulin_suggested, (Filled<double, 13>(kSuggestionNeverComputed)));
  EXPECT_EQ(fixture.ReadDay(1, "01/09/86").insulin_suggested, (Filled<double, 13>(kSuggestionNeverComputed)));
}

TEST(ZMulti, PrinterPagesAndOneJobPerReport) {
  FixtureDir fixture;
  fixture.AddPatient(1, MultiPatient());
  // Day 9 is there only as the day before the range; the reported days are 10 to 14.
  for (int day = 9; day <= 14; ++day) {
    const std::string date = "01/" + std::to_string(day) + "/86";
    fixture.WriteDay(1, date, SteadyDay(date));
  }
  fixture.SetToday(1, "01/14/86");

  // Two reports in one run. After the first one's closing key the dates are asked again, and the
  // empty ending date of the second takes today, 01/14/86, which makes it a report of one day.
  const ProgramRun run =
      RunOneProgram(fixture, ProgramId::ZMULTI, "1/10/86\n1/14/86\n2\nkk1/14/86\n\n2\nkk", MenuHandOver(fixture, 1));
  ASSERT_EQ(run.printouts.size(), 2u);
  // Jobs of the same second are not listed in the order printed: tell them by their days.
  const bool five_first = run.printouts[0].find("January 10") != std::string::npos;
  const std::string& five_days = run.printouts[five_first ? 0 : 1];
  const std::string& one_day = run.printouts[five_first ? 1 : 0];
  std::vector<std::string> pages;
  std::size_t start = 0;
  for (std::size_t feed; (feed = five_days.find('\f', start)) != std::string::npos; start = feed + 1) {
    pages.push_back(five_days.substr(start, feed - start));
  }
  // What follows the last form feed is a page too, even when it is empty.
  pages.push_back(five_days.substr(start));
  // Counts days by the text "Sick:", taken to appear once in each day's lines.
  const auto days_on = [](const std::string& page) {
    int days = 0;
    for (std::size_t at = 0; (at = page.find("Sick:", at)) != std::string::npos; ++at) ++days;
    return days;
  };
  // The key counts as a block. With three blocks to a page, the key and days 10 and 11 fill the
  // first, days 12 to 14 the second, and nothing is left for the third.
  ASSERT_EQ(pages.size(), 3u);  // form feeds after days 2 and 5
  EXPECT_EQ(pages[0].rfind("KEY TO CODES", 0), 0u);
  EXPECT_EQ(days_on(pages[0]), 2);
  EXPECT_EQ(days_on(pages[1]), 3);
  EXPECT_EQ(pages[2], "");

  // A report of one day: its key and the day, no form feed; day b-1 is still computed.
  EXPECT_EQ(days_on(one_day), 1);
  EXPECT_NE(one_day.find("January 14"), std::string::npos);
  // The key and one day are two blocks, one short of a full page.
  EXPECT_EQ(one_day.find('\f'), std::string::npos);
  EXPECT_EQ(fixture.ReadDay(1, "01/13/86").insulin_suggested, (Filled<double, 13>(0)));
}

TEST(ZMulti, MainMenuOption3StartsItAndZeroReturns) {
  FixtureDir fixture;
  fixture.AddPatient(1, MultiPatient());
  fixture.registry().mode = 2;
  fixture.SaveRegistry();
  // Goes through the main menu and not straight into ZMULTI: 3 picks the option, and 0 at the
  // beginning date must bring the same menu back.
  const ScriptedRun run = RunScript(fixture, "3\n0\n");
  const Wait& report = run.NextWait(run.WaitShowing(" 3. Suggestions for several days"));
  EXPECT_NE(report.screen.find("Suggestion report"), std::string::npos);
  EXPECT_NE(run.NextWait(report).screen.find(" 3. Suggestions for several days"), std::string::npos);
}

TEST(ZMulti, MissingPatientFileGivesTheMessageAndTheMainMenu) {
  FixtureDir fixture;
  fixture.AddPatient(1, MultiPatient());
  // Made while the file still exists, so that it is ZMULTI's own opening of the patient that meets
  // the missing file.
  const HandOver handover = MenuHandOver(fixture, 1);
  std::filesystem::remove(fixture.dir().Path("PATDAT1"));
  const ProgramRun run = RunOneProgram(fixture, ProgramId::ZMULTI, "x", handover);
  EXPECT_EQ(run.next, ProgramId::ZMENU);
  ASSERT_EQ(run.waits.size(), 1u);  // the message only
  EXPECT_NE(run.waits.front().screen.find("PATDAT1"), std::string::npos);
}

}  // namespace
}  // namespace glucoplan::testing
