/*
 * Reads glucose exports one line at a time and passes each usable row to a sink as a Reading in
 * mg/dL and local minutes. Line splits the text and offers it to Header until one matches; that
 * fixes the format, delimiter and columns for the rest of the file. Row then picks the fields its
 * format needs, and Emit parses time and value and calls the sink. Rows that fail are recorded as
 * problems, rows of no interest are counted as skipped. Finish comes after the last line and
 * reports a file whose header never appeared.
 */
#include "readings/reading_sources.h"

#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "common/glucose_unit.h"

namespace glucoplan {

namespace {

// Changes ASCII letters only, whatever the locale; other bytes, such as those of UTF-8 text,
// compare as they are.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

bool StartsWithText(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && SameText(text.substr(0, prefix.size()), prefix);
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// The first match wins. -1 means absent, which Field turns into empty text.
int ColumnNamed(const std::vector<std::string_view>& fields, std::string_view name) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (SameText(Trimmed(fields[i]), name)) return static_cast<int>(i);
  }
  return -1;
}

// A column "NAME mg/dL" / "NAME mmol/L" (or with the unit in parentheses), and its unit.
int ColumnWithUnit(const std::vector<std::string_view>& fields, std::string_view name, Unit* unit) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::string_view field = Trimmed(fields[i]);
    // "Glucose Value (mg/dL)" leaves "(mg/dL)" and then "mg/dL". A column that starts with the
    // name but does not end in a unit is passed over and the search goes on.
    if (!StartsWithText(field, name)) continue;
    std::string_view rest = Trimmed(field.substr(name.size()));
    if (rest.size() > 2 && rest.front() == '(' && rest.back() == ')') rest = rest.substr(1, rest.size() - 2);
    // The caller's unit is written only on a match, so it keeps its old value when -1 is returned.
    if (const auto found = UnitNamed(rest)) {
      *unit = *found;
      return static_cast<int>(i);
    }
  }
  return -1;
}

// An absent column and a row too short to reach it both read as empty, so rows can ask for
// optional columns without checking first.
std::string_view Field(const std::vector<std::string_view>& fields, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= fields.size()) return {};
  return Trimmed(fields[static_cast<std::size_t>(index)]);
}

constexpr std::string_view kSensorTimestamp = "Timestamp (YYYY-MM-DDThh:mm:ss)";

}  // namespace

std::string_view FormatName(SourceFormat format) {
  switch (format) {
    case SourceFormat::kPlain: return "plain";
    case SourceFormat::kSensorCsv: return "sensor-csv";
    case SourceFormat::kScanCsv: return "scan-csv";
    case SourceFormat::kMeterReport: return "meter-report";
    case SourceFormat::kNightscout: return "nightscout";
  }
  return "";
}

std::optional<SourceFormat> FormatNamed(std::string_view name) {
  // The inverse of FormatName, matching case exactly. A new format must be added to this list as
  // well as to the switch, or its name will not be recognised.
  for (SourceFormat format : {SourceFormat::kPlain, SourceFormat::kSensorCsv, SourceFormat::kScanCsv,
                              SourceFormat::kMeterReport, SourceFormat::kNightscout}) {
    if (name == FormatName(format)) return format;
  }
  return std::nullopt;
}

// The limits are in mg/dL and give the words Low and High a number: for 40 to 500, "LO" becomes 39
// and "HI" 501.
DeviceRange RangeOf(SourceFormat format) {
  switch (format) {
    case SourceFormat::kScanCsv: return {40, 500};
    case SourceFormat::kMeterReport: return {20, 600};
    default: return {40, 400};
  }
}

std::optional<Unit> UnitNamed(std::string_view text) {
  text = Trimmed(text);
  if (SameText(text, "mg/dL") || SameText(text, "mg/dl") || SameText(text, "mg")) return Unit::kMgdl;
  if (SameText(text, "mmol/L") || SameText(text, "mmol")) return Unit::kMmol;
  return std::nullopt;
}

// The result is in mg/dL whatever the unit. why is written only on failure. The range serves just
// the low and high words; a number is not compared with it.
std::optional<ReadValue> ReadGlucose(std::string_view text, Unit unit, DeviceRange range, std::string* why) {
  text = Trimmed(text);
  if (SameText(text, "Low") || SameText(text, "LO")) return ReadValue{range.low - 1, RangeMark::kLow};
  if (SameText(text, "High") || SameText(text, "HI")) return ReadValue{range.high + 1, RangeMark::kHigh};
  // Digits with at most one decimal point or comma; nothing else (no signs, no exponents).
  std::string number;
  bool point = false;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      number += c;
    } else if ((c == '.' || c == ',') && !point && !number.empty()) {
      // A comma becomes a point, so "5,6" is read as 5.6. A separator needs a digit before it, and
      // a second one falls to the branch below.
      number += '.';
      point = true;
    } else {
      // Emptying the number sends bad text to the single check after the loop, so "12a" is
      // refused, not read as 12.
      number.clear();
      break;
    }
  }
  // Also refuses a trailing separator, as in "5.". The limit of 8 characters keeps the sum below
  // within a 32-bit long: at most 99,999,999.
  if (number.empty() || number.back() == '.' || number.size() > 8) {
    *why = text.empty() ? "no glucose value" : fmt::format("\"{}\" is no glucose value", text);
    return std::nullopt;
  }
  double value = 0;
  if (!point) {
    long whole = 0;
    for (char c : number) whole = whole * 10 + (c - '0');  // at most 8 digits
    value = static_cast<double>(whole);
  } else {
    value = std::strtod(number.c_str(), nullptr);
  }
  // Rounds to the nearest whole number, halves upward here: 100.5 becomes 101.
  const int mgdl = unit == Unit::kMmol ? MgdlFromMmol(value) : static_cast<int>(std::lround(value));
  return ReadValue{mgdl, RangeMark::kNone};
}

// The fields are views into line or into unquoted, so both must outlive them, and the next call
// with the same vectors ends them. A trailing delimiter yields a last empty field: "a,b," gives
// three. On false, fields may be partly filled.
bool SplitFields(std::string_view line, char delimiter, std::vector<std::string_view>& fields,
                 std::vector<std::string>& unquoted) {
  fields.clear();
  unquoted.clear();
  if (line.find('"') == std::string_view::npos) {  // the common case: no quotes at all
    for (std::size_t at = 0;;) {
      const std::size_t end = line.find(delimiter, at);
      if (end == std::string_view::npos) {
        fields.push_back(line.substr(at));
        return true;
      }
      fields.push_back(line.substr(at, end - at));
      at = end + 1;
    }
  }
  // Every quoted field uses up at least its two quotes, so half the length is room enough. Growing
  // would move the strings, and a short string may keep its text inside the object itself, leaving
  // earlier views dangling.
  unquoted.reserve(line.size() / 2 + 1);  // views into it stay valid: it never grows past this
  std::size_t at = 0;
  for (;;) {
    // Spaces are skipped only to look for an opening quote. An unquoted field still starts at at
    // and keeps them.
    std::size_t start = at;
    while (start < line.size() && line[start] == ' ') ++start;
    if (start < line.size() && line[start] == '"') {
      if (unquoted.size() == unquoted.capacity()) return false;
      std::string& text = unquoted.emplace_back();
      std::size_t i = start + 1;
      for (;; ++i) {
        if (i >= line.size()) return false;  // no closing quote
        if (line[i] == '"') {
          // Two quotes in a row inside a quoted field stand for one and do not close it.
          if (i + 1 < line.size() && line[i + 1] == '"') {
            text += '"';
            ++i;
            continue;
          }
          break;
        }
        text += line[i];
      }
      ++i;
      while (i < line.size() && line[i] == ' ') ++i;
      if (i < line.size() && line[i] != delimiter) return false;  // a quote out of place
      // Taken only once the text is complete, since appending may move its characters.
      fields.emplace_back(text);
      if (i >= line.size()) return true;
      at = i + 1;
      continue;
    }
    const std::size_t end = line.find(delimiter, at);
    const std::string_view field = line.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
    // A quote may only open a field, so one in the middle, as in 5"6, fails the whole line.
    if (field.find('"') != std::string_view::npos) return false;
    fields.push_back(field);
    if (end == std::string_view::npos) return true;
    at = end + 1;
  }
}

// Without a format the header decides it. day_order applies to scan CSV rows alone; the other
// formats have a fixed order in Row.
CsvSourceReader::CsvSourceReader(std::optional<SourceFormat> format, DateOrder day_order, const LocalZone& zone,
                                 Sink sink)
    : format_(format), day_order_(day_order), zone_(zone), sink_(std::move(sink)) {}

// Every problem is counted, but only the first kProblemsKept messages are stored, so a long bad
// file does not fill memory.
void CsvSourceReader::Problem(std::string message) {
  ++counts_.problems;
  if (problems_.size() < kProblemsKept) problems_.push_back({line_, std::move(message)});
}

// Takes one line without its newline. Blank lines must be passed in too, because line_ is the
// number shown with problems and stored in readings.
void CsvSourceReader::Line(std::string_view line) {
  ++line_;
  if (!header_seen_ && line_ > kHeaderWithin) return;                         // no file of readings: Finish says so
  // Left in place, the mark would stick to the first column name and "time" would not match.
  if (line_ == 1 && line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);  // a byte order mark
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (Trimmed(line).empty()) return;
  // Guessed line by line until the header is found, then the header's for every row (a row of
  // semicolons may hold decimal commas).
  const char delimiter = header_seen_ ? delimiter_
                         : format_ == SourceFormat::kMeterReport ||
                                 (line.find(';') != std::string_view::npos && line.find(',') == std::string_view::npos)
                             ? ';'
                             : ',';
  if (!SplitFields(line, delimiter, fields_, unquoted_)) {
    if (header_seen_) {
      Problem("a double quote out of place");
    } else {
      ++counts_.skipped;  // a first line of metadata may be anything
    }
    return;
  }
  if (!header_seen_) {
    if (Header(fields_)) {
      header_seen_ = true;
      // Kept from the header, so a later row "5,6;x" still splits at the semicolon.
      delimiter_ = delimiter;
    } else {
      ++counts_.skipped;
    }
    return;
  }
  Row(fields_);
}

// Takes the header of the format (named, or the first one recognised) and its columns; false for
// a line before the header.
bool CsvSourceReader::Header(const std::vector<std::string_view>& fields) {
  // With no format named, each is tried in the order below and the first to match wins.
  const auto is = [&](SourceFormat format) { return !format_ || *format_ == format; };
  if (is(SourceFormat::kPlain) && fields.size() >= 2 && SameText(Trimmed(fields[0]), "time") &&
      SameText(Trimmed(fields[1]), "glucose")) {
    format_ = SourceFormat::kPlain;
    // Only the first two columns are required; an absent unit or meal column stays -1 and reads as
    // empty.
    time_ = 0, value_ = 1, unit_ = ColumnNamed(fields, "unit"), meal_ = ColumnNamed(fields, "meal");
    return true;
  }
  if (is(SourceFormat::kSensorCsv) && ColumnNamed(fields, kSensorTimestamp) >= 0) {
    time_ = ColumnNamed(fields, kSensorTimestamp);
    event_ = ColumnNamed(fields, "Event Type");
    value_ = ColumnWithUnit(fields, "Glucose Value", &value_unit_);
    // format_ is set only after this check, so a line that fails here does not settle the format
    // and later lines are still tried against them all.
    if (event_ < 0 || value_ < 0) return false;
    format_ = SourceFormat::kSensorCsv;
    return true;
  }
  if (is(SourceFormat::kScanCsv) && ColumnNamed(fields, "Device Timestamp") >= 0 &&
      ColumnNamed(fields, "Record Type") >= 0) {
    time_ = ColumnNamed(fields, "Device Timestamp");
    record_type_ = ColumnNamed(fields, "Record Type");
    historic_ = ColumnWithUnit(fields, "Historic Glucose", &historic_unit_);
    scan_ = ColumnWithUnit(fields, "Scan Glucose", &scan_unit_);
    strip_ = ColumnWithUnit(fields, "Strip Glucose", &strip_unit_);
    // One glucose column is enough, so Row must allow for any of the three being -1.
    if (historic_ < 0 && scan_ < 0 && strip_ < 0) return false;
    format_ = SourceFormat::kScanCsv;
    return true;
  }
  // Date must be the first column; Time and Result may stand anywhere.
  if (is(SourceFormat::kMeterReport) && fields.size() >= 3 && SameText(Trimmed(fields[0]), "Date") &&
      ColumnNamed(fields, "Time") >= 0 && ColumnNamed(fields, "Result") >= 0) {
    format_ = SourceFormat::kMeterReport;
    date_ = 0, time_ = ColumnNamed(fields, "Time"), value_ = ColumnNamed(fields, "Result");
    unit_ = ColumnNamed(fields, "Unit"), before_ = ColumnNamed(fields, "Before meal");
    after_ = ColumnNamed(fields, "After meal");
    return true;
  }
  return false;
}

// Checks the time, then the value, and stops at the first failure, so a row gives either one
// problem or one reading, never both.
void CsvSourceReader::Emit(std::string_view time_text, DateOrder order, std::string_view value_text, Unit unit,
                           MealTag meal, ReadingSource source) {
  const auto written = ParseWrittenTime(time_text, order);
  if (!written) {
    Problem(time_text.empty() ? std::string("no time") : fmt::format("\"{}\" is no date and time", time_text));
    return;
  }
  // The text may parse and still have no local minute; the message is the same for both failures.
  const auto local = zone_.LocalMinute(*written);
  if (!local) {
    Problem(fmt::format("\"{}\" is no date and time", time_text));
    return;
  }
  std::string why;
  // format_ holds a value here because rows are read only after Header has set it.
  const auto value = ReadGlucose(value_text, unit, RangeOf(*format_), &why);
  if (!value) {
    Problem(why);
    return;
  }
  ++counts_.readings;
  sink_(Reading{*local, value->mgdl, meal, source, value->mark, line_});
}

// Each case ends in one Emit, one Problem or one skipped count, so every row is accounted for
// once.
void CsvSourceReader::Row(const std::vector<std::string_view>& fields) {
  switch (*format_) {
    case SourceFormat::kPlain: {
      Unit unit = Unit::kMgdl;
      if (const std::string_view text = Field(fields, unit_); !text.empty()) {
        const auto named = UnitNamed(text);
        if (!named) return Problem(fmt::format("\"{}\" is no unit (mg/dL or mmol/L)", text));
        unit = *named;
      } else if (const std::string_view value = Field(fields, value_);
                 value.find_first_of(".,") != std::string_view::npos) {
        // mg/dL is the default, but a value with decimals is most likely mmol/L: never guessed.
        return Problem(fmt::format("\"{}\" has decimals but no unit (mg/dL or mmol/L)", value));
      }
      MealTag meal = MealTag::kNone;
      if (const std::string_view text = Field(fields, meal_); !text.empty()) {
        if (SameText(text, "before")) {
          meal = MealTag::kBefore;
        } else if (SameText(text, "after")) {
          meal = MealTag::kAfter;
        } else {
          return Problem(fmt::format("\"{}\" is no meal mark (before, after or empty)", text));
        }
      }
      return Emit(Field(fields, time_), DateOrder::kYearFirst, Field(fields, value_), unit, meal,
                  ReadingSource::kMeter);
    }
    case SourceFormat::kSensorCsv: {
      const std::string_view event = Field(fields, event_);
      const bool sensor = SameText(event, "EGV");
      // A row of either type without a time is skipped quietly, not reported as a problem.
      // Calibration rows go out as meter readings, which placement prefers to sensor ones.
      if ((!sensor && !SameText(event, "Calibration")) || Field(fields, time_).empty()) {
        ++counts_.skipped;  // the export's metadata rows, alerts, insulin, carbs, notes ...
        return;
      }
      return Emit(Field(fields, time_), DateOrder::kYearFirst, Field(fields, value_), value_unit_, MealTag::kNone,
                  sensor ? ReadingSource::kSensor : ReadingSource::kMeter);
    }
    case SourceFormat::kScanCsv: {
      const std::string_view type = Field(fields, record_type_);
      const std::string_view strip = Field(fields, strip_);
      const std::string_view time = Field(fields, time_);
      // A strip value decides first, whatever the record type says, and is the only one of the
      // three sent as a meter reading.
      if (!strip.empty()) {
        return Emit(time, day_order_, strip, strip_unit_, MealTag::kNone, ReadingSource::kMeter);
      }
      // The type picks the column. If the field itself is empty the row still goes to Emit, which
      // reports it as having no glucose value.
      if (type == "0" && historic_ >= 0) {
        return Emit(time, day_order_, Field(fields, historic_), historic_unit_, MealTag::kNone, ReadingSource::kSensor);
      }
      if (type == "1" && scan_ >= 0) {
        return Emit(time, day_order_, Field(fields, scan_), scan_unit_, MealTag::kNone, ReadingSource::kSensor);
      }
      ++counts_.skipped;  // notes, food, insulin and other record types
      return;
    }
    case SourceFormat::kMeterReport: {
      const std::string_view result = Field(fields, value_);
      // Tested before the unit and the meal marks, so a row without a result raises no problem
      // over those.
      if (result.empty()) {
        ++counts_.skipped;
        return;
      }
      Unit unit = Unit::kMgdl;
      if (const std::string_view text = Field(fields, unit_); !text.empty()) {
        const auto named = UnitNamed(text);
        if (!named) return Problem(fmt::format("\"{}\" is no unit (mg/dL or mmol/L)", text));
        unit = *named;
      }
      // Any text in the column counts as a mark; what it says is not examined.
      const bool before = !Field(fields, before_).empty(), after = !Field(fields, after_).empty();
      if (before && after) return Problem("marked both before and after a meal");
      // Joined because Emit parses date and time as one text. It takes a view, so this string has
      // to live until the call returns.
      const std::string time = fmt::format("{} {}", Field(fields, date_), Field(fields, time_));
      return Emit(time, DateOrder::kDayFirst, result, unit,
                  before  ? MealTag::kBefore
                  : after ? MealTag::kAfter
                          : MealTag::kNone,
                  ReadingSource::kMeter);
    }
    // Header never selects this format, and naming it makes every header test fail, so no row
    // arrives here.
    case SourceFormat::kNightscout: break;
  }
}

void CsvSourceReader::Finish() {
  if (header_seen_) return;
  line_ = 0;
  counts_.skipped = 0;
  Problem(format_ ? fmt::format("no header of the {} format found", FormatName(*format_))
                  : std::string("not a file of readings this suite knows (see --format)"));
}

}  // namespace glucoplan
