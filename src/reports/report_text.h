// Small pieces the report lines are made of: the form-feed line and the sections of a list of
// printed lines, a line of blanks with fields placed at fixed columns, the centring of titles and
// rounded means. Pure: no screen, no printer.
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

// The blanks that centre a title of `length` characters on an 80-column line (an odd length
// stands a half column left of the middle).
int CentringBlanks(int length);
// How much of a 30-character name field a title centres: the name up to its first two blanks in
// a row, 29 characters when it has none.
int TitleNameLength(std::string_view name);

// sum / count rounded to a whole number, halves upward (count > 0).
long RoundedMean(long sum, long count);

}  // namespace glucoplan
