#include "reports/report_dialogue.h"

#include <algorithm>

#include "prescription/prescription_file.h"

#include "common/numbers.h"
#include "common/text.h"

namespace glucoplan {

Expected<ReportPatient> OpenReportPatient(const DataDir& dir, int patient_number) {
  auto file = OpenPatientFile(dir, patient_number);
  if (!file) return file.problem();
  auto header = file->ReadPatientHeader();
  if (!header) return header.problem();
  auto calendar = file->ReadCalendarRecord();
  if (!calendar) return calendar.problem();
  auto prescription = LoadPrescription(dir, patient_number);
  if (!prescription) return prescription.problem();
  const ReportPeriod defaults = DefaultReportPeriod(*calendar, FirstDateText(*calendar));
  return ReportPatient{std::move(*file), *header, *calendar, *prescription, defaults};
}

int HeldDayNumber(std::string_view text, const CalendarRecord& calendar) {
  const auto date = ParseDate(Trim(text));
  if (!date) return 0;
  return DateToDayNumber(date->month, date->day, date->year, calendar);
}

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
    range.start_day = HeldDayNumber(range.start_text, calendar);
    if (range.start_day == 0) {
      screen.Bell();
      continue;
    }
    for (;;) {
      range.end_text = AskDate(screen, heading, range.start_text, last_held,
                               "Enter ending date in MM/DD/YY format ( Return = " + defaults.end_text + " )",
                               defaults.end_text);
      range.end_day = HeldDayNumber(range.end_text, calendar);
      if (range.end_day != 0) break;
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

Expected<RangeDays> ReadRangeWithDayBefore(const PatientFile& file, const CalendarRecord& calendar,
                                           const ReportRange& range) {
  const int first_read = std::max(range.start_day - 1, calendar.first_day_number);
  auto days = ReadRangeDays(file, calendar, first_read, range.end_day);
  if (!days) return days.problem();
  RangeDays result;
  if (first_read < range.start_day) {
    result.day_before = std::move(days->front());
    days->erase(days->begin());
  }
  result.days = std::move(*days);
  return result;
}

}  // namespace glucoplan
