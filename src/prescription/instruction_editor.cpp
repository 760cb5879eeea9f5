/*
 * Asks for a line number, edits that line in place and asks again, until the answer 0 saves all
 * the lines. What a key does is decided on a working copy by ApplyLineKey; the loop here only
 * repaints what its result says has changed. The caller's line takes the edited text at Return, so
 * nothing typed reaches it before.
 */
#include "prescription/instruction_editor.h"

#include "common/prescription_file.h"
#include "prescription/instruction_line.h"
#include "prescription/number_entry.h"
#include "prescription/plan_prompts.h"
#include "prescription/plan_screens.h"

namespace glucoplan {

namespace {

constexpr int kFirstLineRow = 8;  // line m is on row m + 7
constexpr int kTextColumn = 7;
constexpr int kToneHz = 400;

// The line number to edit, 0 to end; refused answers beep and are asked again on row 2.
int ReadLineNumber(Console& screen) {
  screen.BlankRow(1, kAnswerRowEnd);
  screen.Print("Enter line number to edit (1-15), or 0 to end");
  return AskLine(screen, PlanAnswerRow(2), [](std::string_view answer) -> std::optional<int> {
    const auto number = CheckNumberAnswer(answer, 0, kInstructionLines, NumberMode::kWhole);
    if (!number) return std::nullopt;
    return static_cast<int>(*number);
  });
}

void EditLine(Console& screen, std::string* line, int row) {
  InstructionLineEdit edit = StartLineEdit(*line);
  *line = edit.working;  // the stored line is padded too
  screen.SetCursor(CursorShape::kUnderline);
  for (;;) {
    screen.Locate(row, edit.position + kTextColumn - 1);
    // The position is noted before the key is applied, because a typed character moves it on. In
    // column 70 the position wraps to 1, yet the character belongs at screen column 70 + 7 - 1 =
    // 76.
    const int at = edit.position;
    const Key key = screen.ReadKey();
    switch (ApplyLineKey(&edit, key)) {
      case LineKeyResult::kAccepted:
        *line = edit.working;
        screen.PrintAt(row, kTextColumn, *line);
        return;
      case LineKeyResult::kCleared: screen.PrintAt(row, kTextColumn, edit.working); break;
      case LineKeyResult::kRefused: screen.Bell(); break;
      case LineKeyResult::kWrapped:
        screen.PrintAt(row, at + kTextColumn - 1, std::string(1, key.ch));
        screen.Tone(kToneHz, 1);
        break;
      case LineKeyResult::kMoved:
        // Backspace also reports a move but has no character to paint.
        if (key.IsChar()) screen.PrintAt(row, at + kTextColumn - 1, std::string(1, key.ch));
        break;
    }
  }
}

}  // namespace

Status EditInstructions(Console& screen, const DataDir& dir, int patient_number, std::string_view patient_name,
                        Instructions* lines) {
  screen.Clear();
  const auto text = InstructionScreenLines(patient_name, *lines);
  for (std::size_t i = 0; i < text.size(); ++i) screen.PrintAt(4 + static_cast<int>(i), 1, text[i]);
  for (;;) {
    const int m = ReadLineNumber(screen);
    if (m == 0) return SaveFreeText(dir, *lines, patient_number);
    EditLine(screen, &(*lines)[m], m + kFirstLineRow - 1);
  }
}

}  // namespace glucoplan
