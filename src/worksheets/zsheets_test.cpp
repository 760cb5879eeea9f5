/*
 * Runs the worksheet program on scripted keys for a fixture patient and checks what it prints and
 * shows. Layouts are compared with golden files, while the long printout is checked by counting
 * its blocks, legends and form feeds.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "report_fixture.h"
#include "scripted_run.h"

namespace glucoplan::testing {
namespace {

// The handover names patient 1, so a test adds that patient to the fixture first.
ProgramRun Sheets(FixtureDir& fixture, std::string_view keys) {
  return RunOneProgram(fixture, ProgramId::ZSHEETS, keys, MenuHandOver(fixture, 1));
}

TEST(ZSheets, OnePageWithoutAndWithTheExtraSection) {
  struct Case {
    int regimen;
    std::string bedtime_supplements;  // when well and when sick
  };
  // The cases cover a supplement allowed only when sick, one never allowed, and the pump layout.
  for (const Case& c : {Case{1, "NY"}, Case{2, "NN"}, Case{6, "YY"}}) {
    std::string printed;
    // Both printouts go into one golden file per regimen, the plain one first.
    for (const char* extra : {"n", "y"}) {
      FixtureDir fixture;
      PatientSetup setup;
      setup.prescription = TypicalPrescription();
      setup.prescription.regimen = c.regimen;
      setup.prescription.bedtime_supp_well = c.bedtime_supplements.substr(0, 1);
      setup.prescription.bedtime_supp_sick = c.bedtime_supplements.substr(1, 1);
      fixture.AddPatient(1, setup);
      // The "x" is the single key that starts printing. The Return after it already answers the
      // next round's first question with no, and "0" then leaves for the Main Menu.
      const ProgramRun run = Sheets(fixture, std::string(extra) + "\n1\nx\n0\n");
      EXPECT_EQ(run.next, ProgramId::ZMENU);
      ASSERT_EQ(run.printouts.size(), 1u);
      printed += run.printouts[0];
    }
    EXPECT_EQ(CompareWithGolden("zsheets_regimen" + std::to_string(c.regimen) + ".txt", printed), "");
  }
}

// In mmol/L the glucose heading names the unit; nothing else moves.
TEST(ZSheets, TheWorksheetInMmolPerLitre) {
  FixtureDir fixture;
  PatientSetup setup;
  setup.prescription = TypicalPrescription();
  fixture.AddPatient(1, setup);
  fixture.SetGlucoseUnit("mmol");
  const ProgramRun run = Sheets(fixture, "n\n1\nx\n0\n");
  ASSERT_EQ(run.printouts.size(), 1u);
  EXPECT_EQ(CompareWithGolden("zsheets_mmol.txt", run.printouts[0]), "");
}

TEST(ZSheets, FiftyPagesOfTheTwoDayWorksheet) {
  FixtureDir fixture;
  PatientSetup setup;
  setup.prescription = TypicalPrescription();
  fixture.AddPatient(1, setup);
  // "maybe", "51" and "1.5" are refused and asked again. The keys run out after the printing,
  // while the program is waiting at its first question.
  const ProgramRun run = Sheets(fixture, "maybe\nY\n51\n1.5\n50\nx");
  const Wait& other = run.WaitShowing("Do you want a worksheet for activity, diet, comments and weight");
  EXPECT_EQ(run.NextWait(other).bells, 1);  // "maybe"
  const Wait& pages = run.WaitShowing("Enter number of pages", other);
  EXPECT_EQ(pages.screen,
            "Daily worksheet for Test Patient\n"
            "Enter number of pages (2 days/page) to print (1-50, 0 = return to main menu )\n?\n" +
                std::string(22, '\n'));
  // The bell for a refused answer is counted on the wait that follows it: "51" on too_many, "1.5"
  // on fraction.
  const Wait& too_many = run.NextWait(pages);
  const Wait& fraction = run.NextWait(too_many);
  EXPECT_EQ(too_many.bells, 1);
  EXPECT_EQ(fraction.bells, 1);
  const Wait& printer = run.NextWait(fraction);
  // A captured screen has 25 lines, so two lines of text are followed by 23 empty ones.
  EXPECT_EQ(printer.screen, "Turn the printer on\nPress any key to start printing\n" + std::string(23, '\n'));
  EXPECT_TRUE(run.NextWait(printer).screen.starts_with("Daily worksheet for Test Patient\n"));  // asked again
  ASSERT_EQ(run.printouts.size(), 1u);
  const std::string& job = run.printouts[0];
  // The newlines on both sides make only a full line of 79 signs count. Two days on each of 50
  // pages give 100.
  const std::string block_end = "\n" + std::string(79, '=') + "\n";
  std::size_t blocks = 0;
  for (std::size_t at = 0; (at = job.find(block_end, at)) != std::string::npos; ++at) ++blocks;
  EXPECT_EQ(blocks, 100u);
  EXPECT_EQ(std::count(job.begin(), job.end(), '\f'), 50);
  // Includes the form feed, so a legend counts only where it is the last line of its page.
  const std::string page_end = "ACTIVITY/DIET:  0=none, 1=much less, 2=less, 3=usual, 4=more, 5=maximal\n\f";
  EXPECT_TRUE(job.ends_with(page_end));
  std::size_t legends = 0;
  for (std::size_t at = 0; (at = job.find(page_end, at)) != std::string::npos; ++at) ++legends;
  EXPECT_EQ(legends, 50u);
}

}  // namespace
}  // namespace glucoplan::testing
