/*
 * Builds the usual-times listing and runs the loop that corrects it. The kLines table ties each
 * row's label and prompt name to a UsualTimes member, so listing and editor share one order. Edits
 * gather in a local copy, and the file is written once, after the loop, if that copy differs from
 * what was read.
 */
#include "admin/usual_times_screen.h"

#include <fmt/format.h>

#include "console/prompts.h"

namespace glucoplan {

namespace {

constexpr int kPromptRow = 22;
constexpr int kAnswerRow = 23;

struct TimeLine {
  const char* label;
  const char* name;
  int UsualTimes::*member;
};

// Position sets the number on screen: answer 3 picks kLines[2], dinner. The prompt's "1 - 4" and
// the check against '4' are written by hand and must follow a change of length.
constexpr TimeLine kLines[] = {{"Breakfast", "breakfast", &UsualTimes::breakfast},
                               {"Lunch", "lunch", &UsualTimes::lunch},
                               {"Dinner", "dinner", &UsualTimes::dinner},
                               {"Bedtime", "bedtime", &UsualTimes::bedtime}};

}  // namespace

std::vector<std::string> UsualTimesLines(const UsualTimes& times) {
  std::vector<std::string> lines = {"Usual times of day", ""};
  int number = 1;
  for (const TimeLine& line : kLines) {
    lines.push_back(fmt::format("{:>2}  {:<10}{}", number++, line.label, FormatClockTime(times.*line.member)));
  }
  lines.push_back("");
  lines.push_back("Readings of a meter or a sensor brought in with their clock times are placed");
  lines.push_back("on the times of day by these times.");
  return lines;
}

Status AskUsualTimes(Suite& suite, int patient_number) {
  Console& screen = suite.screen;
  auto read = ReadUsualTimes(suite.dir, patient_number);
  if (!read) return read.problem();
  const UsualTimes before = *read;
  UsualTimes times = before;
  for (;;) {
    screen.Clear();
    const std::vector<std::string> lines = UsualTimesLines(times);
    for (std::size_t i = 0; i < lines.size(); ++i) screen.PrintAt(static_cast<int>(i) + 1, 1, lines[i]);
    screen.PrintAt(kPromptRow, 1, "Enter line to correct ( 1 - 4, RETURN = none )");
    const int line = AskLine(screen, {kAnswerRow, 1, 75}, [](std::string_view answer) -> std::optional<int> {
      while (!answer.empty() && answer.front() == ' ') answer.remove_prefix(1);
      while (!answer.empty() && answer.back() == ' ') answer.remove_suffix(1);
      // 0 is free to mean done because line numbers start at 1.
      if (answer.empty()) return 0;
      if (answer.size() == 1 && answer[0] >= '1' && answer[0] <= '4') return answer[0] - '0';
      return std::nullopt;
    });
    if (line == 0) break;
    const TimeLine& edited = kLines[line - 1];
    screen.BlankRow(kPromptRow);
    screen.PrintAt(kPromptRow, 1,
                   fmt::format("Type the {} time as HH:MM followed by RETURN ( RETURN = as it is )", edited.name));
    times.*edited.member = AskLine(screen, {kAnswerRow, 1, 75}, [&](std::string_view answer) -> std::optional<int> {
      while (!answer.empty() && answer.front() == ' ') answer.remove_prefix(1);
      while (!answer.empty() && answer.back() == ' ') answer.remove_suffix(1);
      if (answer.empty()) return times.*edited.member;  // RETURN keeps the time
      const auto minutes = ParseClockTime(answer);
      if (!minutes) return std::nullopt;
      // The new time is tried in a copy, so a refused answer leaves times untouched. With
      // breakfast at 07:30 (450), lunch at 06:00 (360) is refused and asked again.
      UsualTimes candidate = times;
      candidate.*edited.member = *minutes;
      if (UsualTimesProblem(candidate)) return std::nullopt;
      return *minutes;
    });
  }
  // Compares values, so a time changed and then set back writes nothing.
  if (times == before) return Status::Ok();
  return WriteUsualTimes(suite.dir, patient_number, times);
}

}  // namespace glucoplan
