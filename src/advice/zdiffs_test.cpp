#include <gtest/gtest.h>

#include "advice/comparison_lines.h"
#include "advice_test_days.h"
#include "scripted_run.h"

namespace glucoplan::testing {
namespace {

// The comparison screen's question.
constexpr std::string_view kComparison = "Enter line no. to change reason for difference ( 1 - 6 ), RETURN to end";

// Regimen 1, today's doses all taken: breakfast REGULAR and NPH as suggested, a supplement
// taken at breakfast that was not suggested, the lunch supplement not taken, less routine
// REGULAR at dinner than suggested, and the reduced dinner NPH (a night insulin) as suggested.
void DosesTaken(FixtureDir& fixture) {
  AddAdvicePatient(fixture, TypicalPrescription(), "01/10/86");
  WriteRegimenOneYesterday(fixture);
  DayRecord today = SavedDay("01/10/86");
  today.insulin_taken[1] = 11;
  today.insulin_taken[2] = 2;
  today.insulin_taken[3] = 20;
  today.insulin_taken[7] = 4;
  today.insulin_taken[9] = 6;
  today.insulin_suggested[5] = 4;
  today.insulin_suggested[9] = -2;
  today.comment = PadRight("kept as it was", kCommentLength);
  fixture.WriteDay(1, "01/10/86", today);
}

TEST(ZDiffs, ComparisonScreen) {
  FixtureDir fixture;
  DosesTaken(fixture);
  const ProgramRun run = RunOneProgram(fixture, ProgramId::ZDIFFS, "", MenuHandOver(fixture, 1));
  EXPECT_EQ(CompareWithGolden("zdiffs_comparison.txt", run.WaitShowing(kComparison).screen), "");
}

TEST(ZDiffs, ReasonsAreCheckedAndSaved) {
  FixtureDir fixture;
  DosesTaken(fixture);
  // 1 is a "same" line, 9 no line, 14 no number of a line; 5 is dinner's routine REGULAR,
  // where code 5 is refused; 2 is the breakfast supplement, where it is offered.
  const ProgramRun run =
      RunOneProgram(fixture, ProgramId::ZDIFFS, "1\n9\n14\n5\n5\n1\n2\n5\n\n", MenuHandOver(fixture, 1));
  EXPECT_EQ(run.next, ProgramId::ZWHYMENU);
  const Wait& same = run.NextWait(run.WaitShowing(kComparison));
  const Wait& nine = run.NextWait(same);
  const Wait& fourteen = run.NextWait(nine);
  EXPECT_EQ(same.bells, 1);
  EXPECT_EQ(nine.bells, 1);
  EXPECT_EQ(fourteen.bells, 1);
  EXPECT_NE(fourteen.screen.find("?\nILLEGAL VALUE - REENTER"), std::string::npos);
  const Wait& routine = run.NextWait(fourteen);
  const std::string& routine_menu = routine.screen;
  EXPECT_NE(routine_menu.find("4 = computer error ( please notify physician )\n?"), std::string::npos);
  EXPECT_EQ(routine_menu.find("5 = anticipatory"), std::string::npos);
  EXPECT_NE(routine_menu.find("\n* 5.  DIFFERENT   before dinner Routine REG"), std::string::npos);
  const Wait& code5 = run.NextWait(routine);
  EXPECT_EQ(code5.bells, 1);  // code 5 on a routine line
  EXPECT_NE(code5.screen.find("ILLEGAL VALUE - REENTER"), std::string::npos);
  run.WaitShowing("5 = anticipatory supplement taken\n?", code5);  // offered on the supplement line
  EXPECT_NE(run.final_screen.find("Data is being saved"), std::string::npos);
  const DayRecord today = fixture.ReadDay(1, "01/10/86");
  EXPECT_EQ(today.difference_reason[7], 1);
  EXPECT_EQ(today.difference_reason[2], 5);
  EXPECT_EQ(today.insulin_taken[7], 4);
  EXPECT_EQ(TrimRight(today.comment), "kept as it was");
}

TEST(ZDiffs, EndingWithoutAChangeWritesNothing) {
  FixtureDir fixture;
  DosesTaken(fixture);
  const std::string before = fixture.ReadFile("PATDAT1");
  const ProgramRun run = RunOneProgram(fixture, ProgramId::ZDIFFS, "0\n", MenuHandOver(fixture, 1));
  EXPECT_EQ(run.next, ProgramId::ZWHYMENU);
  EXPECT_EQ(fixture.ReadFile("PATDAT1"), before);
  EXPECT_EQ(run.final_screen.find("Data is being saved"), std::string::npos);
}

TEST(ComparisonEntry, DigitsOnly) {
  struct Case {
    const char* typed;
    int highest;
    int value;  // -1 refused
  };
  const Case kCases[] = {{"", 4, 0},     {"4", 4, 4},     {"5", 4, -1},     {"5", 5, 5},
                         {"-1", 4, -1},  {"1.", 4, -1},   {"a", 4, -1},     {" 3 ", 13, 3},
                         {"13", 13, 13}, {"014", 13, -1}, {"00005", 13, 5}, {"99999999999", 13, -1}};
  for (const Case& c : kCases) EXPECT_EQ(DigitsEntry(c.typed, c.highest).value_or(-1), c.value) << c.typed;
}

TEST(ComparisonLines, NightInsulinUsesTodaysChange) {
  AdviceDays days{SavedDay("01/09/86", 4), SavedDay("01/10/86", 4)};
  days.yesterday.insulin_taken[3] = 12;  // breakfast ULTRALENTE, judged by the night
  days.yesterday.insulin_suggested[3] = 1;
  days.today.insulin_suggested[3] = -2;
  days.yesterday.insulin_taken[1] = 5;
  days.yesterday.insulin_suggested[1] = 1;
  const ComparisonData data = MakeComparisonData(days, TypicalPrescription());
  EXPECT_EQ(SuggestedToday(data, 3), 10);
  EXPECT_EQ(SuggestedToday(data, 1), 6);
  const auto lines = ComparisonLines(data, {});
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].text.substr(0, 46), "  2.  DIFFERENT   before breakfast ULTRALENTE ");
}

}  // namespace
}  // namespace glucoplan::testing
