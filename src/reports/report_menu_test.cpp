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
  // Each option opens its report at once, and leaving the report shows the menu again.
  constexpr std::string_view kMenu = "Glucoplan Version 86.1\nMain Menu for Test Patient";
  const Wait* menu = &run.WaitShowing(kMenu);
  EXPECT_TRUE(menu->screen.starts_with(kMenu));
  for (std::string_view report :
       {"Summary for Test Patient", "COMPARISON REPORTS for Test Patient", "Daily worksheet for Test Patient",
        "Computerized prescription print program for Test Patient"}) {
    const Wait& opened = run.NextWait(*menu);
    EXPECT_TRUE(opened.screen.starts_with(report)) << report;
    menu = &run.WaitShowing(kMenu, opened);
    EXPECT_TRUE(menu->screen.starts_with(kMenu)) << report;
  }
  EXPECT_EQ(run.bells, 0);
}

}  // namespace
}  // namespace glucoplan::testing
