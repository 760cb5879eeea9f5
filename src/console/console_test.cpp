#include <sstream>

#include <gtest/gtest.h>

#include <sstream>

#include "common/display_text.h"
#include "common/text.h"
#include "console/key_script.h"
#include "console/problem_screen.h"
#include "console/virtual_console.h"

namespace glucoplan {
namespace {

std::vector<Key> Keys(std::string_view script) {
  std::optional<KeyScriptError> error;
  auto keys = ParseKeyScript(script, &error);
  EXPECT_FALSE(error) << script;
  return keys;
}

TEST(TextScreen, WrapsAndScrollsRowsOneToTwentyFour) {
  VirtualConsole console;
  console.Locate(25, 1);
  console.Print("status line");
  console.Locate(1, 1);
  for (int i = 1; i <= 30; ++i) console.PrintLine("line " + std::to_string(i));
  EXPECT_EQ(console.RowText(1), "line 8");
  EXPECT_EQ(console.RowText(23), "line 30");
  EXPECT_EQ(console.RowText(24), "");
  EXPECT_EQ(console.RowText(25), "status line");  // never scrolled

  console.Clear();
  console.Print(std::string(80, 'a'));
  console.PrintLine();  // exactly 80 characters and a line end: no blank row
  console.Print("b");
  EXPECT_EQ(console.RowText(2), "b");
  console.Locate(25, 75);
  console.Print("0123456789");  // row 25 is cut, not wrapped
  EXPECT_EQ(console.RowText(25), std::string(74, ' ') + "012345");

  // Scrolled round the rows many times, and cleared after it: every row where it belongs.
  for (int i = 1; i <= 100; ++i) console.PrintLine("line " + std::to_string(i));
  console.Locate(5, 8);
  console.Print("x");
  std::string want;
  for (int i = 78; i <= 100; ++i) want += "line " + std::to_string(i) + (i == 82 ? "x\n" : "\n");
  EXPECT_EQ(console.ScreenText(), want + "\n" + std::string(74, ' ') + "012345\n");
  console.Clear();
  console.PrintLine("after");
  EXPECT_EQ(console.ScreenText(), "after\n" + std::string(24, '\n'));
}

// Nothing is made at a wait unless the transcript or a test's snapshots read it.
TEST(VirtualConsole, ScreenTextOnlyForWhatReadsIt) {
  for (const bool keep : {false, true}) {
    for (const bool transcribe : {false, true}) {
      VirtualConsole console(Keys("ab"));
      std::ostringstream transcript;
      console.KeepSnapshots(keep);
      if (transcribe) console.SetTranscript(&transcript);
      console.Print("first");
      console.Bell();
      console.ReadKey();
      console.PrintAt(2, 1, "second");
      console.ReadKey();
      EXPECT_EQ(console.snapshots().size(), keep ? 2u : 0u);
      if (keep) {
        EXPECT_EQ(console.snapshots()[0].screen, "first\n" + std::string(24, '\n'));
        EXPECT_EQ(console.snapshots()[0].bells, 1);
        EXPECT_EQ(console.snapshots()[1].box.substr(0, 7), "first  ");
      }
      EXPECT_EQ(transcript.str(), !transcribe ? ""
                                              : "--- wait key bells=1\nfirst\n" + std::string(24, '\n') +
                                                    "--- wait key bells=0\nfirst\nsecond\n" + std::string(23, '\n'));
    }
  }
}

TEST(Console, GraphicsScreenTakesTheTextWhileItIsShown) {
  VirtualConsole console(Keys("x<CR>y"));
  std::ostringstream transcript;
  console.SetTranscript(&transcript);
  std::vector<std::string> pictures;
  console.SetGraphicsWaitHandler(
      [&](const GraphicsScreen&, std::string_view program) { pictures.push_back(std::string(program)); });
  console.SetProgramName("ZPLOT");
  console.PrintAt(3, 5, "text screen");
  console.SetVideoMode(VideoMode::kGraphics);
  EXPECT_EQ(console.video_mode(), VideoMode::kGraphics);
  EXPECT_EQ(console.ScreenText(), std::string(25, '\n'));  // shown cleared
  console.PrintAt(2, 1, "on graphics");
  console.graphics().Line(0, 0, 15, 0);
  EXPECT_EQ(console.Row(), 2);
  EXPECT_EQ(console.Col(), 12);
  EXPECT_EQ(console.ReadLine(), "x");  // the answer line too
  EXPECT_EQ(console.graphics().PrintedAt(2, 14), U'x');
  console.SetVideoMode(VideoMode::kText);
  EXPECT_EQ(console.RowText(3), "    text screen");  // as it was left
  EXPECT_EQ(console.Row(), 3);
  EXPECT_EQ(console.Col(), 16);
  console.ReadKey();
  EXPECT_EQ(pictures, std::vector<std::string>{"ZPLOT"});  // the text screen's wait takes none
  EXPECT_EQ(transcript.str().substr(0, transcript.str().find('\n', transcript.str().find('\n') + 1) + 1),
            "--- wait line graphics bells=0\n\u2809\u2809\n");
  EXPECT_NE(transcript.str().find("\non graphics?\n"), std::string::npos);
  EXPECT_NE(transcript.str().find("--- wait key bells=0\n"), std::string::npos);
}

TEST(DisplayText, FileBytesAreMadeSafe) {
  EXPECT_EQ(DisplayText("ab\x07"
                        "c\x1b[2J"),
            "ab?c?[2J");
  EXPECT_EQ(DisplayText("\xb0\xfe"), "\u2591\u25a0");      // PC characters 176 and 254
  EXPECT_EQ(DisplayText("M\xc3\xbcller"), "M\u00fcller");  // UTF-8 stays
  EXPECT_EQ(DisplayText("M\x81ller"), "M\u00fcller");      // PC character 129
  // Characters that take no cell or two, or turn the writing direction, would move every
  // column after them: each is one "?".
  const struct {
    const char* text;
    const char* shown;
  } kCases[] = {
      {"a\u200bb", "a?b"},                           // zero-width space
      {"a\u202eevil\u202c", "a?evil?"},              // right-to-left override and its end
      {"\ufeffx", "?x"},                             // byte order mark
      {"e\u0301", "e?"},                             // combining acute accent
      {"\u65e5\u672c", "??"},                        // double-width ideographs
      {"\uff21", "?"},                               // full-width A
      {"\U0001F600", "?"},                           // a pictograph of two cells
      {"\u00e9\u2591\u03b1", "\u00e9\u2591\u03b1"},  // one cell each: kept
  };
  for (const auto& c : kCases) EXPECT_EQ(DisplayText(c.text), c.shown) << c.text;
}

// The printer's byte-wise path keeps the rules of the decoding the screen uses, for every
// byte alone and for the sequences where UTF-8 and the PC character set meet.
TEST(DisplayText, MessageTextEscapesWhatTheTerminalShouldNotGet) {
  struct Case {
    const char* text;
    const char* escaped;
  };
  const Case kCases[] = {
      {"days.csv, row 2", "days.csv, row 2"},
      {"M\xc3\xbcller \u2591", "M\u00fcller \u2591"},     // UTF-8 shown in one cell stays
      {"\xff\x81x", "\\xFF\\x81x"},                       // no UTF-8
      {"a\x1b[2J\tb\x7f", "a\\x1B[2J\\x09b\\x7F"},        // control bytes
      {"\xc2\x85 \u202e", "\\xC2\\x85 \\xE2\\x80\\xAE"},  // C1 control, direction override
      {"\xe2\x82", "\\xE2\\x82"},                         // a sequence cut short
      {"C:\\x", "C:\\x"},
  };
  for (const Case& c : kCases) EXPECT_EQ(EscapedMessageText(c.text), c.escaped) << c.text;
}

TEST(DisplayText, BytewiseMatchesDecoding) {
  std::vector<std::string> texts;
  for (int byte = 0; byte < 256; ++byte) texts.push_back("a" + std::string(1, static_cast<char>(byte)) + "b");
  // Each byte in each place of a longer plain run, which is read eight bytes at a time.
  for (int byte = 0; byte < 256; ++byte) {
    for (std::size_t place = 0; place < 19; ++place) {
      std::string run = "The quick brown fox";
      run[place] = static_cast<char>(byte);
      texts.push_back(run);
    }
  }
  for (const char* text : {"\xc2\x85", "\xc2\xa0", "\xe2\x94", "\xe2\x94\x80", "\xe0\x80\x80", "\xed\xa0\x80",
                           "\xf0\x9f\x98\x80", "\xf4\x90\x80\x80", "\xc3", "x\xc3\xbc\xb0\x1b\x7f", "\xe2\x80\x8b",
                           "e\xcc\x81", "\xe4\xb8\x80"}) {  // zero width, combining, double width
    texts.emplace_back(text);
  }
  for (const std::string& text : texts) {
    std::string appended = "head ";
    AppendDisplayText(appended, text);
    EXPECT_EQ(appended, "head " + EncodeUtf8(DecodeDisplayText(text))) << text;
  }
}

TEST(KeyScript, Notation) {
  const std::vector<Key> keys = Keys("a<CR>\n<BS><ESC><F1><F10><LT><PRTSC-L>");
  const std::vector<Key> want = {Key::Char('a'),
                                 Key::Of(KeyCode::kReturn),
                                 Key::Of(KeyCode::kReturn),
                                 Key::Of(KeyCode::kBackspace),
                                 Key::Of(KeyCode::kEscape),
                                 Key::Function(1),
                                 Key::Function(10),
                                 Key::Char('<'),
                                 Key::Of(KeyCode::kPrintScreenLeft)};
  EXPECT_EQ(keys, want);
  std::optional<KeyScriptError> error;
  ParseKeyScript("<F11>", &error);
  EXPECT_TRUE(error);
  ParseKeyScript("a<b", &error);
  EXPECT_TRUE(error);
}

TEST(Console, ReadLineEchoesAndErases) {
  VirtualConsole console(Keys("12<BS>3\n"));
  console.KeepSnapshots(true);
  console.Print("Enter:");
  EXPECT_EQ(console.ReadLine(), "13");
  EXPECT_EQ(console.RowText(1), "Enter:? 13");
  EXPECT_EQ(console.Row(), 2);
  ASSERT_EQ(console.snapshots().size(), 1u);  // one wait for the whole line
  EXPECT_TRUE(console.snapshots()[0].line);
  EXPECT_EQ(console.snapshots()[0].screen.substr(0, 8), "Enter:?\n");
}

TEST(Console, ReadLineStaysOnItsRow) {
  VirtualConsole console(Keys(std::string(90, 'x') + "\n"));
  console.Locate(3, 60);
  const std::string text = console.ReadLine();
  EXPECT_EQ(text.size(), 18u);  // columns 62..79
  EXPECT_EQ(console.total_bells(), 72);
}

TEST(Console, EscapeDigitIsAFunctionKeyAndPrintScreenIsServed) {
  VirtualConsole console(Keys("<ESC>9<ESC>0<ESC>x<PRTSC-R>y"));
  int dumps = 0;
  console.SetPrintScreenHandler([&](KeyCode code) {
    EXPECT_EQ(code, KeyCode::kPrintScreenRight);
    ++dumps;
  });
  EXPECT_EQ(console.ReadKey(), Key::Function(9));
  EXPECT_EQ(console.ReadKey(), Key::Function(10));
  EXPECT_EQ(console.ReadKey(), Key::Of(KeyCode::kEscape));
  EXPECT_EQ(console.ReadKey(), Key::Char('x'));
  EXPECT_EQ(console.ReadKey(), Key::Char('y'));
  EXPECT_EQ(dumps, 1);
  EXPECT_THROW(console.ReadKey(), InputEnded);
}

}  // namespace
}  // namespace glucoplan

namespace glucoplan {
namespace {

TEST(ProblemScreen, LongMessagesBreakAtBlanks) {
  struct Case {
    const char* message;
    const char* row1;
    const char* row2;
  };
  const Case kCases[] = {
      // "entered" stands across column 79: cut there, it would lose its last letters to row 2.
      {"The prescription of this patient names no insulin regimen yet; it must be entered before daily entry.",
       "The prescription of this patient names no insulin regimen yet; it must be", "entered before daily entry."},
      {"The file PATDAT3 could not be updated; the copy made before the update is kept as PATDAT3.BAK and "
       "nothing else was changed.",
       "The file PATDAT3 could not be updated; the copy made before the update is kept",
       "as PATDAT3.BAK and nothing else was changed."},
  };
  for (const Case& c : kCases) {
    VirtualConsole console(std::vector<Key>{Key::Char(' ')});
    Printer printer("/nonexistent", "");
    DataDir dir("/nonexistent");
    Settings settings = *Settings::Load("/nonexistent/glucoplan.conf");
    Suite suite{console, printer, dir, settings, {}};
    EXPECT_EQ(ShowProblem(suite, {c.message}, ProgramId::ZMENU), ProgramId::ZMENU);
    EXPECT_EQ(console.RowText(1), c.row1);
    EXPECT_EQ(console.RowText(2), c.row2);
    EXPECT_EQ(console.RowText(3), "You will be returned to the Main Menu.");
  }
}

// The box a test compares: every row to the right edge, the cursor's row and column marked.
TEST(VirtualConsole, ScreenBoxMarksTheEdgeAndTheCursor) {
  VirtualConsole console;
  console.Print(std::string(79, 'x') + "y");
  console.PrintAt(3, 1, "Enter");
  const std::string box = console.ScreenBox();
  const std::string blank_row = std::string(80, ' ') + "|\n";
  EXPECT_EQ(box, std::string(79, 'x') + "y|\n" + blank_row + "Enter" + std::string(75, ' ') + "|<\n" +
                     Repeat(blank_row, 22) + "     ^\n");
}

}  // namespace
}  // namespace glucoplan
