// ZDIFFS: today's doses taken beside the doses the computer suggested, column by column, and
// the reason the patient gives for each difference. Writes today's day record only when a
// reason was changed, then returns to ZWHYMENU.
#include "advice/advice_files.h"
#include "advice/comparison_lines.h"
#include "console/problem_screen.h"
#include "console/prompts.h"
#include "console/suite.h"

namespace glucoplan {

namespace {

class ComparisonSession {
 public:
  ComparisonSession(Suite& suite, OpenedPatient& opened, DayRecord today, const ComparisonData& data)
      : suite_(suite), screen_(suite.screen), opened_(opened), today_(std::move(today)), data_(data) {}

  ProgramId Run() {
    bool changed = false;
    for (;;) {
      const std::vector<ComparisonLine> lines = ComparisonLines(data_, today_.difference_reason);
      const int first_line_row = Draw(lines);
      const int n = AskLineNumber(lines);
      if (n == 0) break;
      const ComparisonLine& line = lines[static_cast<std::size_t>(n - 1)];
      screen_.PrintAt(first_line_row + n - 1, 1, "*");
      today_.difference_reason[line.column] = AskReason(line.column);
      changed = true;
    }
    if (changed) {
      screen_.PrintLine("Data is being saved");
      const Status saved = opened_.file.WriteDayRecord(opened_.calendar.today_day_number, opened_.calendar, today_);
      if (!saved) return ShowProblem(suite_, saved.problem(), ProgramId::ZMENU);
    }
    return ProgramId::ZWHYMENU;
  }

 private:
  // The screen; returns the row of line 1.
  int Draw(const std::vector<ComparisonLine>& lines) {
    screen_.Clear();
    screen_.PrintLine("COMPARING INSULIN DOSES OF PATIENT AND COMPUTER");
    screen_.PrintLine(NameAndDateLine(opened_, "Date:  "));
    int row = ComparisonHeadingRow(static_cast<int>(lines.size()));
    for (std::string_view heading : kComparisonHeadings) screen_.PrintAt(row++, 1, heading);
    const int first_line_row = row;
    for (const ComparisonLine& line : lines) screen_.PrintAt(row++, 1, line.text);
    return first_line_row;
  }

  // A line number of a "DIFFERENT" line, or 0 to end; a number of another line rings the bell
  // alone (the note is for what is no number).
  int AskLineNumber(const std::vector<ComparisonLine>& lines) {
    for (;;) {
      screen_.BlankRow(3);
      screen_.Print("Enter line no. to change reason for difference ( 1 -" +
                    NumberText(static_cast<double>(lines.size())) + "), RETURN to end");
      const int n = NumberEntry(4, 13);
      if (n == 0) return 0;
      if (n <= static_cast<int>(lines.size()) && lines[static_cast<std::size_t>(n - 1)].different) return n;
      screen_.Bell();
    }
  }

  int AskReason(int column) {
    const std::vector<std::string> menu = ReasonMenuLines(IsSupplementColumn(column));
    int row = 3;
    for (const std::string& line : menu) {
      screen_.BlankRow(row);
      screen_.PrintAt(row++, 1, line);
    }
    return NumberEntry(row, HighestReasonCode(column));
  }

  // Digits only, up to highest; a refused entry rings with a note on the row below.
  int NumberEntry(int row, int highest) {
    return AskLine(screen_, {.row = row, .refused_note = "ILLEGAL VALUE - REENTER"},
                   [highest](std::string_view answer) { return DigitsEntry(answer, highest); });
  }

  Suite& suite_;
  Console& screen_;
  OpenedPatient& opened_;
  DayRecord today_;  // the full record, written back when a reason changed
  const ComparisonData& data_;
};

}  // namespace

ProgramId RunZDiffs(Suite& suite) {
  auto opened = OpenPatient(suite.dir, suite.handover.patient_number, {.prescription = PrescriptionPart::kHeader});
  if (!opened) return ShowProblem(suite, opened.problem(), ProgramId::ZMENU);
  const auto days = ReadYesterdayAndToday(*opened);
  if (!days) return ShowProblem(suite, days.problem(), ProgramId::ZMENU);
  const ComparisonData data = MakeComparisonData(days->shown, opened->prescription);
  return ComparisonSession(suite, *opened, days->read.today, data).Run();
}

}  // namespace glucoplan
