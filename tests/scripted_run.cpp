/*
 * Drives the programs from a parsed key script and turns the outcome into a record that tests
 * query, with helpers to compare text with golden files and to run one command. RunScript and
 * RunOneProgram share RecordRun, which builds console, printer, settings and suite, runs the given
 * body and then fills the record. The lookups on RunRecord work on the recorded screens alone, and
 * a failed one throws with all of them in the message. RunCommand goes past the console and
 * collects two text streams instead.
 */
#include "scripted_run.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "common/glucose_unit.h"
#include "common/settings.h"
#include "console/key_script.h"
#include "console/printer.h"
#include "console/suite.h"
#include "screendump/print_screen_routine.h"
#include "screendump/zgrdump.h"
#include "suite/dispatcher.h"
#include "suite/verbs.h"

namespace glucoplan::testing {

namespace {

// A script that does not parse throws with the parser's message, so a typing slip in a test fails
// before any program runs.
std::vector<Key> Keys(std::string_view keys) {
  std::optional<KeyScriptError> error;
  auto parsed = ParseKeyScript(keys, &error);
  if (error) throw std::runtime_error(error->message);
  return parsed;
}

std::vector<std::string> Printouts(const FixtureDir& fixture) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  // With the error_code overload a missing folder gives an empty loop, so a run that printed
  // nothing yields no jobs instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator(fixture.dir().PrintoutDir(), error)) {
    files.push_back(entry.path());
  }
  // Oldest first: by the time each job was written (names alone put "-2" before the first job).
  std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
    std::error_code error;
    const auto time_a = std::filesystem::last_write_time(a, error);
    const auto time_b = std::filesystem::last_write_time(b, error);
    // Equal write times fall back to path order, which keeps the sort consistent.
    return time_a != time_b ? time_a < time_b : a < b;
  });
  std::vector<std::string> jobs;
  for (const auto& path : files) jobs.push_back(*ReadWholeFile(path));
  return jobs;
}

}  // namespace

bool RunRecord::Showed(std::string_view text) const {
  for (const auto& wait : waits) {
    if (wait.screen.find(text) != std::string::npos) return true;
  }
  // Text drawn after the last input wait is in no snapshot, so the final screen is searched too.
  return final_screen.find(text) != std::string::npos;
}

std::string Row(std::string_view screen, int row) {
  std::istringstream lines{std::string(screen)};
  std::string line;
  // Reads and discards rows until the wanted one: row 2 of "A\nB" gives "B", and row 3 gives ""
  // because getline fails.
  for (int r = 1; r <= row; ++r) {
    if (!std::getline(lines, line)) return "";
  }
  return line;
}

// Finds the wait by its address, not its content, so it must be a reference into this record's own
// waits; a copied Wait, or one from another run or a copy of the record, fails.
std::size_t RunRecord::IndexOf(const Wait& wait) const {
  if (waits.empty() || &wait < waits.data() || &wait >= waits.data() + waits.size()) {
    Fail("the wait given is not one of this run");
  }
  return static_cast<std::size_t>(&wait - waits.data());
}

const Wait& RunRecord::WaitShowingFrom(std::string_view text, std::size_t from) const {
  // from may equal waits.size(), when the earlier wait was the last; the loop is then skipped and
  // the search fails.
  for (std::size_t i = from; i < waits.size(); ++i) {
    if (waits[i].screen.find(text) != std::string::npos) return waits[i];
  }
  Fail("no wait" + std::string(from == 0 ? "" : " after wait " + std::to_string(from - 1)) + " shows \"" +
       std::string(text) + "\"");
}

const Wait& RunRecord::WaitShowing(std::string_view text) const { return WaitShowingFrom(text, 0); }

const Wait& RunRecord::WaitShowing(std::string_view text, const Wait& earlier) const {
  // The + 1 leaves the earlier wait out, even when its own screen holds the text.
  return WaitShowingFrom(text, IndexOf(earlier) + 1);
}

const Wait& RunRecord::NextWait(const Wait& earlier) const {
  const std::size_t next = IndexOf(earlier) + 1;
  if (next == waits.size()) Fail("the run ended at wait " + std::to_string(next - 1));
  return waits[next];
}

void RunRecord::Fail(const std::string& what) const {
  std::string seen = what + "; the screens seen:";
  for (std::size_t i = 0; i < waits.size(); ++i) seen += "\n--- wait " + std::to_string(i) + "\n" + waits[i].screen;
  seen += "\n--- at the end\n" + final_screen;
  throw std::runtime_error(seen);
}

namespace {

// Runs body (the dispatcher's work) on a virtual screen and records what the test needs.
template <class Body>
void RecordRun(FixtureDir& fixture, std::string_view keys, HandOver handover, RunRecord* record, Body body) {
  VirtualConsole console(Keys(keys));
  console.KeepSnapshots(true);
  Printer printer(fixture.dir().PrintoutDir(), "");
  auto settings = *Settings::Load(fixture.dir().Path(DataDir::SettingsName()));
  // The unit of the folder's settings, as the executable starts with it.
  Suite suite{console,
              printer,
              fixture.dir(),
              settings,
              std::move(handover),
              SettingsGlucoseUnit(settings).value_or(GlucoseUnit::kMgPerDl)};
  // Print Screen as the executable serves it.
  ScreenDumpState dump;
  SetPrintScreenRoutine(console, printer, ScreenDumpInstalled(settings) ? &dump : nullptr);
  // Running out of keys is a normal end and the record is still filled; any other exception leaves
  // here with the record unfilled.
  try {
    body(suite);
  } catch (const InputEnded&) {
    record->keys_ran_out = true;
  }
  // The open print job is ended before Printouts reads the folder below.
  if (Status printed = printer.EndJob(); !printed) throw std::runtime_error(printed.problem().message);
  record->waits = console.snapshots();
  record->final_screen = console.ScreenText();
  record->bells = console.total_bells();
  record->tones = console.tones();
  record->handover = suite.handover;
  record->printouts = Printouts(fixture);
}

}  // namespace

ScriptedRun RunScript(FixtureDir& fixture, std::string_view keys, ProgramId first, HandOver handover) {
  ScriptedRun run;
  RecordRun(fixture, keys, std::move(handover), &run, [&](Suite& suite) {
    RunSuite(suite, first);
    // Reached only when RunSuite returns, so a finished run has either suite_ended or keys_ran_out
    // set, not both.
    run.suite_ended = true;
  });
  return run;
}

ProgramRun RunOneProgram(FixtureDir& fixture, ProgramId program, std::string_view keys, HandOver handover) {
  ProgramRun run;
  // When the keys run out, next keeps its default kExit; keys_ran_out tells that apart from a
  // program that really returned kExit.
  RecordRun(fixture, keys, std::move(handover), &run, [&](Suite& suite) { run.next = RunProgram(suite, program); });
  return run;
}

std::string GoldenPath(std::string_view name) { return std::string(GLUCOPLAN_GOLDEN_DIR) + "/" + std::string(name); }

std::string CompareWithGolden(std::string_view name, std::string_view text) {
  const std::string path = GoldenPath(name);
  const char* update = std::getenv("GLUCOPLAN_UPDATE_GOLDEN");
  if (update != nullptr && std::string(update) == "1") {
    std::ofstream(path, std::ios::binary) << text;
    return "";
  }
  auto golden = ReadWholeFile(path);
  if (!golden) return "golden file missing: " + path + " (run with GLUCOPLAN_UPDATE_GOLDEN=1 to create it)";
  if (*golden == text) return "";
  std::istringstream want(*golden), got{std::string(text)};
  std::string want_line, got_line;
  for (int line = 1;; ++line) {
    const bool more_want = static_cast<bool>(std::getline(want, want_line));
    const bool more_got = static_cast<bool>(std::getline(got, got_line));
    if (!more_want && !more_got) break;
    if (want_line != got_line || more_want != more_got) {
      return "differs from " + path + " at line " + std::to_string(line) + "\n  want: " + want_line +
             "\n  got:  " + got_line;
    }
  }
  // Reached when the lines agree but the bytes do not: "a" and "a\n" both read as the single line
  // "a".
  return "differs from " + path + " (line ends or the last line)";
}

CommandRun RunCommand(const DataDir& dir, std::string_view verb, std::vector<std::string> args) {
  Settings settings = Must(Settings::Load(dir.Path(DataDir::SettingsName())));
  std::ostringstream out;
  std::ostringstream err;
  VerbContext context{dir, settings, std::move(args), out, err, "glucoplan"};
  context.unit = SettingsGlucoseUnit(settings).value_or(GlucoseUnit::kMgPerDl);
  const VerbEntry* found = VerbByName(verb);
  // An unknown verb throws, so a misspelt name in a test cannot pass for a command that ended with
  // an error status.
  if (found == nullptr) throw std::runtime_error("no command " + std::string(verb));
  CommandRun run;
  run.status = found->run(context);
  run.out = out.str();
  run.err = err.str();
  return run;
}

}  // namespace glucoplan::testing
