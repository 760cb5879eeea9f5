// One row of the clinic view per patient: the period's numbers (the doctor's page's metrics),
// the last day saved, the call-the-doctor checks met in the period, the flags in words and the
// order of urgency. Pure: a patient's window of days in, a row out; glucose in mg/dL.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/dates.h"
#include "common/one_based.h"
#include "common/records.h"
#include "engine/call_doctor.h"
#include "reports/doctor_page_metrics.h"
#include "reports/glucose_units.h"

namespace glucoplan {

// A patient as the clinic view reads it: the whole window of the data file and the period in it.
struct ClinicPatient {
  int folder = 0;  // the folder's place in the command line, from 0
  int number = 0;  // 1..99
  std::string name;
  Prescription prescription;
  CalendarRecord calendar;
  // Days of the file's window from window_first on: at least from the week before the period to
  // the window's end, and the whole window when none of those has data (for the last day saved).
  std::vector<DayRecord> window;
  int window_first = 0;  // the day number of window.front()
  int first_day = 0;     // the period, as day numbers of the window
  int last_day = 0;
  GlucoseUnit unit = GlucoseUnit::kMgPerDl;  // how the folder shows glucose
};

// The flags, in the order of urgency of the first four.
enum class ClinicFlag { kSevereLow, kBelow54, kBelow70, kNoData, kAbove250, kCallDoctor };
inline constexpr int kClinicFlags = 6;
// The flags in words ("severe low", "readings below 54", ...; in mmol/L "readings below 3.0",
// ...), and as short keys for other tools ("severe_low", ...), the same in either unit.
std::string_view ClinicFlagText(ClinicFlag flag, GlucoseUnit unit = GlucoseUnit::kMgPerDl);
std::string_view ClinicFlagKey(ClinicFlag flag);

// The names of the five ranges of readings, lowest first: "below 54" ... "above 250" in mg/dL,
// "below 3.0", "3.0-3.8", "3.9-10.0", "10.1-13.9", "above 13.9" in mmol/L.
const std::array<std::string, kReadingRanges>& ReadingRangeNames(GlucoseUnit unit);

// The thresholds of the flags: a share of readings above the percent, or a last day saved that
// many days or more before the computer clock's today (or none in the window).
inline constexpr int kBelow70FlagPercent = 4;
inline constexpr int kAbove250FlagPercent = 25;
inline constexpr int kNoDataFlagDays = 7;

// A call-the-doctor check met on a day of the period with data, with the highest count it met.
using ClinicCallDoctor = CallDoctorCheckMet;
// "3 reactions in 7 days" (hypoglycemic reactions), "2 sick days in a row", "2 night reactions in 7 days".
std::string CallDoctorText(const ClinicCallDoctor& met);
std::string_view CallDoctorKey(CallDoctorCheck check);

struct ClinicRow {
  int folder = 0;
  int number = 0;
  std::string name;  // printable UTF-8, blanks around it dropped
  int regimen = 0;
  GlucoseUnit unit = GlucoseUnit::kMgPerDl;
  Date first_date;
  Date last_date;
  int days = 0;
  int days_with_data = 0;
  std::optional<Date> last_saved;       // the last day of the window with data
  std::optional<int> days_since_saved;  // from last_saved to the computer clock's today
  ReadingMetrics readings;
  OneBased<int, 3> reactions{};          // mild, moderate, severe
  int days_other_dose = 0;               // days a dose was taken other than suggested
  std::optional<int> days_since_change;  // from the prescription's date of change to the clock
  std::vector<ClinicCallDoctor> call_doctor;
  std::vector<ClinicFlag> flags;                   // in the order of ClinicFlag
  std::vector<std::optional<double>> daily_means;  // mg/dL, one a day of the period

  int PercentInRange() const { return readings.range_percents[2]; }
  int PercentBelow70() const { return readings.range_percents[0] + readings.range_percents[1]; }
  int PercentBelow54() const { return readings.range_percents[0]; }
  int PercentAbove250() const { return readings.range_percents[4]; }
  bool Has(ClinicFlag flag) const;
};

// The row of a patient; today is the computer clock's date.
ClinicRow BuildClinicRow(ClinicPatient patient, const FullDate& today);

// The flags of a row's numbers (the row's own flags are left as they are).
std::vector<ClinicFlag> ClinicFlags(const ClinicRow& row);

// Severe lows first, then readings below 54, then more than 4 % below 70, then no data for a
// week, then the rest; within each by name, then by folder and number.
void SortByUrgency(std::vector<ClinicRow>& rows);

// Days from a date of the suite (two-digit year) to a date of the computer clock.
int DaysFrom(const Date& date, const FullDate& today);

}  // namespace glucoplan
