#include <functional>

#include <gtest/gtest.h>

#include "common/text.h"
#include "console/graphics_view.h"
#include "graph_fixture.h"
#include "graphs/glucose_graphs.h"
#include "graphs/graph_legends.h"
#include "graphs/graph_pages.h"
#include "graphs/insulin_graph.h"
#include "scripted_run.h"

namespace glucoplan::testing {
namespace {

ProgramRun Plot(FixtureDir& fixture, std::string_view keys) {
  return RunOneProgram(fixture, ProgramId::ZPLOT, keys, MenuHandOver(fixture, 1));
}

// A graphics screen as a wait shows it.
std::string Shown(const GraphicsScreen& screen) {
  std::string text;
  for (int row = 1; row <= kScreenRows; ++row) text += GraphicsRowText(screen, row) + "\n";
  return text;
}

// Lines as a screen shows them, without trailing blanks.
std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += std::string(TrimRight(line)) + "\n";
  return text;
}

TEST(ZPlot, EveryGraphIsDrawnFromTheFileAndFollowedByItsPage) {
  FixtureDir fixture;
  AddGraphPatient(fixture);
  const GraphData data = SampleGraphData();
  // Dates; graph 1 before breakfast, all days; graph 2 bar; graph 3 bedtime; graph 4; the end.
  const ProgramRun run = Plot(fixture, "01/22/86\n02/10/86\n"
                                       "1\n2\n\nxx"
                                       "2\n2\nxxx"
                                       "3\n8\nxxx"
                                       "4\nxx"
                                       "0\n");
  ASSERT_EQ(run.next, ProgramId::ZMENU);
  ASSERT_FALSE(run.keys_ran_out);
  EXPECT_EQ(run.bells, 0);
  EXPECT_EQ(run.tones, 8);  // two to each graph

  // Where each graph shows: the screen at the key wait after its questions, then its page.
  struct Graph {
    std::size_t wait;
    std::function<std::string(GraphicsScreen&)> draw;  // returns the page's lines
  };
  const Graph kGraphs[] = {
      {5, [&](GraphicsScreen& s) { return Lines(ByDatePageLines(data, 2, kAllWeekdays, DrawGlucosesByDate(s, data, 2, kAllWeekdays))); }},
      {10, [&](GraphicsScreen& s) {
         return Lines(TimeOfDayTableLines(data, DrawGlucosesByTimeOfDay(s, data, GraphType::kBar), GraphType::kBar));
       }},
      {15, [&](GraphicsScreen& s) { return Lines(WeekdayTableLines(data, 8, DrawGlucosesByWeekday(s, data, 8))); }},
      {18, [&](GraphicsScreen& s) { return Lines(InsulinPageLines(data, DrawInsulinsByDate(s, data))); }},
  };
  ASSERT_EQ(run.waits.size(), 21u);
  for (const Graph& graph : kGraphs) {
    GraphicsScreen expected;
    const std::string page = graph.draw(expected);
    const auto& shown = run.waits[graph.wait];
    EXPECT_TRUE(shown.graphics && !shown.line);
    EXPECT_EQ(shown.screen, Shown(expected)) << "wait " << graph.wait;
    const auto& after = run.waits[graph.wait + 1];
    EXPECT_FALSE(after.graphics);
    EXPECT_EQ(after.screen.substr(0, page.size() + 29), page + "\nPress Return to continue  _\n");
  }
  // The legends come first, on the graphics screen, with the prompt below them.
  for (std::size_t wait : {9u, 14u}) {
    EXPECT_TRUE(run.waits[wait].graphics);
    EXPECT_NE(run.waits[wait].screen.find("LEGEND for BAR GRAPH (with at least 3 values)"), std::string::npos);
    EXPECT_NE(run.waits[wait].screen.find("Lowest value\n\nPress Return to continue  _"), std::string::npos);
  }
  EXPECT_FALSE(run.waits.back().graphics);
  EXPECT_NE(run.waits.back().screen.find("5 = Change dates used in graphs"), std::string::npos);
}

}  // namespace
}  // namespace glucoplan::testing
