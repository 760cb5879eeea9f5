/*
 * Asks for a new physician password during setup, then stores it in the settings. AskSetupPassword
 * notes the state of the present setting, lets AskNewPassword repeat its two hidden entries until
 * they agree or RETURN alone is given, and saves the result. The dialogue redraws three fixed rows
 * below the explanation: the question, the answer and a note on the last refusal.
 */
#include "menu/setup_password.h"

#include <optional>
#include <string>

#include "common/physician_password.h"
#include "console/problem_screen.h"
#include "console/prompts.h"

namespace glucoplan {

namespace {

// The explanation fills rows 1 to 6, so the question on row 8 leaves one empty row between them.
constexpr int kQuestionRow = 8;
constexpr int kAnswerRow = 9;
constexpr std::size_t kLongestTyped = 40;  // more keys than any password holds are not kept

// An answer line whose keys are not shown: Return ends it, Backspace takes back the last key.
std::string ReadHiddenAnswer(Console& screen) {
  screen.BlankRow(kAnswerRow);
  screen.Print("? ");
  std::string typed;
  for (;;) {
    const Key key = screen.ReadKey();
    if (key.IsReturn()) return typed;
    // The test for an empty answer matters, because pop_back on an empty string is undefined.
    if (key.IsBackspace() && !typed.empty()) {
      typed.pop_back();
    } else if (key.IsChar() && typed.size() < kLongestTyped) {
      // Keys past the limit are dropped, but the 40 that are kept are still too many for a
      // password of 5, so an overlong answer is refused and not cut down to a valid one.
      typed += key.ch;
    }
  }
}

void ShowQuestion(Console& screen, std::string_view question, std::string_view note = {}) {
  screen.BlankRow(kQuestionRow);
  screen.Print(question);
  // The note's row is blanked even when there is no note, so an earlier refusal does not stay
  // beside the second question.
  screen.BlankRow(kAnswerRow + 1);
  screen.Print(note);
}

// The new password typed twice alike; nullopt for Return alone.
std::optional<std::string> AskNewPassword(Console& screen, std::string_view keep) {
  std::string note;
  for (;;) {
    ShowQuestion(screen, "Type the new password and RETURN, or only RETURN to keep " + std::string(keep), note);
    const std::string first = ReadHiddenAnswer(screen);
    // This has to come before the validity check, which would refuse RETURN alone as too short.
    if (first.empty()) return std::nullopt;
    if (!IsValidNewPassword(first)) {
      screen.Bell();
      note = "The password must be 5 characters, without blanks.";
      continue;
    }
    ShowQuestion(screen, "Type the same password again");
    // After a mismatch the first entry is forgotten as well, and both have to be typed again.
    if (ReadHiddenAnswer(screen) == first) return first;
    screen.Bell();
    note = "The two passwords differ.";
  }
}

// In place of the question.
void Say(Console& screen, const std::vector<std::string>& lines) {
  // The rows are blanked from the bottom up, so the question's row comes last and the lines are
  // printed from there.
  for (int row = kAnswerRow + 1; row >= kQuestionRow; --row) screen.BlankRow(row);
  ShowLines(screen, lines);
  PressAnyKey(screen);
}

}  // namespace

void AskSetupPassword(Suite& suite) {
  Console& screen = suite.screen;
  // Both flags are read before the settings change, because the closing message depends on the
  // state found at the start.
  const bool usable = PasswordSettingUsable(suite.settings);
  const bool is_default = PasswordAccepts(suite.settings, kDefaultPassword);
  screen.Clear();
  ShowLines(screen,
            {"Physician password", "", "The roster of patients and the computerized prescription open only with",
             "the physician password: 5 letters, digits or signs, without blanks.  At the",
             "physician gate it is typed as five keys, without RETURN, in capitals or in", "small letters."});
  const auto chosen = AskNewPassword(screen, is_default || !usable ? "the default" : "the present one");
  // RETURN alone normally writes nothing, but a missing or damaged setting would keep the gate
  // shut, so the default is stored in its place.
  if (chosen || !usable) {
    const Settings before = suite.settings;  // what the gate goes by when the new one is not saved
    if (!SetPassword(suite.settings, chosen ? std::string_view(*chosen) : kDefaultPassword)) return;
    if (Status saved = suite.settings.Save(); !saved) {
      // Without this the gate would go by a password in memory that the settings file does not
      // hold.
      suite.settings = before;
      ShowProblem(suite, saved.problem(), ProgramId::ZMENU);
      return;
    }
  }
  if (chosen) {
    Say(screen, {"The new physician password is set."});
  } else if (is_default || !usable) {
    // When a usable password other than the default is kept, neither branch applies and no message
    // is shown.
    Say(screen, {"Warning:  the default password is kept; change it later with --set-password:",
                 "glucoplan --data " + suite.dir.root().string() + " --set-password"});
  }
}

}  // namespace glucoplan
