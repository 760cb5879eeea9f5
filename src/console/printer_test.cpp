/*
 * Drives Printer through its two separate buffers, text ended by EndJob and codes ended by
 * EndCodeJob, and judges the outcome by the files left in a fixture folder and by what a real
 * shell command received. The cases cover jobs kept as files, a printer that times out, commands
 * that fail or leave input unread, and a command taken from a settings file whose modes and owners
 * vary. Each case gets a fresh fixture, so file counts start from zero.
 */
#include "console/printer.h"

#include <sys/stat.h>
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/data_dir.h"
#include "common/settings.h"
#include "fixture.h"
#include "png_image.h"

namespace glucoplan {
namespace {

using namespace std::string_literals;

// Drops SendCode's answer, so a refused byte goes unnoticed here; the time-out test calls SendCode
// itself for that reason.
void SendCodes(Printer& printer, std::string_view bytes) {
  for (char c : bytes) printer.SendCode(static_cast<std::uint8_t>(c));
}

TEST(Printer, AJobOfCodesIsKeptApartWithThePictureOfItsPaper) {
  testing::FixtureDir fixture;
  const auto dir = fixture.root() / "printout";
  Printer printer(dir, "");
  printer.SetProgram("ZTALLY");
  // This text job stays open while the job of codes is sent and ended, which shows that neither
  // buffer leaks into the other and that each file takes its own program name.
  printer.Line("a report");
  const std::string codes =
      "\x1b"
      "K\x02\x00\xff\x01\r\n"s;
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
  // Column 0 has all 8 needles down, 8 x 5 = 40 pixel rows, so row 39 is its last black one and
  // row 40 is white.
  EXPECT_EQ(picture->Pixel(5, 39), 0u);
  EXPECT_EQ(picture->Pixel(6, 0), 0xFFFFFFu);
  EXPECT_EQ(picture->Pixel(11, 35), 0u);  // the second column's bottom needle
  EXPECT_EQ(picture->Pixel(11, 34), 0xFFFFFFu);
  EXPECT_EQ(picture->Pixel(0, 40), 0xFFFFFFu);

  // Nothing sent, nothing printed.
  EXPECT_TRUE(printer.EndCodeJob("ZGRDUMP").answered);
  // An empty job returns before a file name is even made, so the count stays at 1.
  EXPECT_EQ(testing::FilesWithExtension(dir, ".prn").size(), 1u);
}

TEST(Printer, APrinterThatTimesOutTakesNoMoreBytes) {
  testing::FixtureDir fixture;
  const auto dir = fixture.root() / "printout";
  Printer printer(dir, "");
  printer.TimeOutAfter(2);
  EXPECT_TRUE(printer.SendCode('a'));
  EXPECT_TRUE(printer.SendCode('b'));
  // The refused byte also marks the job as cut, which is what makes EndCodeJob report no answer
  // although the two bytes taken are still saved.
  EXPECT_FALSE(printer.SendCode('c'));
  EXPECT_FALSE(printer.EndCodeJob("ZGRDUMP").answered);
  EXPECT_EQ(*ReadWholeFile(testing::FilesWithExtension(dir, ".prn").at(0)), "ab");
  printer.TimeOutAfter(0);
  EXPECT_FALSE(printer.SendCode('a'));
  // With a limit of 0 the buffer is empty but the cut mark is set: answered must be worked out
  // before the early return for an empty job. Ending the job clears the mark.
  EXPECT_FALSE(printer.EndCodeJob("ZGRDUMP").answered);
  EXPECT_EQ(testing::FilesWithExtension(dir, ".prn").size(), 1u);  // an empty job leaves no file
}

TEST(Printer, ACommandMustReadTheWholeJobAndSucceed) {
  struct Case {
    const char* command;
    bool printed;
  };
  // The last two commands exit with 0, so only the unread input can tell them from success.
  const Case kCases[] = {
      {"cat > \"$GLUCOPLAN_TEST_OUT\"", true},
      {"exit 3", false},
      {"true", false},                  // ends without reading
      {"head -c 1 >/dev/null", false},  // ends after reading a little of a long job
  };
  // Longer than a pipe holds, so the command must be reading while the job is written.
  std::string text;
  for (int i = 0; i < 5000; ++i) text += "line " + std::to_string(i) + " of a long printout\n";
  const std::string codes =
      "\x1b"
      "K\x01\x00\x80"s +
      std::string(100000, ' ');
  for (const Case& c : kCases) {
    testing::FixtureDir fixture;
    const auto dir = fixture.root() / "printout";
    const auto out = fixture.root() / "out";
    ::setenv("GLUCOPLAN_TEST_OUT", out.c_str(), 1);
    Printer printer(dir, c.command);
    // Line adds the line end itself, so the job equals text byte for byte.
    for (int i = 0; i < 5000; ++i) printer.Line("line " + std::to_string(i) + " of a long printout");
    EXPECT_EQ(printer.EndJob().ok(), c.printed) << c.command;
    if (c.printed) {
      EXPECT_TRUE(*ReadWholeFile(out) == text);
    }
    SendCodes(printer, codes);
    const Printer::CodeJobEnd end = printer.EndCodeJob("ZGRDUMP");
    EXPECT_EQ(end.answered, c.printed) << c.command;
    // A failing command shows in answered alone, since the job was still written to its file;
    // EndJob, by contrast, returns a problem for the same failure.
    EXPECT_TRUE(end.saved) << c.command;
    if (c.printed) {
      // The shell's > empties the file on opening, so it holds the second job only, not both.
      EXPECT_TRUE(*ReadWholeFile(out) == codes);
    }
    // What the printer did not take is kept; the picture is there either way.
    EXPECT_EQ(testing::FilesWithExtension(dir, ".txt").size(), c.printed ? 0u : 1u) << c.command;
    EXPECT_EQ(testing::FilesWithExtension(dir, ".prn").size(), c.printed ? 0u : 1u) << c.command;
    EXPECT_EQ(testing::FilesWithExtension(dir, ".png").size(), 1u) << c.command;
  }
  ::unsetenv("GLUCOPLAN_TEST_OUT");
}

// The settings' printer command runs only when nobody but the user (or root) can have written
// the settings file or its folder; otherwise every job is kept as a file and its end says why
// and how to mend it.
TEST(Printer, TheSettingsCommandRunsOnlyFromTrustedSettings) {
  // chown leaves an owner or group given as -1 unchanged.
  constexpr uid_t kKeep = static_cast<uid_t>(-1);
  constexpr uid_t kNobody = 65534;
  struct Case {
    const char* what;
    mode_t folder_mode;
    mode_t file_mode;
    uid_t folder_owner;
    uid_t file_owner;
    const char* distrust;  // the start of the reason, with the folder as FOLDER; empty: trusted
  };
  const Case kCases[] = {
      {"the user's own", 0700, 0600, kKeep, kKeep, ""},
      {"readable by all", 0755, 0644, kKeep, kKeep, ""},
      {"a folder others may write", 0777, 0600, kKeep, kKeep, "the folder FOLDER may be written by others"},
      {"a folder the group may write", 0770, 0600, kKeep, kKeep, "the folder FOLDER may be written by others"},
      {"a file others may write", 0700, 0666, kKeep, kKeep, "the file FOLDER/glucoplan.conf may be written by others"},
      {"a folder of another user", 0700, 0600, kNobody, kKeep, "the folder FOLDER belongs to nobody"},
      {"a file of another user", 0700, 0600, kKeep, kNobody, "the file FOLDER/glucoplan.conf belongs to nobody"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    // Giving a file to another user takes root, so without it the ownership cases are skipped
    // rather than failed.
    if ((c.folder_owner != kKeep || c.file_owner != kKeep) && ::geteuid() != 0) {
      std::cout << "(not root: \"" << c.what << "\" left out)\n";
      continue;
    }
    testing::FixtureDir fixture;
    const auto folder = fixture.root();
    const auto settings_path = fixture.dir().Path(DataDir::SettingsName());
    const auto marker = folder / "the command ran";
    // The quotes hold the blanks in the marker's path together, and cat drains the job: with touch
    // alone the input would stay unread and the job would count as failed.
    fixture.WriteFile(DataDir::SettingsName(), "printer = touch '" + marker.string() + "'; cat >/dev/null\n");
    // chmod is not subject to the umask, so the modes are exactly those of the table.
    ASSERT_EQ(::chmod(folder.c_str(), c.folder_mode), 0);
    ASSERT_EQ(::chmod(settings_path.c_str(), c.file_mode), 0);
    ASSERT_EQ(::chown(folder.c_str(), c.folder_owner, kKeep), 0);
    ASSERT_EQ(::chown(settings_path.c_str(), c.file_owner, kKeep), 0);
    const Settings settings = *Settings::Load(settings_path);
    std::string distrust = c.distrust;
    if (const auto at = distrust.find("FOLDER"); at != std::string::npos) distrust.replace(at, 6, folder.string());
    EXPECT_TRUE(settings.distrust().starts_with(distrust)) << settings.distrust();
    // Any text starts with an empty string, so the check above proves nothing for the cases
    // without distrust; this one does.
    EXPECT_EQ(settings.distrust().empty(), distrust.empty());

    const Settings::Command command = settings.CommandOf(kPrinterKey);
    Printer printer(fixture.dir().PrintoutDir(), command.command, command.refusal);
    printer.Line("a printed line");
    const Status printed = printer.EndJob();
    SendCodes(printer, "\x1b@");
    const Printer::CodeJobEnd codes = printer.EndCodeJob("ZGRDUMP");
    // A refused command is not a printer that fails to answer: no command runs, so answered keeps
    // its default of true.
    EXPECT_TRUE(codes.answered);
    // The marker shows whether the shell ran the command at all, which the returned statuses alone
    // could not prove.
    EXPECT_EQ(FileExists(marker), distrust.empty());
    if (distrust.empty()) {
      EXPECT_TRUE(printed);
      EXPECT_TRUE(codes.saved);
      continue;
    }
    ASSERT_FALSE(printed);
    const auto kept = testing::FilesWithExtension(fixture.dir().PrintoutDir(), ".txt");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(printed.problem().message, "The printer command of glucoplan.conf was not run: " + settings.distrust() +
                                             ". The printout was kept as " + kept[0].string() + ".");
    // The advice must fit the cause: chmod where the modes are too wide, chown where the owner is
    // someone else.
    EXPECT_NE(
        settings.distrust().find(c.folder_owner == kKeep && c.file_owner == kKeep
                                     ? "(to mend: check the settings and then chmod go-w "
                                     : "(to mend: run the suite as nobody, or check the settings and then chown "),
        std::string::npos);
    ASSERT_FALSE(codes.saved);
    // Unlike the text job's message, this one names neither the reason nor the file, so the count
    // below checks that the codes were kept.
    EXPECT_EQ(codes.saved.problem().message, "Kept in printout/: the settings' printer command is not trusted.");
    EXPECT_EQ(testing::FilesWithExtension(fixture.dir().PrintoutDir(), ".prn").size(), 1u);
  }
}

}  // namespace
}  // namespace glucoplan
