// Nightscout records as JSON, from a file or a site's answer: a list of entries (type "mbg" a
// meter reading, "sgv" a sensor reading, the time in "date" as milliseconds or in "dateString")
// and of treatments (eventType "BG Check" with "glucose", "glucoseType" Finger or Sensor and
// "units" mg/dl or mmol, the time in "created_at"). Other records (calibrations, food, insulin,
// notes) are skipped and counted. The list is read a record at a time, never held whole.
//
// Besides a bare list, a document as the suite's own Nightscout export writes it: an object
// whose `entries` and `treatments` members are such lists (other members are passed over). A
// meter reading that is both an entry and a BG Check (the same local minute and value, as an
// export or an uploader writes each fingerstick) is one reading: the second is skipped.
#pragma once

#include <cstdint>
#include <functional>
#include <istream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "readings/reading_sources.h"

namespace glucoplan {

struct JsonSourceRead {
  SourceCounts counts;
  std::vector<SourceProblem> problems;  // line: the record's number in the list
  std::string bad_json;                 // why the text is no JSON list; empty when it is
};

// The meter readings given so far (local minute, mg/dL), to know one told twice; shared by the
// reads of one source (a site's entries and its BG checks). Grows with the meter readings only,
// never with the sensor's.
using MeterReadingsSeen = std::set<std::pair<std::int64_t, int>>;

// Reads the list or document in input; first_record: the number the first record gets (a
// site's second answer goes on counting); seen: null for a read of its own.
JsonSourceRead ReadNightscoutJson(std::istream& input, const LocalZone& zone,
                                  const std::function<void(const Reading&)>& sink, int first_record = 1,
                                  MeterReadingsSeen* seen = nullptr);

}  // namespace glucoplan
