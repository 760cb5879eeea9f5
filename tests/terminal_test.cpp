// The terminal backend for real: the suite runs in tmux on a fixture folder, the Main Menu
// appears, "0" and "Y" end it, and the terminal is given back.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <thread>

#include "fixture.h"
#include "graph_fixture.h"

namespace glucoplan::testing {
namespace {

std::string Output(const std::string& command) {
  std::string text;
  FILE* pipe = ::popen(command.c_str(), "r");
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) text.append(buffer, n);
  ::pclose(pipe);
  return text;
}

class Tmux {
 public:
  explicit Tmux(const std::string& command) : name_("glucoplan-test-" + std::to_string(::getpid())) {
    const std::string start = "LANG=C.UTF-8 LC_ALL=C.UTF-8 " + Command() + " new-session -d -s " + name_ +
                              " -x 90 -y 30 \"" + command + "\"";
    started_ = std::system(start.c_str()) == 0;
  }
  ~Tmux() { std::system((Command() + " kill-server 2>/dev/null").c_str()); }
  bool started() const { return started_; }
  std::string Screen() const { return Output(Command() + " capture-pane -p -t " + name_); }
  bool WaitFor(const std::string& text) const {
    for (int i = 0; i < 600; ++i) {  // up to a minute on a loaded machine
      if (Screen().find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
  }
  void Keys(const std::string& keys) const { std::system((Command() + " send-keys -t " + name_ + " " + keys).c_str()); }

 private:
  // A server of its own, so that tests running side by side never share one.
  std::string Command() const { return "tmux -L " + name_ + " -f /dev/null"; }

  std::string name_;
  bool started_ = false;
};

// The status line the shell writes when the suite has ended ("" when it never came). The shell
// creates the file before echo fills it: wait for the whole line.
std::string ExitStatus(const std::filesystem::path& status_file) {
  for (int i = 0; i < 600; ++i) {
    if (auto text = ReadWholeFile(status_file); text && text->ends_with("\n")) return *text;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return "";
}

TEST(Terminal, MainMenuAppearsAndTheSuiteEnds) {
  if (std::system("command -v tmux >/dev/null 2>&1") != 0) GTEST_SKIP() << "tmux is not installed";
  FixtureDir fixture;
  PatientSetup setup;
  setup.name = "Terminal Patient";
  setup.prescription = TypicalPrescription();
  fixture.AddPatient(1, setup);
  const auto status_file = fixture.root() / "status";
  const std::string command = "TERM=xterm-256color " + std::string(GLUCOPLAN_EXE) + " --data " +
                              fixture.root().string() + "; echo exit=$? > " + status_file.string() +
                              "; sleep 30";
  Tmux tmux(command);
  ASSERT_TRUE(tmux.started());
  ASSERT_TRUE(tmux.WaitFor("Main Menu for Terminal Patient")) << tmux.Screen();
  EXPECT_NE(tmux.Screen().find("Enter option ( 1 - 10  or  RETURN to end )"), std::string::npos);
  tmux.Keys("0 Enter");
  ASSERT_TRUE(tmux.WaitFor("Are you finished for now ( Y or N )")) << tmux.Screen();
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
  ASSERT_TRUE(tmux.WaitFor("Main Menu for Graph Patient")) << tmux.Screen();
  ASSERT_TRUE(step("5 Enter", "Enter beginning date")) << tmux.Screen();
  ASSERT_TRUE(step("01/22/86 Enter", "( Maximum 95 days of data )")) << tmux.Screen();
  ASSERT_TRUE(step("02/10/86 Enter", "5 = Change dates used in graphs")) << tmux.Screen();
  ASSERT_TRUE(step("2 Enter", "2 = Bar   Graph")) << tmux.Screen();
  ASSERT_TRUE(step("2 Enter", "LEGEND for BAR GRAPH")) << tmux.Screen();
  ASSERT_TRUE(step("x", "GLUCOSE PERCENTILES BY TIME OF DAY")) << tmux.Screen();
  const std::string graph = tmux.Screen();
  EXPECT_NE(graph.find("Graph Patient                           01/22/86 to 02/10/86"), std::string::npos) << graph;
  EXPECT_NE(graph.find("   450\u28a4\u2844"), std::string::npos) << graph;  // the scale's label, tick and frame
  EXPECT_NE(graph.find(" am      BREAKFAST       L U N C H      D I N N E R      TIME"), std::string::npos);

  tmux.Keys("F11");
  const auto printout = fixture.root() / "printout";
  bool printed = false;
  for (int i = 0; i < 600 && !printed; ++i) {
    printed = FilesWithExtension(printout, ".prn").size() == 1 && FilesWithExtension(printout, ".png").size() == 1;
    if (!printed) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_TRUE(printed);
  ASSERT_TRUE(step("x", "GLUCOSE STATISTICS BY TIME OF DAY")) << tmux.Screen();
  EXPECT_EQ(tmux.Screen().find("\u2812"), std::string::npos) << tmux.Screen();  // the text screen again
  ASSERT_TRUE(step("x", "5 = Change dates used in graphs")) << tmux.Screen();
  ASSERT_TRUE(step("0 Enter", "Main Menu for Graph Patient")) << tmux.Screen();
  ASSERT_TRUE(step("0 Enter", "Are you finished for now ( Y or N )")) << tmux.Screen();
  tmux.Keys("Y Enter");
  EXPECT_EQ(ExitStatus(status_file), "exit=0\n");
}

}  // namespace
}  // namespace glucoplan::testing
