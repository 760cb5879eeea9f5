// Nightscout records as JSON, from a file or a site's answer: a list of entries (type "mbg" a
// meter reading, "sgv" a sensor reading, the time in "date" as milliseconds or in "dateString")
// and of treatments (eventType "BG Check" with "glucose", "glucoseType" Finger or Sensor and
// "units" mg/dl or mmol, the time in "created_at"). Other records (calibrations, food, insulin,
// notes) are skipped and counted. The list is read a record at a time, never held whole.
#pragma once

#include <functional>
#include <istream>
#include <string>
#include <vector>

#include "readings/reading_sources.h"

namespace glucoplan {

struct JsonSourceRead {
  SourceCounts counts;
  std::vector<SourceProblem> problems;  // line: the record's number in the list
  std::string bad_json;                 // why the text is no JSON list; empty when it is
};

// Reads the list in input; first_record: the number the first record gets (a site's second
// answer goes on counting).
JsonSourceRead ReadNightscoutJson(std::istream& input, const LocalZone& zone,
                                  const std::function<void(const Reading&)>& sink, int first_record = 1);

}  // namespace glucoplan
