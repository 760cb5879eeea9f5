#include "reports/report_text.h"

#include <cmath>

#include "common/dates.h"
#include "common/numbers.h"
#include "common/text.h"

namespace glucoplan {

ReportLine& ReportLine::Place(int column, std::string_view text) {
  if (text.empty()) return *this;
  const std::size_t at = static_cast<std::size_t>(column > 1 ? column - 1 : 0);
  if (text_.size() < at + text.size()) text_.resize(at + text.size(), ' ');
  text_.replace(at, text.size(), text);
  return *this;
}

std::string DayDate(const DayRecord& day) {
  return std::string(MonthName(day.saved_month).substr(0, 3)) + NumberTextNoTrailingBlank(day.saved_day);
}


long Tenths(double units) { return std::lround(units * 10.0); }

long RoundedMean(long sum, long count) {
  // floor((2 sum + count) / (2 count)), with the division rounding down for negative sums too.
  const long numerator = 2 * sum + count;
  const long denominator = 2 * count;
  long quotient = numerator / denominator;
  if (numerator % denominator != 0 && (numerator < 0) != (denominator < 0)) --quotient;
  return quotient;
}

}  // namespace glucoplan
