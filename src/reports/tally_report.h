// The lines of the data summary: the glucose values with their out-of-range cause letters and
// averages, one insulin table per run of days with the same regimen, the doses given outside
// the regimen and, on request, the other daily data. Pure: the days come in, lines go out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/glucose_unit.h"
#include "common/records.h"
#include "reports/report_text.h"

namespace glucoplan {

struct TallyInput {
  std::string name;        // the 30-character name field
  std::string start_text;  // the dates as typed or defaulted
  std::string end_text;
  char weight_unit = 'P';  // 'P' pounds, anything else kilograms
  Prescription prescription;
  std::vector<DayRecord> days;               // every day of the range in order; regimen 0 = no data
  bool other_data = false;                   // the section of reactions, sickness, ketones ... and comments
  GlucoseUnit unit = GlucoseUnit::kMgPerDl;  // of the glucoses and their averages
};

// The two lines at the top of every page and screen of the summary.
std::vector<std::string> TallyTitleBlock(std::string_view name, std::string_view start_text, std::string_view end_text,
                                         int page);

// The sections in order, each starting a page: glucose values, one per insulin block (a single
// one saying "No INSULIN data" when the range holds no data), illegal doses when there are
// any, other data when asked for.
std::vector<ReportSection> BuildTallyReport(const TallyInput& input);

}  // namespace glucoplan
