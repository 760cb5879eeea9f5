// The terminal backend for real: the suite runs in tmux on a fixture folder, the Main Menu
// appears, "0" and "Y" end it, and the terminal is given back.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <thread>

#include "fixture.h"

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
  // The shell creates the file before echo fills it: wait for the whole line.
  std::string status;
  for (int i = 0; i < 600; ++i) {
    if (auto text = ReadWholeFile(status_file); text && text->ends_with("\n")) {
      status = *text;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_EQ(status, "exit=0\n");
  // The terminal is back: the suite's screen is gone.
  EXPECT_EQ(tmux.Screen().find("Main Menu for"), std::string::npos) << tmux.Screen();
}

}  // namespace
}  // namespace glucoplan::testing
