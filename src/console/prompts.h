// The questions every dialogue is made of: an answer line asked until it passes a check, a Y/N
// answer, "Press any key to continue", and lines shown on the screen. A refused answer rings the
// bell and the same question is asked again in the same place; the user leaves a question only
// by an answer that passes (Return, "0" and the like are answers the check takes).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"

namespace glucoplan {

inline constexpr std::string_view kPressAnyKey = "Press any key to continue";

// Where an answer line is read. The row is blanked from column 1 to last_col before each answer,
// which is then read from col; row 0 is the row the cursor is on when the question is asked.
struct AnswerAt {
  int row = 0;
  int col = 1;
  int last_col = 80;
  std::string_view refused_note = {};  // shown on the row below after a refused answer
};

// Reads answers at `at` until check (a function of the typed text giving a std::optional)
// accepts one; returns the accepted value.
template <class Check>
auto AskLine(Console& screen, AnswerAt at, Check check) {
  const int row = at.row != 0 ? at.row : screen.Row();
  for (;;) {
    screen.BlankRow(row, at.last_col);
    if (at.col != 1) screen.Locate(row, at.col);
    if (auto value = check(screen.ReadLine())) return *std::move(value);
    screen.Bell();
    if (!at.refused_note.empty()) {
      screen.BlankRow(row + 1, at.last_col);
      screen.Print(at.refused_note);
    }
  }
}

// The lines from the cursor on, each followed by a line end.
void ShowLines(Console& screen, const std::vector<std::string>& lines);

// A whole screen as the question: draw() puts it on the screen (ending where the answer is
// read), and after a refused answer and the bell it is drawn again.
template <class Draw, class Check>
auto AskScreen(Console& screen, Draw draw, Check check) {
  for (;;) {
    draw();
    if (auto value = check(screen.ReadLine())) return *std::move(value);
    screen.Bell();
  }
}
// The same with the lines of a cleared screen as the question; the answer follows them.
template <class Check>
auto AskScreen(Console& screen, const std::vector<std::string>& lines, Check check) {
  return AskScreen(
      screen,
      [&] {
        screen.Clear();
        ShowLines(screen, lines);
      },
      check);
}
// The lines of a cleared screen as the question of one key, which is not shown: check (a Key
// giving a std::optional) accepts it, else the bell and the screen again.
template <class Check>
auto AskKeyScreen(Console& screen, const std::vector<std::string>& lines, Check check) {
  for (;;) {
    screen.Clear();
    ShowLines(screen, lines);
    if (auto value = check(screen.ReadKey())) return *std::move(value);
    screen.Bell();
  }
}

// Y/N answers: "Y" or "y" is yes, "N" or "n" no (blanks around ignored); with kReturnIsNo an
// empty or blank answer is no as well.
enum class YesNo { kStrict, kReturnIsNo };
bool AskYesNo(Console& screen, AnswerAt at, YesNo kind = YesNo::kStrict);
bool AskYesNo(Console& screen, const std::vector<std::string>& lines, YesNo kind = YesNo::kStrict);

// "Press any key to continue" and one key that is neither shown nor used. By default on the next
// row after a blank row; with row set, on that row (blanked to last_col first); `after` is shown
// on the row below before the key is read.
struct AnyKey {
  bool blank_row = true;
  int row = 0;
  int last_col = 80;
  std::string_view after = {};
};
void PressAnyKey(Console& screen, AnyKey how = {});

}  // namespace glucoplan
