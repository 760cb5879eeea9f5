/*
 * Runs the data summary as a whole program, feeding it a string of keys and checking what comes
 * out. Each test builds a patient in a fixture directory, passes the keys through one helper and
 * inspects the recorded run: the program that follows, the printouts, and the screen and bells at
 * each wait for a key. Printed text is compared with golden files or cut into pages and lines; the
 * dialogue is followed from wait to wait. The long range of days checks how screen pauses and
 * printed pages divide the same report.
 */
#include <gtest/gtest.h>

#include "report_fixture.h"
#include "scripted_run.h"

namespace glucoplan::testing {
namespace {

// Starts the program as the menu would for patient 1; keys holds everything typed during the run,
// with a line end for Return.
ProgramRun Tally(FixtureDir& fixture, std::string_view keys) {
  return RunOneProgram(fixture, ProgramId::ZTALLY, keys, MenuHandOver(fixture, 1));
}

// Gives one part more than there are separators, so a text that ends in a separator has an empty
// last part: "a\n" becomes "a" and "".
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts(1);
  for (char c : text) {
    if (c == separator) {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

TEST(ZTally, PrintedSummaryWithOtherData) {
  FixtureDir fixture;
  AddReportPatient(fixture);
  // After the two dates, y asks for the other data and 2 for the printer; the 0 answers the first
  // date of the next round and ends the program.
  const ProgramRun run = Tally(fixture, "01/05/86\n01/12/86\ny\n2\n0\n");
  EXPECT_EQ(run.next, ProgramId::ZMENU);
  ASSERT_EQ(run.printouts.size(), 1u);
  EXPECT_EQ(CompareWithGolden("ztally_other_data.txt", run.printouts[0]), "");
}

TEST(ZTally, PrintedSummaryInMmolPerLitre) {
  FixtureDir fixture;
  AddReportPatient(fixture);
  fixture.SetGlucoseUnit("mmol");
  const ProgramRun run = Tally(fixture, "01/05/86\n01/12/86\nn\n2\n0\n");
  ASSERT_EQ(run.printouts.size(), 1u);
  EXPECT_EQ(CompareWithGolden("ztally_mmol.txt", run.printouts[0]), "");
}

TEST(ZTally, DialogueRefusesBadDatesAndAnswers) {
  FixtureDir fixture;
  AddReportPatient(fixture);  // today is 01/11/86: the default period is 01/01/86 to 01/11/86
  const ProgramRun run = Tally(fixture, "13/1/86\n05/01/86\n 01/10/86\n01/32/86\n01/09/86\n\n\nmaybe\nn\n3\n\n");
  // The whole dialogue, answer by answer: the bells after a bad date, a date not held, a bad end,
  // an end before the start, "maybe" and "3", and no others.
  const int bells[] = {0, 1, 1, 0, 1, 1, 0, 0, 1, 0, 1, 0};
  // Eleven answers make twelve waits, the last being the first pause of the report itself.
  ASSERT_EQ(run.waits.size(), std::size(bells));
  for (std::size_t i = 0; i < std::size(bells); ++i) EXPECT_EQ(run.waits[i].bells, bells[i]) << "wait " << i;
  const Wait& begin = run.WaitShowing(
      "Summary for Test Patient\nValid dates are 01/01/86 to 04/30/86\n"
      "Enter beginning date in MM/DD/YY format ( Return = 01/01/86, 0 = end )\n?");
  // The first valid date is now 01/10/86, the beginning just typed, which shows that its leading
  // blank did no harm.
  const Wait& end = run.WaitShowing(
      "Valid dates are 01/10/86 to 04/30/86\nEnter ending date in MM/DD/YY format ( Return = 01/11/86 )", begin);
  const Wait& begin_again = run.NextWait(run.NextWait(end));  // an end before the start: back to the first date
  EXPECT_NE(begin_again.screen.find("Enter beginning date"), std::string::npos);
  const Wait& other = run.WaitShowing("diet and weight data and comments ( Y or N, Return = No )", begin_again);
  const Wait& output = run.WaitShowing("Enter 1 for screen display, 2 for line printer, RETURN = screen", other);
  const Wait& asked_again = run.NextWait(output);  // "3"
  EXPECT_NE(asked_again.screen.find("Enter 1 for screen display, 2 for line printer, RETURN = screen"),
            std::string::npos);
  // Return at both dates took the default period, and Return at the output question took the
  // screen.
  EXPECT_NE(run.NextWait(asked_again).screen.find("FOR DAYS 01/01/86 to 01/11/86"), std::string::npos);
}

TEST(ZTally, ScreenPausesKeepThePageNumberAndPrintedPagesRaiseIt) {
  FixtureDir fixture;
  AddReportPatient(fixture);
  // 56 more days of regimen 1, on top of the five January rows of the fixture patient, make the 61
  // rows.
  for (int month : {2, 3}) {
    for (int day = 1; day <= 28; ++day) {
      const std::string date = std::to_string(month) + "/" + std::to_string(day) + "/86";
      DayRecord record = SavedDay(date, 1);
      record.glucose[2] = 100 + day;
      fixture.WriteDay(1, date, record);
    }
  }
  // The glucose section of 01/01/86 to 03/28/86: 7 heading lines, 61 rows, 6 closing lines.
  const ProgramRun screen = Tally(fixture, "01/01/86\n03/28/86\n\n1\nab");
  const Wait& first_page = screen.WaitShowing("SUMMARY FOR Test Patient                Page 1");
  const Wait& second_page = screen.NextWait(first_page);
  for (const Wait* page : {&first_page, &second_page}) {
    EXPECT_NE(Row(*page, 1).find("SUMMARY FOR Test Patient                Page 1"), std::string::npos);
    // The 20 lines of the screen are followed by one blank row, with the prompt under it.
    EXPECT_EQ(Row(*page, 21), "");
    EXPECT_EQ(Row(*page, 22), "Press any key to continue");
  }
  EXPECT_EQ(Row(first_page, 3).substr(33), "GLUCOSE VALUES");
  // 20 lines less 7 of heading leave 13 rows: five of January and Feb 1 to 8. The cleared screen
  // repeats only the two title lines, so the next row stands in row 3.
  EXPECT_EQ(Row(second_page, 3).substr(0, 6), "Feb 9 ");  // after 5 + 8 rows on the first

  const ProgramRun printed = Tally(fixture, "01/01/86\n03/28/86\n\n2\n");
  ASSERT_EQ(printed.printouts.size(), 1u);
  const auto pages = Split(printed.printouts[0], '\f');
  // Glucose on two pages, then regimen 1, regimen 2, regimen 1 again (56 days: two pages) and
  // the illegal doses of the sick day.
  ASSERT_EQ(pages.size(), 7u);
  const auto first = Split(pages[0], '\n');
  EXPECT_EQ(first.size(), 61u);  // 60 lines and the empty text after the last line end
  EXPECT_NE(first[0].find("Page 1"), std::string::npos);
  const auto second = Split(pages[1], '\n');
  EXPECT_NE(second[0].find("Page 2"), std::string::npos);
  EXPECT_EQ(second[2].substr(33), "GLUCOSE VALUES");
  // 60 lines less 7 of heading leave 53 rows on the first page: 5 of January, 28 of February and
  // 20 of March. The second page repeats all 7 heading lines, so its first row has index 7.
  EXPECT_EQ(second[7].substr(0, 6), "Mar 21");
  const char* regimens[] = {"Insulin regimen:  1", "Insulin regimen:  2", "Insulin regimen:  1", "Insulin regimen:  1",
                            "Insulin regimen:  7"};
  for (std::size_t page = 2; page < 7; ++page) {
    const auto lines = Split(pages[page], '\n');
    EXPECT_NE(lines[0].find("Page" + NumberTextNoTrailingBlank(static_cast<int>(page) + 1)), std::string::npos);
    // Index 3 is the second heading of the section, after the two title lines and the first
    // heading. A section that runs over repeats it, hence regimen 1 twice in a row.
    EXPECT_EQ(lines[3], regimens[page - 2]);
  }
}

TEST(ZTally, ZeroEndsAndAMissingPrescriptionIsReported) {
  FixtureDir fixture;
  AddReportPatient(fixture);
  EXPECT_EQ(Tally(fixture, "0\n").next, ProgramId::ZMENU);
  std::filesystem::remove(fixture.root() / "PARAM1");
  // The single key is for the problem screen; that it was enough shows that no date was asked for.
  const ProgramRun run = Tally(fixture, "x");
  EXPECT_FALSE(run.keys_ran_out);
  EXPECT_EQ(run.next, ProgramId::ZMENU);
  EXPECT_NE(run.final_screen.find("PARAM1"), std::string::npos);
}

}  // namespace
}  // namespace glucoplan::testing
