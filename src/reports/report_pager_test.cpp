#include "reports/report_pager.h"

#include <gtest/gtest.h>

#include "console/virtual_console.h"
#include "fixture.h"

namespace glucoplan::testing {
namespace {

// Pages of blocks, as the multi-day report prints its key and its days: the first page the key
// and two days, every later one three days, whatever lines each holds.
TEST(ReportPager, BlocksPerPageEndThePrintedPages) {
  FixtureDir fixture;
  VirtualConsole console;
  Printer printer(fixture.dir().PrintoutDir(), "");
  ReportPager pager(console, printer, ReportOutput::kScreenAndPrinter, {.blocks_per_page = 3});
  pager.Lines({"key", "codes"});
  pager.EndBlock();
  for (int day = 1; day <= 8; ++day) {
    pager.Line("day " + std::to_string(day));
    pager.EndBlock();
  }
  ASSERT_TRUE(pager.EndPrintout());
  EXPECT_EQ(*ReadWholeFile(printer.LastDestination()),
            "key\ncodes\nday 1\nday 2\n\fday 3\nday 4\nday 5\n\fday 6\nday 7\nday 8\n\f");
  EXPECT_EQ(console.RowText(10), "day 8");  // the screen shows every line, without pages
}

}  // namespace
}  // namespace glucoplan::testing
