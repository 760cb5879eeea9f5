#include <gtest/gtest.h>

#include "report_fixture.h"
#include "scripted_run.h"

namespace glucoplan::testing {
namespace {

// Options 2, 4, 6 and 7 of the Main Menu start the reports, and "0" brings each back.
TEST(MainMenuReports, OptionsStartTheReportsAndComeBack) {
  FixtureDir fixture;
  AddReportPatient(fixture);
  fixture.registry().mode = 2;
  fixture.SaveRegistry();
  const ScriptedRun run = RunScript(fixture, "2\n0\n4\n0\n6\n\n0\n7\n0\n");
  ASSERT_EQ(run.waits.size(), 10u);
  for (std::size_t wait : {0u, 2u, 4u, 7u, 9u}) {
    EXPECT_TRUE(run.waits[wait].screen.starts_with("Glucoplan Version 86.1\nMain Menu for Test Patient")) << wait;
  }
  EXPECT_TRUE(run.waits[1].screen.starts_with("Summary for Test Patient"));
  EXPECT_TRUE(run.waits[3].screen.starts_with("COMPARISON REPORTS for Test Patient"));
  EXPECT_TRUE(run.waits[5].screen.starts_with("Daily worksheet for Test Patient"));
  EXPECT_TRUE(run.waits[8].screen.starts_with("Computerized prescription print program for Test Patient"));
  EXPECT_EQ(run.bells, 0);
}

}  // namespace
}  // namespace glucoplan::testing
