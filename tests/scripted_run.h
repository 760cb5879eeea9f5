// Runs the suite in the test process on the virtual screen with a key script, the way
// `glucoplan --script` does, and keeps what a test asserts on: the screens at each input wait,
// the bells, how the run ended and the print jobs.
#pragma once

#include <string>
#include <vector>

#include "common/programs.h"
#include "console/virtual_console.h"
#include "fixture.h"

namespace glucoplan::testing {

using Wait = VirtualConsole::Snapshot;

// Row `row` (1 to 25) of a screen, without trailing blanks; empty below the last row shown.
std::string Row(std::string_view screen, int row);
inline std::string Row(const Wait& wait, int row) { return Row(wait.screen, row); }

// What a run on the virtual screen leaves for a test to assert on. Tests find a wait by what
// its screen shows, so that a wait added or dropped elsewhere in the run does not move them.
struct RunRecord {
  bool keys_ran_out = false;  // the script ended at an input wait
  std::vector<VirtualConsole::Snapshot> waits;
  std::string final_screen;  // the screen when the run ended
  int bells = 0;
  int tones = 0;
  HandOver handover;                   // the hand-over state at the end
  std::vector<std::string> printouts;  // the print jobs, oldest first

  // The screen at the last input wait.
  const std::string& LastScreen() const { return waits.empty() ? final_screen : waits.back().screen; }
  // True when some wait's screen (or the screen at the end) holds the text.
  bool Showed(std::string_view text) const;
  // The first wait whose screen holds the text (after `earlier` when given); when none does the
  // test fails with the screens of the run.
  const Wait& WaitShowing(std::string_view text) const;
  const Wait& WaitShowing(std::string_view text, const Wait& earlier) const;
  // The wait right after `earlier` (the answer to the question it asked); fails the test when
  // the run ended there.
  const Wait& NextWait(const Wait& earlier) const;

 private:
  std::size_t IndexOf(const Wait& wait) const;
  const Wait& WaitShowingFrom(std::string_view text, std::size_t from) const;
  [[noreturn]] void Fail(const std::string& what) const;
};

struct ScriptedRun : RunRecord {
  bool suite_ended = false;  // the programs ran to the end of the suite
};

// keys in the key script notation (a line end is Return).
ScriptedRun RunScript(FixtureDir& fixture, std::string_view keys, ProgramId first = ProgramId::ZMENU,
                      HandOver handover = {});

// One program only: runs `program` and stops at the program it returns (not run).
struct ProgramRun : RunRecord {
  ProgramId next = ProgramId::kExit;
};
ProgramRun RunOneProgram(FixtureDir& fixture, ProgramId program, std::string_view keys, HandOver handover = {});

// Where a golden text file lives (tests/golden/NAME).
std::string GoldenPath(std::string_view name);
// Compares text with the golden file; with GLUCOPLAN_UPDATE_GOLDEN=1 in the environment the
// file is (re)written instead. Returns an empty string when equal, else a description.
std::string CompareWithGolden(std::string_view name, std::string_view text);

// A command beside the suite (suite/verbs.def) run in the test process on the folder, with
// its settings read as main.cpp reads them; what it printed on each stream and its exit status.
struct CommandRun {
  int status = -1;
  std::string out;
  std::string err;
};
CommandRun RunCommand(const DataDir& dir, std::string_view verb, std::vector<std::string> args);

}  // namespace glucoplan::testing
