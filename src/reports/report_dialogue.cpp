#include "reports/report_dialogue.h"

#include "common/numbers.h"
#include "common/text.h"

namespace glucoplan {

namespace {

// One date question; the answer without blanks around it, or the default for an empty one.
std::string AskDate(Console& screen, std::string_view heading, std::string_view valid_from,
                    std::string_view last_held, std::string_view prompt, std::string_view default_text) {
  screen.Clear();
  screen.PrintLine(heading);
  screen.PrintLine("Valid dates are " + std::string(valid_from) + " to " + std::string(last_held));
  screen.PrintLine(prompt);
  const std::string typed = screen.ReadLine();
  const std::string_view answer = Trim(typed);
  return answer.empty() ? std::string(default_text) : std::string(answer);
}

}  // namespace

std::optional<ReportRange> AskReportRange(Console& screen, std::string_view heading, const CalendarRecord& calendar,
                                          const ReportPeriod& defaults) {
  const std::string first_held = FirstDateText(calendar);
  const std::string last_held = LastDateText(calendar);
  for (;;) {
    ReportRange range;
    range.start_text = AskDate(screen, heading, first_held, last_held,
                               "Enter beginning date in MM/DD/YY format ( Return = " + defaults.start_text +
                                   ", 0 = end )",
                               defaults.start_text);
    if (range.start_text == "0") return std::nullopt;
    const auto start = DayOfText(range.start_text, calendar);
    if (!start) {
      screen.Bell();
      continue;
    }
    range.start_day = start->day_number;
    for (;;) {
      range.end_text = AskDate(screen, heading, range.start_text, last_held,
                               "Enter ending date in MM/DD/YY format ( Return = " + defaults.end_text + " )",
                               defaults.end_text);
      if (const auto end = DayOfText(range.end_text, calendar)) {
        range.end_day = end->day_number;
        break;
      }
      screen.Bell();
    }
    if (range.end_day >= range.start_day) return range;
    screen.Bell();
  }
}

ReportOutput AskReportOutput(Console& screen, std::string_view heading, std::string_view prompt) {
  for (;;) {
    screen.Clear();
    screen.PrintLine(heading);
    screen.PrintLine(prompt);
    const auto value = ParseNumberAnswer(screen.ReadLine());
    if (value && (*value == 0 || *value == 1)) return ReportOutput::kScreen;
    if (value && *value == 2) return ReportOutput::kScreenAndPrinter;
    screen.Bell();
  }
}

Expected<std::vector<DayRecord>> ReadRangeDays(const PatientFile& file, const CalendarRecord& calendar, int first_day,
                                               int last_day) {
  std::vector<DayRecord> days;
  for (int n = first_day; n <= last_day; ++n) {
    auto day = file.ReadDayRecord(n, calendar);
    if (!day) return day.problem();
    days.push_back(std::move(*day));
  }
  return days;
}

}  // namespace glucoplan
