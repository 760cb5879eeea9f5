/*
 * Runs the comparison reports as a whole program on scripted keys and checks the printouts, the
 * screens and the bells. The fixture patient serves the golden files and the dialogue. For the
 * page limits a second patient gets days with two differing routine doses each, so the number of
 * rows follows from the number of days. With that the tests set the row count exactly at the point
 * where a summary moves to a new page, or where a page header falls between two screen pauses.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "report_fixture.h"
#include "scripted_run.h"

namespace glucoplan::testing {
namespace {

ProgramRun Versus(FixtureDir& fixture, std::string_view keys) {
  return RunOneProgram(fixture, ProgramId::ZVERSUS, keys, MenuHandOver(fixture, 1));
}

// Cuts a printout at its form feeds. They stand between pages, so a text without one is a single
// page.
std::vector<std::string> Pages(const std::string& printout) {
  std::vector<std::string> pages(1);
  for (char c : printout) {
    if (c == '\f') {
      pages.emplace_back();
    } else {
      pages.back() += c;
    }
  }
  return pages;
}

TEST(ZVersus, PrintedReportsForThresholdsZeroAndOne) {
  for (int threshold : {0, 1}) {
    FixtureDir fixture;
    AddReportPatient(fixture);
    // The x is the key for "Turn printer on", which comes only with printer output; the 0 then
    // ends the program at the next first date.
    const ProgramRun run = Versus(fixture, "01/07/86\n01/11/86\n" + std::to_string(threshold) + "\n2\nx0\n");
    EXPECT_EQ(run.next, ProgramId::ZMENU);
    EXPECT_TRUE(run.WaitShowing("Turn printer on").screen.starts_with("Turn printer on\nPress any key to continue\n"));
    ASSERT_EQ(run.printouts.size(), 1u);
    EXPECT_EQ(CompareWithGolden("zversus_threshold" + std::to_string(threshold) + ".txt", run.printouts[0]), "");
  }
}

TEST(ZVersus, RefusedThresholdsAndScreenPauses) {
  FixtureDir fixture;
  AddReportPatient(fixture);
  // 4 and 1.5 are refused before 0 is taken, and 7 before Return chooses the screen. The x leaves
  // the first summary.
  const ProgramRun run = Versus(fixture, "01/07/86\n01/11/86\n4\n1.5\n0\n7\n\nx");
  const Wait& threshold = run.WaitShowing("Enter how large insulin differences must be to be printed");
  // A recorded screen has 25 rows, each closed by a line end: nine down to the last choice and 16
  // empty ones.
  EXPECT_EQ(threshold.screen,
            "COMPARISON REPORTS for Test Patient\n"
            "Enter how large insulin differences must be to be printed\n"
            "?\n\n\n"
            "0 = any difference\n1 = more than 1 unit\n2 = more than 2 units\n3 = more than 3 units\n" +
                std::string(16, '\n'));
  const Wait& four = run.NextWait(threshold);
  const Wait& fraction = run.NextWait(four);
  EXPECT_EQ(four.bells, 1);
  EXPECT_EQ(fraction.bells, 1);
  const Wait& output = run.WaitShowing("Enter 1 for screen display, 2 for line printer ( RETURN = screen )", fraction);
  const Wait& seven = run.NextWait(output);
  EXPECT_EQ(seven.bells, 1);  // output 7
  // Screen output: a key after each summary; the second report starts on a cleared screen.
  const Wait& summary = run.NextWait(seven);
  EXPECT_NE(summary.screen.find("Doses with difference of 3 units or less = 11 ( 84.6% )"), std::string::npos);
  EXPECT_TRUE(
      run.NextWait(summary).screen.starts_with("                   COMPARISON REPORT FOR SUPPLEMENTAL INSULIN"));
  // No key is left for the wait after the supplemental summary, so the run stops there.
  EXPECT_TRUE(run.keys_ran_out);
  EXPECT_EQ(Versus(fixture, "0\n").next, ProgramId::ZMENU);
}

// Days of January with a routine dose that differs from its suggestion in columns 1 and 7.
void AddDifferingDays(FixtureDir& fixture, bool last_day_without_row, int last_day = 21) {
  PatientSetup setup;
  setup.prescription = ReportPrescription();
  fixture.AddPatient(1, setup);
  fixture.SetToday(1, "01/31/86");
  for (int day = 1; day <= last_day; ++day) {
    const std::string date = "01/" + std::to_string(day) + "/86";
    DayRecord record = SavedDay(date, 1);
    record.insulin_taken[1] = 10;
    record.insulin_taken[7] = 8;
    record.insulin_suggested[1] = 1;
    // A suggestion of 0 gives no row, so this one zero turns 40 rows into 39 for the range
    // 01/02/86 to 01/21/86.
    record.insulin_suggested[7] = day == 20 && last_day_without_row ? 0 : 1;
    fixture.WriteDay(1, date, record);
  }
}

TEST(ZVersus, SummaryStartsANewPageBelowLine47) {
  struct Case {
    bool last_day_without_row;
    std::size_t pages;  // routine pages and the supplemental page
    int rows;
  };
  for (const Case& c : {Case{false, 3, 40}, Case{true, 2, 39}}) {
    FixtureDir fixture;
    AddDifferingDays(fixture, c.last_day_without_row);
    const ProgramRun run = Versus(fixture, "01/02/86\n01/21/86\n0\n2\nx");
    ASSERT_EQ(run.printouts.size(), 1u);
    const auto pages = Pages(run.printouts[0]);
    ASSERT_EQ(pages.size(), c.pages) << c.rows;
    // The last page is the supplemental report, so the routine summary is on the one before it.
    const std::string& summary_page = pages[c.pages - 2];
    // The same 80 doses in both cases: the total does not depend on how many rows are listed.
    EXPECT_NE(summary_page.find("Number of days = 20\nTotal insulin doses = 80\n"), std::string::npos) << c.rows;
    EXPECT_NE(summary_page.find("ROUTINE INSULIN            Page" + NumberTextNoTrailingBlank(c.pages - 1.0)),
              std::string::npos)
        << c.rows;
    EXPECT_TRUE(pages.back().starts_with(std::string(19, ' ') + "COMPARISON REPORT FOR SUPPLEMENTAL INSULIN" +
                                         std::string(10, ' ') + "Page 1\n"));
  }
}

TEST(ZVersus, ScreenPageHeaderCountsAsEightLinesBeforeTheRowThatFilledThePage) {
  FixtureDir fixture;
  AddDifferingDays(fixture, false, 31);  // 60 rows from 01/02 to 01/31
  const ProgramRun run = Versus(fixture, "01/02/86\n01/31/86\n0\n1\n" + std::string(10, 'x'));
  // Pauses after rows 8, 24 and 40; row 52 fills page 1; the header of page 2 leaves the screen
  // counter at 8, the row that filled the page makes it 9, and 7 more rows reach 16.
  const auto page2 = std::find_if(run.waits.begin(), run.waits.end(), [](const auto& wait) {
    return wait.screen.find("ROUTINE INSULIN            Page 2") != std::string::npos;
  });
  ASSERT_NE(page2, run.waits.end());
  const std::string& screen = page2->screen;
  // The search starts at "Page 2" because the screen is not cleared at a pause and may still show
  // text from before the header.
  const std::size_t rule = screen.find(std::string(78, '-') + "\n", screen.find("Page 2"));
  const std::size_t pause = screen.find("\n\nPress any key to continue", rule);
  ASSERT_NE(pause, std::string::npos);
  // 79 skips the 78 dashes and their line end. pause points at the line end of the last row, and
  // the 1 takes that in, so counting line ends counts rows.
  const std::string rows = screen.substr(rule + 79, pause + 1 - (rule + 79));
  EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 7) << rows;
  // Page 1 took 52 rows, the days up to Jan 27. Seven more are both rows of Jan 28, 29 and 30 and
  // the first of Jan 31.
  EXPECT_TRUE(rows.ends_with("Jan 31  before breakfast REGULAR       10      11            1           0\n")) << rows;
}

}  // namespace
}  // namespace glucoplan::testing
