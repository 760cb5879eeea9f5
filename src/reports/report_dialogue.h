// The questions the data summary and the comparison report share: the date range (a beginning
// and an ending date held in the patient data file, typed as MM/DD/YY or the defaults) and the
// choice of screen or printer; and the reading of the range's days.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/data_dir.h"
#include "common/dates.h"
#include "common/patient_file.h"
#include "common/records.h"
#include "console/console.h"
#include "reports/report_pager.h"

namespace glucoplan {

struct ReportRange {
  std::string start_text;  // as typed (blanks around it dropped) or the default
  std::string end_text;
  int start_day = 0;  // day numbers of the window
  int end_day = 0;
  int Days() const { return end_day - start_day + 1; }
};

// What the two date questions of a report say, and how long a range may be.
struct DateQuestions {
  std::vector<std::string> heading;                   // the first lines of both screens
  std::string_view valid_label = "Valid dates are ";  // before the first and last valid dates
  // The most days the end may lie after the beginning (0: no limit). With a limit the ending
  // date's screen names it instead of the valid dates.
  int max_days_after_start = 0;
};

// The two date questions, each on a cleared screen: the beginning date (Return = the default
// start, "0" = back to the Main Menu) and the ending date (Return = the default end). A bad or
// not-held date beeps and asks again; an end before the start (or past the limit) beeps and asks
// for the beginning date again. nullopt when "0" was answered.
std::optional<ReportRange> AskReportRange(Console& screen, const DateQuestions& questions,
                                          const CalendarRecord& calendar, const ReportPeriod& defaults);

// The output question on a cleared screen that begins with heading: 1 (or 0, or Return) for the
// screen, 2 for the printer, and with new_dates 3 to ask for the dates again (nullopt); anything
// else beeps and asks again.
std::optional<ReportOutput> AskReportOutput(Console& screen, std::string_view heading, std::string_view prompt,
                                            bool new_dates = false);

// The days of a range and the day before its first, when the file holds it (the comparison of
// the routine doses starts from it).
struct RangeDays {
  std::optional<DayRecord> day_before;
  std::vector<DayRecord> days;
};
Expected<RangeDays> ReadRangeWithDayBefore(const PatientFile& file, const CalendarRecord& calendar,
                                           const ReportRange& range);

}  // namespace glucoplan
