/*
 * Lays out one worksheet page as lines of text. BuildWorksheetPage derives the regimen's layout
 * and the 13 insulin boxes once, then has DayBlock append the same block for each day, and closes
 * the page with the legends and a form feed line. The box contents, rules and headings are
 * separate strings that line up only because their widths and tab columns agree.
 */
#include "worksheets/worksheet_page.h"

#include "common/numbers.h"
#include "common/records.h"
#include "common/regimen.h"
#include "common/text.h"
#include "reports/report_text.h"

namespace glucoplan {

namespace {

// The parts of a day block that vary with the regimen. The rules must stay as wide as the boxes
// printed above them.
struct Layout {
  bool pump = false;          // regimen 6: the basal rate box takes the place of the third column
  std::string third_heading;  // "NPH |", "Ultr|", "|Basl|"
  std::string rule_a;         // below the headings and the breakfast row
  std::string rule_b;         // below the lunch, dinner and bedtime rows
};

Layout LayoutOf(const Prescription& p) {
  Layout layout;
  layout.pump = UsesPump(p.regimen);
  const std::string heading = ThirdColumnHeading(p.regimen, p.intermediate_insulin);
  // DayBlock adds this straight after "|Rout|Supp|", whose last bar already opens a third column,
  // so the usual heading needs only a closing bar. The pump heading brings its own opening bar,
  // which gives "|Rout|Supp||Basl|".
  layout.third_heading = layout.pump ? "|" + heading + "|" : heading + "|";
  layout.rule_a = layout.pump ? "|----|----||----|" : "|----|----|----|";
  layout.rule_b = layout.pump ? "|----|----|" : "|----|----|----|";
  return layout;
}

// The insulin boxes of a lunch, dinner or bedtime row starting at column `first`.
std::string LaterBoxes(const OneBased<std::string, 13>& cells, int first, bool pump) {
  std::string boxes = "|" + cells[first] + "|" + cells[first + 1] + "|";
  if (!pump) boxes += cells[first + 2] + "|";
  return boxes;
}

// Appends one day to out: 13 lines, or 27 with the extra section. The insulin columns are numbered
// 1-3 for breakfast, 4-6 for lunch, 7-9 for dinner, 10-12 for bedtime, and 13 for the basal rate.
void DayBlock(const WorksheetInput& in, const Layout& layout, const OneBased<std::string, 13>& cells,
              std::vector<std::string>& out) {
  const std::string glucose_rule_3 = "|-----|-----|-----|";
  const std::string glucose_rule_2 = "|-----|-----|";
  const std::string hypo_rule = "|----|";
  const std::string hypo_box = "|    |";
  out.push_back(PrintLine("____/____/___ ").Tab(41).Add("INSULIN").Tab(60).Add("Sick:    Y     N").str());
  const std::string glucose =
      in.unit == GlucoseUnit::kMgPerDl ? "GLUCOSE" : "GLUCOSE " + std::string(UnitName(in.unit));
  out.push_back(PrintLine().Tab(20).Add(glucose).Tab(39).Add("Regular").str());
  out.push_back(PrintLine()
                    .Tab(14)
                    .Add("|2-4am|Befor|After|")
                    .Tab(37)
                    .Add("|Rout|Supp|")
                    .Add(layout.third_heading)
                    .Tab(55)
                    .Add("|Hypo|")
                    .str());
  const std::string rule_4 =
      PrintLine().Tab(14).Add(glucose_rule_3).Tab(37).Add(layout.rule_a).Tab(55).Add(hypo_rule).str();
  out.push_back(rule_4);
  // With a pump, column 13 is printed in place of column 3, in a box with its own opening bar to
  // match the heading.
  const std::string breakfast_boxes =
      "|" + cells[1] + "|" + cells[2] + "|" + (layout.pump ? "|" + cells[13] + "|" : cells[3] + "|");
  out.push_back(PrintLine("Breakfast")
                    .Tab(14)
                    .Add("|     |     |     |")
                    .Tab(37)
                    .Add(breakfast_boxes)
                    .Tab(55)
                    .Add(hypo_box)
                    .Tab(62)
                    .Add("Bedtime-breakfast")
                    .str());
  out.push_back(rule_4);
  // The later rows have no 2-4 am box. The breakfast boxes start at column 14 and one box with its
  // bar takes 6 columns, so column 20 falls under "Befor".
  const std::string rule_later_2 =
      PrintLine().Tab(20).Add(glucose_rule_2).Tab(37).Add(layout.rule_b).Tab(55).Add(hypo_rule).str();
  // The period is the stretch that ends at the meal, so the Lunch row asks for reactions between
  // breakfast and lunch. Lunch prints columns 4 to 6 and dinner 7 to 9, or just the first two of
  // each with a pump.
  const struct {
    const char* meal;
    int first_column;
    const char* period;
  } later[] = {{"Lunch", 4, "Breakfast-lunch"}, {"Dinner", 7, "Lunch-dinner"}};
  for (const auto& row : later) {
    out.push_back(PrintLine(row.meal)
                      .Tab(20)
                      .Add("|     |     |")
                      .Tab(37)
                      .Add(LaterBoxes(cells, row.first_column, layout.pump))
                      .Tab(55)
                      .Add(hypo_box)
                      .Tab(62)
                      .Add(row.period)
                      .str());
    out.push_back(rule_later_2);
  }
  out.push_back(PrintLine("Bedtime")
                    .Tab(20)
                    .Add("|     |")
                    .Tab(37)
                    .Add(LaterBoxes(cells, 10, layout.pump))
                    .Tab(55)
                    .Add(hypo_box)
                    .Tab(62)
                    .Add("Dinner-bedtime")
                    .str());
  out.push_back(PrintLine().Tab(20).Add("|-----|").Tab(37).Add(layout.rule_b).Tab(55).Add(hypo_rule).str());

  if (in.extra) {
    const std::string two_rules =
        PrintLine().Tab(21).Add("|---------|---------|").Tab(56).Add("|---------|---------|").str();
    out.push_back(std::string(79, '-'));
    out.push_back(PrintLine().Tab(21).Add("  URINARY").Tab(56).Add(" DIET (amount eaten)").str());
    out.push_back(PrintLine().Tab(21).Add("| KETONES |ACTIVITY |").Tab(56).Add("| during  |snack aft|").str());
    out.push_back(two_rules);
    const char* periods[] = {"Bedtime-breakfast", "Breakfast-lunch", "Lunch-dinner", "Dinner-bedtime"};
    const char* meals[] = {"Breakfast", "Lunch", "Dinner", "Bedtime"};
    // Both lists are read with the same index, so their order must agree: each period on the left
    // ends at the meal on the right.
    for (int i = 0; i < 4; ++i) {
      out.push_back(PrintLine(periods[i])
                        .Tab(21)
                        .Add("|         |         |")
                        .Tab(46)
                        .Add(meals[i])
                        .Tab(56)
                        .Add("|         |         |")
                        .str());
      out.push_back(two_rules);
    }
    out.push_back("Comment:");
    out.push_back("Weight :");
  }
  out.push_back(std::string(79, '='));
}

}  // namespace

// Example: under regimen 1 with the supplement refused when well but not when sick, box 11 stays
// blank; under regimen 2 with both refused it becomes "****".
OneBased<std::string, 13> WorksheetCells(const Prescription& p) {
  // The worksheet serves well and sick days alike.
  const bool bedtime = BedtimeSupplementNotRefused('N', p) || BedtimeSupplementNotRefused('Y', p);
  // DayMask is asked only for a regimen that has columns; the fallback of 13 times 'Y' leaves each
  // box open.
  const std::string mask =
      RegimenHasColumns(p.regimen) ? DayMask(ColumnView::kPrinted, p.regimen, bedtime) : std::string(13, 'Y');
  OneBased<std::string, 13> cells;
  // The mask counts from 0 and the cells from 1. Both fillings are four characters wide, like the
  // "----" of the rules; another width would shift the rest of the row.
  for (int c = 1; c <= 13; ++c) cells[c] = mask[static_cast<std::size_t>(c - 1)] == 'N' ? "****" : "    ";
  return cells;
}

std::vector<std::string> BuildWorksheetPage(const WorksheetInput& in) {
  const Layout layout = LayoutOf(in.prescription);
  const auto cells = WorksheetCells(in.prescription);
  std::vector<std::string> out = {"DAILY WORKSHEET for " + in.name, ""};
  // With the title and its blank line, four plain days and three legend lines make 57 lines, and
  // two extended days with five legend lines make 61, before the form feed. Changes to DayBlock
  // count two or four times against the paper length.
  const int days = in.extra ? 2 : 4;
  for (int day = 0; day < days; ++day) DayBlock(in, layout, cells, out);
  out.insert(out.end(), {"PREVENTABLE CAUSES OF HYPO/HYPERGLYCEMIA:",
                         "N = None, A = Activity, D = Diet, I = Insulin, S = Stress, O = Other",
                         "HYPOGLYCEMIC REACTIONS:  0 = none, 1 = mild, 2 = moderate, 3 = severe"});
  if (in.extra) {
    out.push_back("URINARY KETONES:  N = none, T = trace, S = small, M = medium, L = large");
    out.push_back("ACTIVITY/DIET:  0=none, 1=much less, 2=less, 3=usual, 4=more, 5=maximal");
  }
  out.push_back(std::string(kFormFeedLine));
  return out;
}

}  // namespace glucoplan
