// Small pieces the report lines are made of: a line of blanks with fields placed at fixed
// columns, the short date of a day ("Jan 5"), doses counted in tenths and rounded means.
#pragma once

#include <string>
#include <string_view>

#include "common/records.h"

namespace glucoplan {

// A report line built by placing fields at fixed columns (1 = first) into a line of blanks; a
// field overwrites what stands there. The line ends with its last placed character.
class ReportLine {
 public:
  ReportLine& Place(int column, std::string_view text);
  const std::string& str() const { return text_; }

 private:
  std::string text_;
};

// The first three letters of the day's month name and its day of month: "Jan 5", "Feb 14".
std::string DayDate(const DayRecord& day);

// A dose in tenths of a unit, as the patient data file holds it (exact for comparing and adding).
long Tenths(double units);

// sum / count rounded to a whole number, halves upward (count > 0).
long RoundedMean(long sum, long count);

}  // namespace glucoplan
