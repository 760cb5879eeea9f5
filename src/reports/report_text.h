// Small pieces the report lines are made of: the form-feed line and the sections of a list of
// printed lines, a line of blanks with fields placed at fixed columns, the short date of a day
// ("Jan 5"), doses counted in tenths and rounded means. Pure: no screen, no printer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/records.h"

namespace glucoplan {

// A line that stands for a form feed in a list of printed lines.
inline constexpr std::string_view kFormFeedLine = "\f";

// The lines of one section of a report: the headings are shown below the title block on every
// page of the section.
struct ReportSection {
  std::vector<std::string> headings;
  std::vector<std::string> lines;
};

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
