#include "screendump/print_screen_routine.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/data_dir.h"
#include "console/key_script.h"
#include "console/virtual_console.h"
#include "fixture.h"

namespace glucoplan {
namespace {

std::vector<Key> Keys(std::string_view script) {
  std::optional<KeyScriptError> error;
  return ParseKeyScript(script, &error);
}

// The bytes the dump makes of a screen with the key's Shift bits.
std::string DumpBytes(const GraphicsScreen& screen, KeyCode key) {
  // A fresh state and a receiver that takes each byte give the complete dump without console or
  // printer, to be compared with the job's file.
  ScreenDumpState state;
  std::string bytes;
  HandlePrintScreen(state, PrintScreenPress{6, ShiftFlags(key), screen.memory()}, [&](std::uint8_t byte) {
    bytes += static_cast<char>(byte);
    return true;
  });
  return bytes;
}

struct Printed {
  std::vector<std::string> dumps;  // the .prn jobs
  std::vector<std::string> texts;  // the .txt jobs
  int pictures = 0;
};

// One Print Screen key on a graphics screen with a diagonal line, or on a text screen.
Printed PressOn(bool installed, bool graphics, KeyCode key, GraphicsScreen* shown) {
  testing::FixtureDir fixture;
  const auto dir = fixture.root() / "printout";
  VirtualConsole console({Key::Of(key), Key::Char('x')});
  Printer printer(dir, "");
  ScreenDumpState dump;
  SetPrintScreenRoutine(console, printer, installed ? &dump : nullptr);
  console.PrintAt(1, 1, "Main Menu");
  if (graphics) {
    console.SetVideoMode(VideoMode::kGraphics);
    console.graphics().Line(0, 0, 639, 199);
    *shown = console.graphics();
  }
  EXPECT_EQ(console.ReadKey(), Key::Char('x'));
  EXPECT_TRUE(printer.EndJob());
  Printed printed;
  for (const auto& path : testing::FilesWithExtension(dir, ".prn")) printed.dumps.push_back(*ReadWholeFile(path));
  for (const auto& path : testing::FilesWithExtension(dir, ".txt")) printed.texts.push_back(*ReadWholeFile(path));
  printed.pictures = static_cast<int>(testing::FilesWithExtension(dir, ".png").size());
  return printed;
}

TEST(PrintScreenRoutine, TheDumpRunsWhenInstalledAndAGraphicsScreenIsUp) {
  struct Case {
    bool installed;
    bool graphics;
    KeyCode key;
    bool dump;  // else the text rows, on a text screen
  };
  const Case kCases[] = {
      {true, true, KeyCode::kPrintScreenLeft, true},
      {true, true, KeyCode::kPrintScreenRight, true},
      {true, true, KeyCode::kPrintScreenBoth, true},
      {true, false, KeyCode::kPrintScreenLeft, false},
      {false, false, KeyCode::kPrintScreenRight, false},
      {false, true, KeyCode::kPrintScreenLeft, false},  // no text to print, no dump
  };
  for (const Case& c : kCases) {
    GraphicsScreen shown;
    const Printed printed = PressOn(c.installed, c.graphics, c.key, &shown);
    const std::string what = std::string(c.installed ? "installed" : "not installed") +
                             (c.graphics ? ", graphics, key " : ", text, key ") +
                             std::to_string(static_cast<int>(c.key));
    if (c.dump) {
      ASSERT_EQ(printed.dumps.size(), 1u) << what;
      EXPECT_TRUE(printed.dumps[0] == DumpBytes(shown, c.key)) << what;
      EXPECT_EQ(printed.pictures, 1) << what;
    } else {
      EXPECT_TRUE(printed.dumps.empty()) << what;
      EXPECT_EQ(printed.pictures, 0) << what;
    }
    // On a text screen its 25 rows.
    const std::vector<std::string> texts =
        c.graphics ? std::vector<std::string>{} : std::vector<std::string>{"Main Menu\n" + std::string(24, '\n')};
    EXPECT_EQ(printed.texts, texts) << what;
  }
}

// Where the dump went, or that the printer did not answer, is told on the last row until the
// next key.
TEST(PrintScreenRoutine, WhatBecameOfTheDumpIsToldOnTheLastRowUntilTheNextKey) {
  constexpr std::size_t kWholeJob = 3 + 25 * (13 + 4 + 320 + 2) + 2;
  constexpr const char* kNotAnswered = "The printer did not answer.";
  struct Case {
    const char* what;
    const char* command;
    std::size_t answered;  // bytes the printer takes
    std::size_t kept;      // bytes of the job kept as a file
    const char* notice;
  };
  const Case kCases[] = {
      {"a time-out at the first byte", "", 0, 0, kNotAnswered},
      {"a time-out in the middle of a line", "", 3 + 13 + 4 + 100, 3 + 13 + 4 + 100, kNotAnswered},
      {"a printer command that fails", "exit 1", std::string::npos, kWholeJob, kNotAnswered},
      {"a job kept as a file", "", std::string::npos, kWholeJob, "Printed to printout/2027-01-04_101500_ZGRDUMP.prn"},
      {"a printer command that takes it", "cat >/dev/null", std::string::npos, 0,
       "Sent to the printer command: cat >/dev/null"},
  };
  const testing::FixedClock clock({{2027, 1, 4}, 10, 15, 0});
  for (const Case& c : kCases) {
    testing::FixtureDir fixture;
    const auto dir = fixture.root() / "printout";
    VirtualConsole console(Keys("<PRTSC-R>x"));
    console.KeepSnapshots(true);
    Printer printer(dir, c.command);
    if (c.answered != std::string::npos) printer.TimeOutAfter(c.answered);
    ScreenDumpState dump;
    SetPrintScreenRoutine(console, printer, &dump);
    console.SetVideoMode(VideoMode::kGraphics);
    console.graphics().FilledBox(0, 0, 639, 199);
    const GraphicsScreen graph = console.graphics();
    console.Locate(3, 10);

    EXPECT_EQ(console.ReadKey(), Key::Char('x')) << c.what;
    ASSERT_EQ(console.snapshots().size(), 2u) << c.what;  // the wait goes on with the notice
    const std::string shown = console.snapshots()[1].screen;
    EXPECT_TRUE(shown.ends_with("\n" + std::string(c.notice) + "\n")) << c.what << "\n" << shown;
    EXPECT_EQ(dump.status == kDumpError, c.notice == kNotAnswered) << c.what;
    // Then the screen is the graph again, the cursor where the program left it.
    EXPECT_TRUE(console.graphics() == graph) << c.what;
    EXPECT_EQ(console.Row(), 3);
    EXPECT_EQ(console.Col(), 10);
    const auto kept = testing::FilesWithExtension(dir, ".prn");
    if (c.kept == 0) {
      EXPECT_TRUE(kept.empty()) << c.what;
    } else {
      ASSERT_EQ(kept.size(), 1u) << c.what;
      EXPECT_EQ(ReadWholeFile(kept[0])->size(), c.kept) << c.what;
    }
  }
}

}  // namespace
}  // namespace glucoplan
