// The terminal backend for real: the suite runs in tmux on a fixture folder, the Main Menu
// appears, "0" and "Y" end it, and the terminal is given back; a terminal of 24 rows is asked to
// become 80 x 25 (a pseudo-terminal of the test's own answers as xterm does) or told how.
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "fixture.h"
#include "graph_fixture.h"

namespace glucoplan::testing {
namespace {

using Clock = std::chrono::steady_clock;
// What a wait allows, on a loaded machine too; the tests' own limit (ctest's) is longer.
constexpr std::chrono::seconds kWaitLimit{40};

std::string Output(const std::string& command) {
  std::string text;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return text;
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) text.append(buffer, n);
  ::pclose(pipe);
  return text;
}

class Tmux {
 public:
  Tmux(const std::string& command, int cols = 90, int rows = 30)
      : name_("glucoplan-test-" + std::to_string(::getpid())) {
    // A suite whose terminal went with the server cannot finish a leak check at its exit (the
    // checker cannot stop it) and would spin on: leaks are checked by the runs without a terminal.
    const std::string start = "LANG=C.UTF-8 LC_ALL=C.UTF-8 ASAN_OPTIONS=detect_leaks=0 " + Command() +
                              " new-session -d -s " + name_ + " -x " + std::to_string(cols) + " -y " +
                              std::to_string(rows) + " \"" + command + "\"";
    started_ = std::system(start.c_str()) == 0;
  }
  ~Tmux() { Run("kill-server 2>/dev/null"); }
  bool started() const { return started_; }
  std::string Screen() const { return Output(Command() + " capture-pane -p -t " + name_); }
  // Until the screen shows text, within the limit; else a failure with the screen last seen.
  ::testing::AssertionResult WaitFor(const std::string& text) const {
    std::string screen;
    for (const auto end = Clock::now() + kWaitLimit; Clock::now() < end;) {
      screen = Screen();
      if (screen.find(text) != std::string::npos) return ::testing::AssertionSuccess();
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return ::testing::AssertionFailure() << "never shown: " << text << "\nthe screen:\n" << screen;
  }
  void Keys(const std::string& keys) const { Run("send-keys -t " + name_ + " " + keys); }
  void Run(const std::string& tmux_command) const { std::system((Command() + " " + tmux_command).c_str()); }
  const std::string& name() const { return name_; }

 private:
  // A server of its own, so that tests running side by side never share one.
  std::string Command() const { return "tmux -L " + name_ + " -f /dev/null"; }

  std::string name_;
  bool started_ = false;
};

// The status line the shell writes when the suite has ended ("" when it never came). The shell
// creates the file before echo fills it: wait for the whole line.
std::string ExitStatus(const std::filesystem::path& status_file) {
  for (const auto end = Clock::now() + kWaitLimit; Clock::now() < end;) {
    if (auto text = ReadWholeFile(status_file); text && text->ends_with("\n")) return *text;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return "";
}

// The suite on a pseudo-terminal of the test's own, of the given size: the test reads what the
// suite sends, types, and resizes the terminal as a terminal's user (or xterm) would.
class PseudoTerminal {
 public:
  PseudoTerminal(const std::filesystem::path& data, int rows, int cols) {
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(cols);
    pid_ = ::forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ == 0) {
      ::setenv("TERM", "xterm-256color", 1);
      ::setenv("LANG", "C.UTF-8", 1);
      ::unsetenv("TMUX");
      ::unsetenv("STY");
      ::execl(GLUCOPLAN_EXE, GLUCOPLAN_EXE, "--data", data.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
  }
  ~PseudoTerminal() {
    if (pid_ > 0 && !ended_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) ::close(master_);
  }
  bool started() const { return pid_ > 0; }
  const std::string& output() const { return output_; }

  // Until the suite has sent text (after what an earlier wait found), within the limit.
  ::testing::AssertionResult WaitFor(std::string_view text) {
    for (const auto end = Clock::now() + kWaitLimit; Clock::now() < end;) {
      if (const auto at = output_.find(text, seen_); at != std::string::npos) {
        seen_ = at + text.size();
        return ::testing::AssertionSuccess();
      }
      if (!ReadSome()) break;
    }
    return ::testing::AssertionFailure() << "never sent: " << Printable(text) << "\nwhat was sent:\n"
                                         << Printable(output_);
  }
  void Resize(int rows, int cols) const {
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(cols);
    ::ioctl(master_, TIOCSWINSZ, &size);  // the suite gets SIGWINCH, as from a terminal
  }
  void Type(std::string_view keys) const {
    if (::write(master_, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size()))
      ADD_FAILURE() << "typing failed";
  }
  // The exit status once the suite has ended; -1 when it did not end within the limit.
  int ExitStatus() {
    for (const auto end = Clock::now() + kWaitLimit; Clock::now() < end;) {
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        ended_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      ReadSome();
    }
    return -1;
  }

 private:
  // Reads what the suite sent within a moment; false once the terminal is closed.
  bool ReadSome() {
    pollfd ready{master_, POLLIN, 0};
    if (::poll(&ready, 1, 50) <= 0) return true;
    char buffer[4096];
    const ssize_t n = ::read(master_, buffer, sizeof buffer);
    if (n <= 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      return false;
    }
    output_.append(buffer, static_cast<std::size_t>(n));
    return true;
  }
  static std::string Printable(std::string_view bytes) {
    std::string text;
    for (char c : bytes) text += c == '\x1b' ? std::string("\\e") : std::string(1, c);
    return text;
  }

  int master_ = -1;
  pid_t pid_ = -1;
  bool ended_ = false;
  std::string output_;
  std::size_t seen_ = 0;
};

TEST(Terminal, MainMenuAppearsAndTheSuiteEnds) {
  if (std::system("command -v tmux >/dev/null 2>&1") != 0) GTEST_SKIP() << "tmux is not installed";
  FixtureDir fixture;
  PatientSetup setup;
  setup.name = "Terminal Patient";
  setup.prescription = TypicalPrescription();
  fixture.AddPatient(1, setup);
  const auto status_file = fixture.root() / "status";
  const std::string command = "TERM=xterm-256color " + std::string(GLUCOPLAN_EXE) + " --data " +
                              fixture.root().string() + "; echo exit=$? > " + status_file.string() + "; sleep 30";
  Tmux tmux(command);
  ASSERT_TRUE(tmux.started());
  ASSERT_TRUE(tmux.WaitFor("Main Menu for Terminal Patient"));
  EXPECT_NE(tmux.Screen().find("Enter option ( 1 - 10  or  RETURN to end )"), std::string::npos);
  tmux.Keys("0 Enter");
  ASSERT_TRUE(tmux.WaitFor("Are you finished for now ( Y or N )"));
  tmux.Keys("Y Enter");
  EXPECT_EQ(ExitStatus(status_file), "exit=0\n");
  // The terminal is back: the suite's screen is gone.
  EXPECT_EQ(tmux.Screen().find("Main Menu for"), std::string::npos) << tmux.Screen();
}

// Main Menu option 5 on the terminal: a graph in braille cells, F11 prints it through the
// screen dump, a key brings back the text screen with the statistics.
TEST(Terminal, AGraphOnTheTerminalAndPrintScreen) {
  if (std::system("command -v tmux >/dev/null 2>&1") != 0) GTEST_SKIP() << "tmux is not installed";
  FixtureDir fixture;
  AddGraphPatient(fixture);
  ASSERT_TRUE(ReplaceFileAtomically(fixture.root() / "glucoplan.conf", "screen_dump = on\n"));
  const auto status_file = fixture.root() / "status";
  Tmux tmux("TERM=xterm-256color " + std::string(GLUCOPLAN_EXE) + " --data " + fixture.root().string() +
            "; echo exit=$? > " + status_file.string() + "; sleep 30");
  ASSERT_TRUE(tmux.started());
  const auto step = [&](const std::string& keys, const std::string& shown) {
    tmux.Keys(keys);
    return tmux.WaitFor(shown);
  };
  ASSERT_TRUE(tmux.WaitFor("Main Menu for Graph Patient"));
  ASSERT_TRUE(step("5 Enter", "Enter beginning date"));
  ASSERT_TRUE(step("01/22/86 Enter", "( Maximum 95 days of data )"));
  ASSERT_TRUE(step("02/10/86 Enter", "5 = Change dates used in graphs"));
  ASSERT_TRUE(step("2 Enter", "2 = Bar   Graph"));
  ASSERT_TRUE(step("2 Enter", "LEGEND for BAR GRAPH"));
  ASSERT_TRUE(step("x", "GLUCOSE PERCENTILES BY TIME OF DAY"));
  const std::string graph = tmux.Screen();
  EXPECT_NE(graph.find("Graph Patient                           01/22/86 to 02/10/86"), std::string::npos) << graph;
  EXPECT_NE(graph.find("   450\u28a4\u2844"), std::string::npos) << graph;  // the scale's label, tick and frame
  EXPECT_NE(graph.find(" am      BREAKFAST       L U N C H      D I N N E R      TIME"), std::string::npos);

  tmux.Keys("F11");
  const auto printout = fixture.root() / "printout";
  bool printed = false;
  for (const auto end = Clock::now() + kWaitLimit; !printed && Clock::now() < end;) {
    printed = FilesWithExtension(printout, ".prn").size() == 1 && FilesWithExtension(printout, ".png").size() == 1;
    if (!printed) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_TRUE(printed);
  EXPECT_TRUE(tmux.WaitFor("Printed to printout/"));
  ASSERT_TRUE(step("x", "GLUCOSE STATISTICS BY TIME OF DAY"));
  EXPECT_EQ(tmux.Screen().find("\u2812"), std::string::npos) << tmux.Screen();  // the text screen again
  ASSERT_TRUE(step("x", "5 = Change dates used in graphs"));
  ASSERT_TRUE(step("0 Enter", "Main Menu for Graph Patient"));
  ASSERT_TRUE(step("0 Enter", "Are you finished for now ( Y or N )"));
  tmux.Keys("Y Enter");
  EXPECT_EQ(ExitStatus(status_file), "exit=0\n");
}

// A terminal of 24 rows is asked to become 80 x 25. One that follows the request (as xterm does;
// here the test's own terminal, resizing when the request comes) goes straight to the Main
// Menu; one that does not is told how to get the 25th row and goes on once it has it.
TEST(Terminal, ATerminalOf24RowsIsAskedForThe25th) {
  FixtureDir fixture;
  fixture.AddPatient(1, TypicalPatient("Terminal Patient"));
  for (const bool follows : {true, false}) {
    SCOPED_TRACE(follows ? "a terminal that follows the request" : "one that does not");
    PseudoTerminal terminal(fixture.root(), 24, 80);
    ASSERT_TRUE(terminal.started());
    ASSERT_TRUE(terminal.WaitFor("\x1b[8;25;80t"));
    if (!follows) {
      ASSERT_TRUE(terminal.WaitFor("This terminal did not take the request to become 80 x 25"));
    }
    terminal.Resize(25, 80);
    ASSERT_TRUE(terminal.WaitFor("Main Menu for Terminal Patient"));
    EXPECT_EQ(terminal.output().find("needs a terminal") != std::string::npos, !follows);
    terminal.Type("0\r");
    ASSERT_TRUE(terminal.WaitFor("Are you finished for now ( Y or N )"));
    terminal.Type("Y\r");
    EXPECT_EQ(terminal.ExitStatus(), 0);
  }
}

// tmux takes no request for a size: under it the message says how to get 25 rows there, and the
// suite goes on when the window gets them.
TEST(Terminal, UnderTmuxTheMessageSaysHowToGet25Rows) {
  if (std::system("command -v tmux >/dev/null 2>&1") != 0) GTEST_SKIP() << "tmux is not installed";
  FixtureDir fixture;
  fixture.AddPatient(1, TypicalPatient("Terminal Patient"));
  Tmux tmux(std::string(GLUCOPLAN_EXE) + " --data " + fixture.root().string() + "; sleep 30", 80, 24);
  ASSERT_TRUE(tmux.started());
  ASSERT_TRUE(tmux.WaitFor("that terminal 26 rows, or 25 with the status line off (tmux set status off)."));
  EXPECT_NE(tmux.Screen().find("Under tmux the window is the terminal around tmux less the status line: give"),
            std::string::npos);
  tmux.Run("resize-window -t " + tmux.name() + " -x 80 -y 25");
  ASSERT_TRUE(tmux.WaitFor("Main Menu for Terminal Patient"));
}

}  // namespace
}  // namespace glucoplan::testing
