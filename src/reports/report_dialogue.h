// The questions the data summary and the comparison report share: the date range (a beginning
// and an ending date held in the patient data file, typed as MM/DD/YY or the defaults) and the
// choice of screen or printer; and the reading of the range's days.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/dates.h"
#include "common/data_dir.h"
#include "common/patient_file.h"
#include "common/records.h"
#include "console/console.h"
#include "reports/report_pager.h"

namespace glucoplan {

// What both reports read at their start: the patient data file with its header and calendar,
// the prescription, and the default report period.
struct ReportPatient {
  PatientFile file;
  PatientHeader header;
  CalendarRecord calendar;
  Prescription prescription;
  ReportPeriod defaults;
};
// Fails with the problem of the first file that cannot be read.
Expected<ReportPatient> OpenReportPatient(const DataDir& dir, int patient_number);

struct ReportRange {
  std::string start_text;  // as typed (blanks around it dropped) or the default
  std::string end_text;
  int start_day = 0;  // day numbers of the window
  int end_day = 0;
  int Days() const { return end_day - start_day + 1; }
};

// The day number of a date text held in the window; 0 when the text is no valid date or the
// date is not held in the file.
int HeldDayNumber(std::string_view text, const CalendarRecord& calendar);

// The two date questions, each on a cleared screen that begins with heading: the beginning date
// (Return = the default start, "0" = back to the Main Menu) and the ending date (Return = the
// default end). A bad or not-held date beeps and asks again; an end before the start beeps and
// asks for the beginning date again. nullopt when "0" was answered.
std::optional<ReportRange> AskReportRange(Console& screen, std::string_view heading, const CalendarRecord& calendar,
                                          const ReportPeriod& defaults);

// The output question on a cleared screen that begins with heading: 1 (or 0, or Return) for the
// screen, 2 for the printer; anything else beeps and asks again.
ReportOutput AskReportOutput(Console& screen, std::string_view heading, std::string_view prompt);

// The day records first_day..last_day in order; fails when one cannot be read.
Expected<std::vector<DayRecord>> ReadRangeDays(const PatientFile& file, const CalendarRecord& calendar, int first_day,
                                               int last_day);

// The days of a range and the day before its first, when the file holds it (the comparison of
// the routine doses starts from it).
struct RangeDays {
  std::optional<DayRecord> day_before;
  std::vector<DayRecord> days;
};
Expected<RangeDays> ReadRangeWithDayBefore(const PatientFile& file, const CalendarRecord& calendar,
                                           const ReportRange& range);

}  // namespace glucoplan
