#include "console/print_job.h"

#include <gtest/gtest.h>

#include "console/virtual_console.h"
#include "fixture.h"

namespace glucoplan {
namespace {

// A printed job is followed, at the next wait, by where it went on row 25, until the next key;
// a job the printer command did not take gives its problem instead, and no job no note.
TEST(PrintJob, WhereTheJobWentIsNotedAtTheNextWait) {
  struct Case {
    const char* command;
    bool printed;
    const char* note;  // "" for none
  };
  const Case kCases[] = {
      {"", true, "Printed to printout/2027-01-04_101500_ZPLANOUT.txt"},
      {"cat >/dev/null", true, "Sent to the printer command: cat >/dev/null"},
      {"exit 3", false, ""},  // the job is kept as a file and the problem says so
  };
  const testing::FixedClock clock({{2027, 1, 4}, 10, 15, 0});
  for (const Case& c : kCases) {
    testing::FixtureDir fixture;
    VirtualConsole console({Key::Char('x'), Key::Char('y')});
    console.KeepSnapshots(true);
    Printer printer(fixture.dir().PrintoutDir(), c.command);
    printer.SetProgram("ZPLANOUT");
    console.PrintAt(1, 1, "Printing computerized prescription");
    printer.Line("I.  Computerized prescription");
    EXPECT_EQ(EndPrintJob(console, printer).ok(), c.printed) << c.command;
    console.Clear();
    console.PrintAt(1, 1, "The menu again");
    console.ReadKey();
    EXPECT_TRUE(EndPrintJob(console, printer)) << c.command;  // nothing open: nothing to say
    console.ReadKey();
    ASSERT_EQ(console.snapshots().size(), 2u);
    EXPECT_EQ(console.snapshots()[0].screen, "The menu again\n" + std::string(23, '\n') + c.note + "\n") << c.command;
    EXPECT_EQ(console.snapshots()[1].screen, "The menu again\n" + std::string(24, '\n')) << c.command;
  }
}

}  // namespace
}  // namespace glucoplan
