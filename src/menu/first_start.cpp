/*
 * Asks one question on an empty data folder, then either writes the demo patients or passes on to
 * first-time setup. RunFirstStart branches on the key that AskFirstQuestion returns. The demo
 * branch builds its data in memory, writes it to the folder and then shows what was made. The
 * outcome goes back to the caller as the id of the next program.
 */
#include "menu/first_start.h"

#include <string>
#include <vector>

#include "common/text.h"
#include "console/problem_screen.h"
#include "console/prompts.h"
#include "demo/demo_data.h"
#include "demo/demo_files.h"

namespace glucoplan {

namespace {

const std::vector<std::string> kFirstQuestion = {
    "Welcome to the Glucoplan",
    "",
    "This folder holds no patients yet.  How would you like to start?",
    "",
    " 1. Look around first, with three made-up demo patients",
    "    (four months of their days, in Advanced mode; none is a real patient)",
    "",
    " 2. Set up a real patient",
    "    (the physician's first-time setup: the patient's name, the first month of",
    "    the patient's data, the computerized prescription, the patient's personal",
    "    data and a new physician password)",
    "",
    "Press 1 or 2",
};

// '1' or '2'; any other key rings the bell and the question is shown again.
char AskFirstQuestion(Console& screen) {
  return AskKeyScreen(screen, kFirstQuestion,
                      [](const Key& key) { return key.Is('1') || key.Is('2') ? std::optional(key.ch) : std::nullopt; });
}

ProgramId MakeDemoPatients(Suite& suite) {
  Console& screen = suite.screen;
  screen.Clear();
  screen.PrintLine("Making the demo patients ...");
  // Building comes before writing, so a failure here ends the branch before WriteDemoData is
  // called.
  const Expected<DemoData> made = MakeDemoData();
  if (!made) return ShowProblem(suite, made.problem(), ProgramId::kExit);
  if (Status written = WriteDemoData(suite.dir, suite.settings, *made); !written) {
    return ShowProblem(suite, written.problem(), ProgramId::kExit);
  }
  std::string names;
  for (std::size_t i = 0; i < made->patients.size(); ++i) {
    // The separator goes in front of a name and depends on its position: three patients give "",
    // ", " and " and ", so "A, B and C". Testing for the first name first keeps a single patient
    // free of an "and".
    names += i == 0 ? "" : i + 1 == made->patients.size() ? " and " : ", ";
    names += TrimRight(made->patients[i].header.name);
  }
  screen.Clear();
  ShowLines(screen, WrapAtBlanks("The demo patients are ready: " + names + ".", kScreenCols - 1));
  ShowLines(screen, {"Their names and values are made up; nothing here is medical advice.",
                     "The physician password of the demo is MAPLE.", "",
                     "For a real patient, start the suite on a folder of its own:", "  glucoplan --data FOLDER"});
  PressAnyKey(screen);
  return ProgramId::ZMENU;
}

}  // namespace

bool FolderIsEmpty(const DataDir& dir) {
  std::error_code error;
  const std::filesystem::directory_iterator entries(dir.root(), error);
  // A default-constructed iterator marks the end, so equality means no entry was found. A folder
  // that cannot be listed counts as not empty, which sends ZMENU to ZINSTALL instead of the
  // question.
  return !error && entries == std::filesystem::directory_iterator();
}

ProgramId RunFirstStart(Suite& suite) {
  return AskFirstQuestion(suite.screen) == '1' ? MakeDemoPatients(suite) : ProgramId::ZINSTALL;
}

}  // namespace glucoplan
