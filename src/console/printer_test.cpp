/*
 * Tests the two kinds of print job, text and codes, by the files they leave or by what a command
 * received. Each test prints into the folder of its own fixture, and the command test makes a new
 * one for each command, so the file counts start from nothing.
 */
#include "console/printer.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/data_dir.h"
#include "fixture.h"
#include "png_image.h"

namespace glucoplan {
namespace {

using namespace std::string_literals;

// Drops the answer of SendCode, so the time-out test calls SendCode itself.
void SendCodes(Printer& printer, std::string_view bytes) {
  for (char c : bytes) printer.SendCode(static_cast<std::uint8_t>(c));
}

TEST(Printer, AJobOfCodesIsKeptApartWithThePictureOfItsPaper) {
  testing::FixtureDir fixture;
  const auto dir = fixture.root() / "printout";
  Printer printer(dir, "");
  // Names the text job only; the job of codes gets its name from EndCodeJob.
  printer.SetProgram("ZTALLY");
  // This job stays open while the codes are sent and ended, which shows that the two do not mix.
  printer.Line("a report");
  // 0xff strikes all eight needles, 0x01 only the bottom one. The line feed makes the paper 12
  // needle rows high, hence 12 * 5 = 60 pixels below.
  const std::string codes = "\x1b" "K\x02\x00\xff\x01\r\n"s;
  SendCodes(printer, codes);
  const Printer::CodeJobEnd end = printer.EndCodeJob("ZGRDUMP");
  EXPECT_TRUE(end.answered);
  EXPECT_TRUE(end.saved);
  ASSERT_TRUE(printer.EndJob());

  const auto jobs = testing::FilesWithExtension(dir, ".prn");
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_TRUE(jobs[0].filename().string().ends_with("_ZGRDUMP.prn"));
  EXPECT_EQ(*ReadWholeFile(jobs[0]), codes);
  EXPECT_EQ(*ReadWholeFile(testing::FilesWithExtension(dir, ".txt").at(0)), "a report\n");
  // 8 inches by 1/6 inch at 360 to the inch; a dot is 6 x 5 pixels, black on white.
  auto picture = testing::PngImage::Read(*ReadWholeFile(std::filesystem::path(jobs[0]).replace_extension(".png")));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width(), 2880);
  EXPECT_EQ(picture->height(), 60);
  EXPECT_EQ(picture->Pixel(0, 0), 0u);
  // The far corner of the first column: its bottom needle ends at pixel row 7 * 5 + 4 = 39.
  EXPECT_EQ(picture->Pixel(5, 39), 0u);
  EXPECT_EQ(picture->Pixel(6, 0), 0xFFFFFFu);
  EXPECT_EQ(picture->Pixel(11, 35), 0u);   // the second column's bottom needle
  EXPECT_EQ(picture->Pixel(11, 34), 0xFFFFFFu);
  EXPECT_EQ(picture->Pixel(0, 40), 0xFFFFFFu);

  // Nothing sent, nothing printed.
  EXPECT_TRUE(printer.EndCodeJob("ZGRDUMP").answered);
  EXPECT_EQ(testing::FilesWithExtension(dir, ".prn").size(), 1u);
}

TEST(Printer, APrinterThatTimesOutTakesNoMoreBytes) {
  testing::FixtureDir fixture;
  const auto dir = fixture.root() / "printout";
  Printer printer(dir, "");
  printer.TimeOutAfter(2);
  EXPECT_TRUE(printer.SendCode('a'));
  EXPECT_TRUE(printer.SendCode('b'));
  // Two bytes are already held, which meets the limit, so this one is refused and the job is
  // marked as cut.
  EXPECT_FALSE(printer.SendCode('c'));
  EXPECT_FALSE(printer.EndCodeJob("ZGRDUMP").answered);
  EXPECT_EQ(*ReadWholeFile(testing::FilesWithExtension(dir, ".prn").at(0)), "ab");
  // With a limit of 0 nothing is stored, yet the time-out must still be reported: EndCodeJob sets
  // answered before it returns early for an empty job.
  printer.TimeOutAfter(0);
  EXPECT_FALSE(printer.SendCode('a'));
  EXPECT_FALSE(printer.EndCodeJob("ZGRDUMP").answered);
  EXPECT_EQ(testing::FilesWithExtension(dir, ".prn").size(), 1u);  // an empty job leaves no file
}

TEST(Printer, ACommandMustReadTheWholeJobAndSucceed) {
  struct Case {
    const char* command;
    bool printed;
  };
  // The last two commands exit with 0, so only the bytes they leave unread make them fail.
  const Case kCases[] = {
      {"cat > \"$GLUCOPLAN_TEST_OUT\"", true},
      {"exit 3", false},
      {"true", false},                    // ends without reading
      {"head -c 1 >/dev/null", false},    // ends after reading a little of a long job
  };
  // Longer than a pipe holds, so the command must be reading while the job is written.
  std::string text;
  // Must match the lines printed below, as the output of cat is compared with it byte for byte.
  for (int i = 0; i < 5000; ++i) text += "line " + std::to_string(i) + " of a long printout\n";
  // One dot and then blanks: a long job whose paper is only one needle row high.
  const std::string codes = "\x1b" "K\x01\x00\x80"s + std::string(100000, ' ');
  for (const Case& c : kCases) {
    testing::FixtureDir fixture;
    const auto dir = fixture.root() / "printout";
    const auto out = fixture.root() / "out";
    ::setenv("GLUCOPLAN_TEST_OUT", out.c_str(), 1);
    Printer printer(dir, c.command);
    for (int i = 0; i < 5000; ++i) printer.Line("line " + std::to_string(i) + " of a long printout");
    EXPECT_EQ(printer.EndJob().ok(), c.printed) << c.command;
    if (c.printed) {
      // Compared before the codes are sent, because the second run of cat overwrites the same
      // file.
      EXPECT_TRUE(*ReadWholeFile(out) == text);
    }
    SendCodes(printer, codes);
    const Printer::CodeJobEnd end = printer.EndCodeJob("ZGRDUMP");
    EXPECT_EQ(end.answered, c.printed) << c.command;
    // A failed command makes EndJob report a problem, but for codes it only clears answered; saved
    // speaks of the files alone.
    EXPECT_TRUE(end.saved) << c.command;
    if (c.printed) {
      EXPECT_TRUE(*ReadWholeFile(out) == codes);
    }
    // What the printer did not take is kept; the picture is there either way.
    EXPECT_EQ(testing::FilesWithExtension(dir, ".txt").size(), c.printed ? 0u : 1u) << c.command;
    EXPECT_EQ(testing::FilesWithExtension(dir, ".prn").size(), c.printed ? 0u : 1u) << c.command;
    EXPECT_EQ(testing::FilesWithExtension(dir, ".png").size(), 1u) << c.command;
  }
  ::unsetenv("GLUCOPLAN_TEST_OUT");
}

}  // namespace
}  // namespace glucoplan
