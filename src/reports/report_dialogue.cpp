/*
 * Asks for a report's date range and output, then reads the records of that range. AskReportRange
 * repeats its two questions until the dates fit together, turning each typed date into a day
 * number through the calendar record. ReadRangeWithDayBefore works from those day numbers. Answers
 * are judged in callbacks given to AskScreen, where an empty outer optional refuses the answer;
 * questions that can be left nest a second optional, whose emptiness means leaving.
 */
#include "reports/report_dialogue.h"

#include <algorithm>

#include "common/numbers.h"
#include "common/text.h"
#include "console/prompts.h"

namespace glucoplan {

namespace {

// A date question's answer: without blanks around it, or the default for an empty one.
std::string DateAnswer(std::string_view typed, std::string_view default_text) {
  const std::string_view answer = Trim(typed);
  return std::string(answer.empty() ? default_text : answer);
}

}  // namespace

std::optional<ReportRange> AskReportRange(Console& screen, const DateQuestions& questions,
                                          const CalendarRecord& calendar, const ReportPeriod& defaults) {
  const std::string last_held = LastDateText(calendar);
  const auto question = [&](const std::string& second_line, const std::string& prompt) {
    // The returned callable runs after this call has ended, so the two strings are captured by
    // value; screen and questions outlive it as references.
    return [&screen, &questions, second_line, prompt] {
      screen.Clear();
      ShowLines(screen, questions.heading);
      ShowLines(screen, {second_line, prompt});
    };
  };
  const auto start_question =
      question(std::string(questions.valid_label) + FirstDateText(calendar) + " to " + last_held,
               "Enter beginning date in MM/DD/YY format ( Return = " + defaults.start_text + ", 0 = end )");
  for (;;) {
    // A fresh range for each round, so nothing from a refused pair of dates carries over.
    ReportRange range;
    // "0", or a date the file holds.
    const std::optional<WindowDay> start =
        AskScreen(screen, start_question, [&](std::string_view typed) -> std::optional<std::optional<WindowDay>> {
          range.start_text = DateAnswer(typed, defaults.start_text);
          // An accepted answer holding no day: the outer optional is set and the inner one empty,
          // unlike the nullopt below, which refuses the answer.
          if (range.start_text == "0") return std::optional<WindowDay>();
          if (const auto day = DayOfText(range.start_text, calendar)) return day;
          return std::nullopt;
        });
    if (!start) return std::nullopt;
    range.start_day = start->day_number;
    const int limit = questions.max_days_after_start;
    const std::string end_second_line =
        limit != 0 ? "Beginning date is " + FormatDate(start->date) + "; ending date must be within" +
                         NumberText(limit) + "days"
                   : std::string(questions.valid_label) + range.start_text + " to " + last_held;
    const auto end_question =
        question(end_second_line, "Enter ending date in MM/DD/YY format ( Return = " + defaults.end_text + " )");
    range.end_day = AskScreen(screen, end_question, [&](std::string_view typed) -> std::optional<int> {
      range.end_text = DateAnswer(typed, defaults.end_text);
      const auto end = DayOfText(range.end_text, calendar);
      if (!end) return std::nullopt;
      return end->day_number;
    });
    // The limit counts days after the start, so with start day 10 and limit 5 the end may be day
    // 10 to 15, a range of up to six days.
    const bool within_limit = limit == 0 || range.end_day <= range.start_day + limit;
    if (range.end_day >= range.start_day && within_limit) return range;
    screen.Bell();
  }
}

std::optional<ReportOutput> AskReportOutput(Console& screen, std::string_view heading, std::string_view prompt,
                                            bool new_dates) {
  return AskScreen(screen, {std::string(heading), std::string(prompt)},
                   [new_dates](std::string_view answer) -> std::optional<std::optional<ReportOutput>> {
                     // Compared as typed: a long number is refused, never converted to an int.
                     const auto value = ParseNumberAnswer(answer);
                     if (!value) return std::nullopt;
                     if (*value == 0 || *value == 1) return ReportOutput::kScreen;
                     if (*value == 2) return ReportOutput::kScreenAndPrinter;
                     // Accepted but without an output, which the caller receives as nullopt;
                     // without new_dates a 3 falls through and is refused.
                     if (*value == 3 && new_dates) return std::optional<ReportOutput>();
                     return std::nullopt;
                   });
}

Expected<RangeDays> ReadRangeWithDayBefore(const PatientFile& file, const CalendarRecord& calendar,
                                           const ReportRange& range) {
  // Reads one day extra unless the range begins on the calendar's first day. For days 5 to 8 it
  // reads 4 to 8; if the first day is 5, it reads 5 to 8.
  const int first_read = std::max(range.start_day - 1, calendar.first_day_number);
  auto days = file.ReadDayRecords(first_read, range.end_day, calendar);
  if (!days) return days.problem();
  RangeDays result;
  if (first_read < range.start_day) {
    // The extra record is moved out before its slot is erased, leaving days to begin at start_day.
    result.day_before = std::move(days->front());
    days->erase(days->begin());
  }
  result.days = std::move(*days);
  return result;
}

}  // namespace glucoplan
