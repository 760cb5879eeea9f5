#include <cstdlib>
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "common/text.h"
#include "console/graphics_view.h"
#include "graph_fixture.h"
#include "graphs/glucose_graphs.h"
#include "graphs/graph_legends.h"
#include "graphs/graph_pages.h"
#include "graphs/insulin_graph.h"
#include "png_image.h"
#include "scripted_run.h"

namespace glucoplan::testing {
namespace {

// Starts only the graph program, with a handover made for patient 1, so no keys are needed for the
// main menu.
ProgramRun Plot(FixtureDir& fixture, std::string_view keys) {
  return RunOneProgram(fixture, ProgramId::ZPLOT, keys, MenuHandOver(fixture, 1));
}

// A graphics screen as a wait shows it.
std::string Shown(const GraphicsScreen& screen) {
  // Every row is included, blank ones too, so that a comparison also catches text on the wrong
  // row.
  std::string text;
  for (int row = 1; row <= kScreenRows; ++row) text += GraphicsRowText(screen, row) + "\n";
  return text;
}

// Lines as a screen shows them, without trailing blanks.
std::string Lines(const std::vector<std::string>& lines) {
  // Trailing blanks are dropped because padding at the end of a line cannot be seen on the screen.
  std::string text;
  for (const std::string& line : lines) text += std::string(TrimRight(line)) + "\n";
  return text;
}

// The 25 rows of a text screen that shows these lines from row 1.
// The question of the graphics menu.
constexpr std::string_view kGraphMenu = "Graphics programs\nEnter selection or Return for Main Menu";

// The 25 rows of a text screen that shows these lines from row 1.
std::string Screen(std::vector<std::string> lines) {
  // Resizing fills the remaining rows with empty strings, so the comparison also proves that
  // nothing stands below the expected text.
  lines.resize(kScreenRows);
  return Lines(lines);
}

TEST(ZPlot, EveryGraphIsDrawnFromTheFileAndFollowedByItsPage) {
  FixtureDir fixture;
  AddGraphPatient(fixture);
  const GraphData data = SampleGraphData();
  // Dates; graph 1 before breakfast, all days; graph 2 bar; graph 3 bedtime; graph 4; the end.
  const ProgramRun run = Plot(fixture,
                              "01/22/86\n02/10/86\n"
                              "1\n2\n\nxx"
                              "2\n2\nxxx"
                              "3\n8\nxxx"
                              "4\nxx"
                              "0\n");
  ASSERT_EQ(run.next, ProgramId::ZMENU);
  ASSERT_FALSE(run.keys_ran_out);
  EXPECT_EQ(run.bells, 0);
  EXPECT_EQ(run.tones, 8);  // two to each graph

  // Each graph in turn from the menu: the bar graphs after their legend, then the graph on the
  // graphics screen at a key wait, then its page.
  struct Graph {
    bool legend;
    std::function<std::string(GraphicsScreen&)> draw;  // returns the page's lines
  };
  const Graph kGraphs[] = {
      {false,
       [&](GraphicsScreen& s) {
         return Lines(ByDatePageLines(data, 2, kAllWeekdays, DrawGlucosesByDate(s, data, 2, kAllWeekdays)));
       }},
      {true,
       [&](GraphicsScreen& s) {
         return Lines(TimeOfDayTableLines(data, DrawGlucosesByTimeOfDay(s, data, GraphType::kBar), GraphType::kBar));
       }},
      {true, [&](GraphicsScreen& s) { return Lines(WeekdayTableLines(data, 8, DrawGlucosesByWeekday(s, data, 8))); }},
      {false, [&](GraphicsScreen& s) { return Lines(InsulinPageLines(data, DrawInsulinsByDate(s, data))); }},
  };
  const Wait* menu = &run.WaitShowing(kGraphMenu);
  for (const Graph& graph : kGraphs) {
    GraphicsScreen expected;
    const std::string page = graph.draw(expected);
    const Wait& shown = run.WaitShowing(Shown(expected), *menu);
    EXPECT_TRUE(shown.graphics && !shown.line);
    if (graph.legend) {
      // The legend comes first, on the graphics screen, with the prompt below it.
      const Wait& legend = run.WaitShowing("LEGEND for BAR GRAPH (with at least 3 values)", *menu);
      EXPECT_TRUE(legend.graphics);
      EXPECT_NE(legend.screen.find("Lowest value\n\nPress Return to continue  _"), std::string::npos);
      EXPECT_EQ(&run.NextWait(legend), &shown);
    }
    const Wait& after = run.NextWait(shown);
    EXPECT_FALSE(after.graphics);
    EXPECT_EQ(after.screen.substr(0, page.size() + 29), page + "\nPress Return to continue  _\n");
    menu = &run.WaitShowing(kGraphMenu, after);
  }
  EXPECT_FALSE(run.waits.back().graphics);
  EXPECT_NE(run.waits.back().screen.find("5 = Change dates used in graphs"), std::string::npos);
}

TEST(ZPlot, DatesAreAskedAgainUntilTheyHoldAtMost95Days) {
  FixtureDir fixture;
  AddGraphPatient(fixture);  // the file holds 01/01/86 to 04/30/86, today 02/10/86
  const ProgramRun run = Plot(fixture,
                              "x\n05/01/86\n01/02/86\n"  // no date, not held, held
                              "01/01/86\n04/07/86\nx"    // before the first date; 96 days
                              "01/02/86\n04/06/86\n"     // 95 days
                              "5\nq\nn\n5\ny\n\n\n"      // new dates: the defaults
                              "4\nxx5\ny\n0\n");
  ASSERT_EQ(run.next, ProgramId::ZMENU);
  ASSERT_FALSE(run.keys_ran_out);
  const Wait& begin = run.WaitShowing("Enter beginning date in MM/DD/YY format ( Return = 01/11/86, 0 = end )");
  EXPECT_EQ(begin.screen, Screen({"Graph program", "Valid dates are 01/01/86 to 04/30/86",
                                  "Enter beginning date in MM/DD/YY format ( Return = 01/11/86, 0 = end )", "?"}));
  const Wait& no_date = run.NextWait(begin);
  const Wait& not_held = run.NextWait(no_date);
  EXPECT_EQ(no_date.bells, 1);
  EXPECT_EQ(not_held.bells, 1);
  const Wait& end = run.NextWait(not_held);
  EXPECT_EQ(end.screen, Screen({"Graph program", "Valid dates are 01/02/86 to 04/30/86", "( Maximum 95 days of data )",
                                "Enter ending date in MM/DD/YY format ( Return = 02/10/86 )", "?"}));
  const Wait& before_the_first = run.NextWait(end);
  EXPECT_EQ(before_the_first.bells, 1);
  const Wait& too_long = run.NextWait(before_the_first);
  EXPECT_EQ(too_long.bells, 1);
  EXPECT_EQ(too_long.screen, Screen({"Only 95 days of data can be plotted - you tried to plot 96 days", "",
                                     "Press Return to continue  _"}));
  EXPECT_NE(run.NextWait(too_long).screen.find("Enter beginning date"), std::string::npos);
  const Wait& menu = run.WaitShowing(kGraphMenu, too_long);
  EXPECT_EQ(menu.screen,
            Screen({"Graphics programs", "Enter selection or Return for Main Menu", "?", "", "1 = Glucoses by date",
                    "2 = Glucoses by time of day", "3 = Glucoses by day of week", "4 = Insulins by date",
                    "5 = Change dates used in graphs", "", "To print a graph on paper, turn the printer on and",
                    "for a LARGE graph, hold down the LEFT  shift key and press the Prt Sc button",
                    "for a SMALL graph, hold down the RIGHT shift key and press the Prt Sc button"}));
  constexpr std::string_view kChange = "Do you want to change the dates used in the graphs ( Y or N )";
  const Wait& change = run.NextWait(menu);
  EXPECT_EQ(change.screen, Screen({std::string(kChange), "?"}));
  EXPECT_EQ(run.NextWait(change).bells, 1);  // "q"
  // Graph 4 with the default dates, then new dates asked again.
  const Wait& insulins = run.WaitShowing("Graph Patient                           01/11/86 to 02/10/86", change);
  EXPECT_TRUE(insulins.graphics);
  EXPECT_NE(run.NextWait(run.WaitShowing(kChange, insulins)).screen.find("Enter beginning date"), std::string::npos);
}

TEST(ZPlot, AMissingPrescriptionGivesTheOrderlyMessage) {
  FixtureDir fixture;
  AddGraphPatient(fixture);
  // Only the prescription is removed, after the patient was written in full, so the failure comes
  // from opening the patient, before any date is asked.
  std::filesystem::remove(fixture.root() / "PARAM1");
  const ProgramRun run = Plot(fixture, "x");
  EXPECT_EQ(run.next, ProgramId::ZMENU);
  EXPECT_NE(run.final_screen.find("The file PARAM1 is missing."), std::string::npos) << run.final_screen;
}

// The README's picture is the suite's own: the bar graph by time of day as --snapshots writes it
// for the graph fixture. GLUCOPLAN_UPDATE_GOLDEN=1 writes it anew.
TEST(ZPlot, TheReadmePictureIsTheSnapshotOfAGraph) {
  FixtureDir fixture;
  AddGraphPatient(fixture);
  const auto pictures = fixture.root() / "pictures";
  ASSERT_EQ(RunSuiteWithSnapshots(fixture, "5\n01/22/86\n02/10/86\n2\n2\nxxx0\n0\nY\n", pictures), 0);
  const auto taken = FilesWithExtension(pictures, ".png");
  ASSERT_EQ(taken.size(), 2u);  // the legend, then the graph
  EXPECT_EQ(taken[1].filename(), "002-ZPLOT.png");
  const std::string graph = *ReadWholeFile(taken[1]);
  const auto readme_picture =
      std::filesystem::path(GLUCOPLAN_GOLDEN_DIR).parent_path().parent_path() / "docs" / "graph-by-time-of-day.png";
  const char* update = std::getenv("GLUCOPLAN_UPDATE_GOLDEN");
  if (update != nullptr && std::string(update) == "1") {
    ASSERT_TRUE(ReplaceFileAtomically(readme_picture, graph));
  }
  const auto shown = PngImage::Read(*ReadWholeFile(readme_picture));
  const auto made = PngImage::Read(graph);
  ASSERT_TRUE(shown && made);
  ASSERT_EQ(shown->width(), made->width());
  ASSERT_EQ(shown->height(), made->height());
  for (int y = 0; y < made->height(); ++y) {
    for (int x = 0; x < made->width(); ++x) ASSERT_EQ(shown->Pixel(x, y), made->Pixel(x, y)) << x << "," << y;
  }
}

}  // namespace
}  // namespace glucoplan::testing
