/*
 * Turns a stream of Nightscout JSON into readings, handed one at a time to a sink, and counts what
 * was read, skipped or wrong. A parser callback tells from the nesting depth which values are
 * records, gives each to RecordReader and lets the parser drop it. RecordReader works out the
 * local time and the mg/dL value and holds back repeated meter readings, using a set that the
 * caller may share between reads. Readings reach the sink before the rest of the text has been
 * parsed, so a caller must look at bad_json before relying on them.
 */
#include "readings/nightscout_json.h"

#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "common/glucose_unit.h"

namespace glucoplan {

namespace {

using nlohmann::json;

// A missing member and one that is not a string both give the empty text, so callers can compare
// without checking first.
std::string TextOf(const json& record, const char* key) {
  const auto it = record.find(key);
  return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The local time of a record: "date" (or "mills") in milliseconds, else its written time.
std::optional<std::int64_t> RecordTime(const json& record, const LocalZone& zone, const char* written_key) {
  // The first of the two that is a number decides alone: when it is out of range the record has no
  // time, even if a written time is there.
  for (const char* key : {"date", "mills"}) {
    const auto it = record.find(key);
    if (it != record.end() && it->is_number()) {
      const double ms = it->get<double>();
      // The bound keeps the cast to a 64-bit integer defined; 1e14 ms is over 3000 years either
      // side of 1970.
      if (!std::isfinite(ms) || std::fabs(ms) > 1e14) return std::nullopt;
      // floor rounds instants before 1970 downwards too: -1 ms belongs to second -1, not to second
      // 0.
      return zone.LocalMinuteOfInstant(static_cast<std::int64_t>(std::floor(ms / 1000)));
    }
  }
  const auto written = ParseWrittenTime(TextOf(record, written_key), DateOrder::kYearFirst);
  if (!written) return std::nullopt;
  return zone.LocalMinute(*written);
}

std::optional<ReadValue> RecordValue(const json& value, Unit unit, std::string* why) {
  if (value.is_number()) {
    const double number = value.get<double>();
    // Checked before rounding, so that the number surely fits an int.
    if (!std::isfinite(number) || number < 0 || number > 10000) {
      *why = fmt::format("{} is no glucose value", value.dump());
      return std::nullopt;
    }
    return ReadValue{unit == Unit::kMmol ? MgdlFromMmol(number) : static_cast<int>(std::lround(number))};
  }
  if (value.is_string()) return ReadGlucose(value.get<std::string>(), unit, RangeOf(SourceFormat::kNightscout), why);
  *why = "no glucose value";
  return std::nullopt;
}

// Sorts single records into readings, skipped ones and problems, adding each to exactly one of the
// three counts. It keeps references to the zone, the sink, the set and the result, so all of them
// must outlive it.
class RecordReader {
 public:
  RecordReader(const LocalZone& zone, const std::function<void(const Reading&)>& sink, int first_record,
               MeterReadingsSeen& seen, JsonSourceRead& read)
      : zone_(zone), sink_(sink), record_(first_record - 1), seen_(seen), read_(read) {}

  void Take(const json& record) {
    // Counted before any check, so bad and skipped records use up a number too and a problem's
    // number is the record's position. The constructor starts one below first_record for this
    // reason.
    ++record_;
    if (!record.is_object()) return Problem("not a record");
    const std::string type = TextOf(record, "type");
    if (type == "sgv" || type == "mbg") {
      // The type is also the name of the member with the value: an "sgv" record keeps it under
      // "sgv". A missing member becomes a JSON null, which RecordValue reports as no glucose
      // value.
      const auto value = record.find(type);
      return Emit(record, "dateString", value == record.end() ? json() : *value, Unit::kMgdl,
                  type == "sgv" ? ReadingSource::kSensor : ReadingSource::kMeter);
    }
    if (TextOf(record, "eventType") == "BG Check") {
      const std::string units = TextOf(record, "units");
      // A prefix is enough, so "mmol" and "mmol/L" both match; missing units count as mg/dL.
      const Unit unit = units.starts_with("mmol") ? Unit::kMmol : Unit::kMgdl;
      const auto value = record.find("glucose");
      return Emit(record, "created_at", value == record.end() ? json() : *value, unit,
                  TextOf(record, "glucoseType") == "Sensor" ? ReadingSource::kSensor : ReadingSource::kMeter);
    }
    ++read_.counts.skipped;
  }

 private:
  void Problem(std::string message) {
    ++read_.counts.problems;
    // Only the first kProblemsKept messages are stored, while the count goes on.
    if (read_.problems.size() < kProblemsKept) read_.problems.push_back({record_, std::move(message)});
  }

  void Emit(const json& record, const char* written_key, const json& value_json, Unit unit, ReadingSource source) {
    const auto local = RecordTime(record, zone_, written_key);
    if (!local) return Problem("no date and time");
    std::string why;
    const auto value = RecordValue(value_json, unit, &why);
    if (!value) return Problem(why);
    // Only meter readings enter the set. The comparison uses whole mg/dL after conversion, so a
    // record in mmol/L can match one in mg/dL for the same minute.
    if (source == ReadingSource::kMeter && !seen_.emplace(*local, value->mgdl).second) {
      ++read_.counts.skipped;  // the same fingerstick as an entry and as a BG Check
      return;
    }
    ++read_.counts.readings;
    sink_(Reading{*local, value->mgdl, MealTag::kNone, source, value->mark, record_});
  }

  const LocalZone& zone_;
  const std::function<void(const Reading&)>& sink_;
  int record_;
  MeterReadingsSeen& seen_;
  JsonSourceRead& read_;
};

}  // namespace

JsonSourceRead ReadNightscoutJson(std::istream& input, const LocalZone& zone,
                                  const std::function<void(const Reading&)>& sink, int first_record,
                                  MeterReadingsSeen* seen) {
  JsonSourceRead read;
  MeterReadingsSeen own;
  // Without a shared set, repeats are recognized within this read only.
  RecordReader reader(zone, sink, first_record, seen != nullptr ? *seen : own, read);
  enum class Shape { kUnknown, kList, kDocument } shape = Shape::kUnknown;
  // The depth of the records: 1 in a list, 2 in a document's lists.
  int records_at = 0;
  bool in_list = false;  // within a document: inside its entries or treatments
  std::string member;    // within a document: the member whose value comes next
  bool lists_found = false;
  std::string bad_member;
  // Each record is taken as soon as it is parsed and then dropped; a document's other members
  // are passed over without being kept.
  const json::parser_callback_t take = [&](int depth, json::parse_event_t event, json& parsed) {
    const bool start = event == json::parse_event_t::object_start || event == json::parse_event_t::array_start;
    const bool element = event == json::parse_event_t::object_end || event == json::parse_event_t::array_end ||
                         event == json::parse_event_t::value;
    // The parser gives a value the depth of what encloses it: the outermost value is at 0, the
    // elements of a bare list at 1, and those of a document's lists at 2. A bare number or text
    // leaves the shape unknown.
    if (depth == 0 && start && shape == Shape::kUnknown) {
      shape = event == json::parse_event_t::array_start ? Shape::kList : Shape::kDocument;
      records_at = shape == Shape::kList ? 1 : 2;
      return true;
    }
    if (shape == Shape::kDocument && depth == 1) {
      if (event == json::parse_event_t::key) {
        // Keys inside records come at greater depths, so the name stays in place until the
        // member's value has ended.
        member = parsed.get<std::string>();
        return true;
      }
      const bool wanted = member == "entries" || member == "treatments";
      if (event == json::parse_event_t::array_start && wanted) {
        in_list = true;
        lists_found = true;
        return true;
      }
      if (event == json::parse_event_t::array_end && in_list) {
        in_list = false;
        // The records are already gone from the list, and returning false drops the empty list as
        // well.
        return false;
      }
      // Reached when entries or treatments hold something other than a list, such as an object or
      // null; the first such name is kept for the message.
      if (wanted && bad_member.empty()) bad_member = member;
      return false;  // another member: passed over
    }
    const bool records_here = shape == Shape::kList || in_list;
    // Waits for the end of an object or list, when the value is complete. A plain number among the
    // records also goes to Take, which reports it as a problem.
    if (records_here && depth == records_at && element) {
      reader.Take(parsed);
      return false;
    }
    return true;
  };
  try {
    const json rest = json::parse(input, take, /*allow_exceptions=*/true, /*ignore_comments=*/false);
    // Tested first because a document with "entries": {} has no list either, and would otherwise
    // get the less exact message below.
    if (!bad_member.empty()) {
      read.bad_json = fmt::format("its {} are no list of records", bad_member);
    } else if (shape == Shape::kDocument && !lists_found) {
      read.bad_json = "it is no list of records, nor a document with entries or treatments";
    } else if (shape == Shape::kUnknown) {
      read.bad_json = "it is no list of records";
    }
  } catch (const json::exception& error) {
    // The counts and problems gathered before the error stay in the result.
    read.bad_json = error.what();
  }
  return read;
}

}  // namespace glucoplan
