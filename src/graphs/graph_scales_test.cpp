/*
 * Checks the scales by their end points and worked cases, and the axes by reading back the
 * characters they print. The drawing tests use a real graphics screen and look at text cells only,
 * not at lines or ticks. Windows are built from a date text and a length, so each case states just
 * what it depends on.
 */
#include "graphs/graph_scales.h"

#include <gtest/gtest.h>

#include "graphics/graphics_screen.h"
#include "graphs/graph_axes.h"
#include "graphs/insulin_graph.h"

namespace glucoplan {
namespace {

// The file day numbers start at an arbitrary 100; the labels depend only on the date and the
// length. The text must be a valid date, as the parsed result is used without a test.
GraphWindow Window(std::string_view first, int days) {
  const Date date = *ParseDate(first);
  return MakeGraphWindow(100, 100 + days - 1, date, first, "");
}

TEST(GraphScales, ScaleEnds) {
  EXPECT_DOUBLE_EQ(GlucoseY(450), 36);
  EXPECT_DOUBLE_EQ(GlucoseY(0), 179);
  // Day 10 of 9 is the position one past the last day, where the scale reaches its right end.
  EXPECT_DOUBLE_EQ(DayX(10, 9), 631);
  EXPECT_DOUBLE_EQ(InsulinY(45, 45), 36);
  EXPECT_DOUBLE_EQ(InsulinY(0, 45), 179);
  EXPECT_EQ(BarHalfWidth(30), 5);  // INT(0.3 * 567 / 31)
  EXPECT_TRUE(FitsOneGraph(Window("01/01/86", MAX_GRAPH_DAYS)));
  EXPECT_FALSE(FitsOneGraph(Window("01/01/86", 96)));
}

TEST(GraphScales, InsulinTopIs180OverAWholeNumberOrTheNextTen) {
  struct Case {
    double largest, top;
  };
  // 45 divides 180 evenly and stays; 45.5 gives 3.96, cut to 3, and so 60. Above 180 the top is
  // strictly higher than the total, so 190 moves on to 200. Zero gives 1, which keeps InsulinY
  // from dividing by 0.
  const Case kCases[] = {{45, 45}, {50, 60}, {100, 180}, {180, 180}, {185, 190}, {190, 200}, {45.5, 60}, {0, 1}};
  for (const Case& c : kCases) EXPECT_DOUBLE_EQ(InsulinTop(c.largest), c.top) << c.largest;
}

TEST(GraphScales, InsulinLabelsStepByTenFromTheTopsMultipleOfFive) {
  GraphicsScreen screen;
  DrawInsulinAxis(screen, 45);
  struct Case {
    int row;
    const char* label;
  };
  // With a top of 45 each unit takes 18 / 45 = 0.4 rows, so labels 10 apart are 4 rows apart.
  const Case kCases[] = {{5, " 45"}, {9, " 35"}, {13, " 25"}, {17, " 15"}, {21, "  5"}};
  for (const Case& c : kCases) {
    std::string shown;
    for (int col = 4; col <= 6; ++col) shown += static_cast<char>(screen.PrintedAt(c.row, col));
    EXPECT_EQ(shown, c.label) << "row " << c.row;
  }
  // These are the rows where 40, 30, 20, 10 and 0 would stand. Column 6 holds a label's last
  // digit, so a blank there shows that none was printed.
  for (int row : {7, 11, 15, 19, 23}) EXPECT_EQ(screen.PrintedAt(row, 6), U' ') << row;
}

TEST(GraphScales, DateLabels) {
  struct Case {
    const char* first;
    int days, d0;
    std::vector<std::array<int, 3>> labels;  // day index, month, day
  };
  // Lengths of 10, 11 and 70 days stand at the edges where the label step changes from 1 to 7 and
  // from 7 to 14. The dates cross month ends, and the last case crosses a year end before its
  // first label.
  const Case kCases[] = {
      {"01/25/86",
       10,
       1,
       {{1, 1, 25},
        {2, 1, 26},
        {3, 1, 27},
        {4, 1, 28},
        {5, 1, 29},
        {6, 1, 30},
        {7, 1, 31},
        {8, 2, 1},
        {9, 2, 2},
        {10, 2, 3}}},
      {"01/25/86", 11, 1, {{1, 1, 25}, {8, 2, 1}}},
      {"01/25/86", 70, 1, {{1, 1, 25}, {15, 2, 8}, {29, 2, 22}, {43, 3, 8}, {57, 3, 22}}},
      {"02/20/88", 70, 1, {{1, 2, 20}, {15, 3, 5}, {29, 3, 19}, {43, 4, 2}, {57, 4, 16}}},  // February of 29 days
      {"12/30/86", 11, 3, {{3, 1, 1}, {10, 1, 8}}},  // the first label carried into January
  };
  for (const Case& c : kCases) {
    std::vector<std::array<int, 3>> labels;
    for (const DateLabel& label : DateLabels(Window(c.first, c.days), c.d0))
      labels.push_back({label.d, label.month, label.day});
    EXPECT_EQ(labels, c.labels) << c.first << " " << c.days;
  }
}

TEST(GraphScales, DateLabelsShowTheMonthAboveTheDay) {
  GraphicsScreen screen;
  const GraphWindow window = Window("01/25/86", 70);
  // Ticks are asked for on every day, yet labels come 14 days apart, because a window of 70 days
  // sets their step.
  DrawDateAxis(screen, window, 1, 1, false);
  for (const DateLabel& label : DateLabels(window, 1)) {
    const double x = DayX(label.d, window.days);
    const int month_col = TextPosition(x / 8 - 1);
    std::string month, day;
    for (int col = month_col; col < month_col + 3; ++col) month += static_cast<char>(screen.PrintedAt(24, col));
    // The day field starts one column left of the month. Reading four cells takes in the blanks
    // around the number, so "  8 " and " 25 " end their digits in the same column.
    for (int col = TextPosition(x / 8 - 2); col < TextPosition(x / 8 - 2) + 4; ++col)
      day += static_cast<char>(screen.PrintedAt(25, col));
    EXPECT_EQ(month, std::string(MonthName(label.month).substr(0, 3)));
    EXPECT_EQ(day, (label.day < 10 ? "  " : " ") + std::to_string(label.day) + " ");
  }
  // 69 days is the longest window that still gets weekly labels.
  EXPECT_EQ(LabelStep(69), 7);
}

}  // namespace
}  // namespace glucoplan
