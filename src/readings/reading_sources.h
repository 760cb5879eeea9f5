// The files readings come in, each recognised by its header (or named with --format), read a line
// at a time so that a file of any size is read in little memory:
//   plain         time,glucose[,unit][,meal]  (ISO 8601 times; mg/dL or mmol/L; before, after or empty)
//   sensor-csv    the sensor clinic's export: "Timestamp (YYYY-MM-DDThh:mm:ss)", "Event Type"
//                 (EGV: sensor, Calibration: fingerstick), "Glucose Value (mg/dL)" or "(mmol/L)"
//   scan-csv      a metadata first line, then "Device Timestamp", "Record Type" (0 historic, 1
//                 scan: sensor) and "Historic Glucose", "Scan Glucose", "Strip Glucose" (the
//                 fingerstick), each "mg/dL" or "mmol/L"; dates month first unless --date-order dmy
//   meter-report  the meter software's report: "Date;Time;Result;Unit;...;Before meal;After meal"
//                 (a mark such as X in a meal column), dates dd.mm.yyyy
// Nightscout JSON is read by nightscout_json.h. Rows that carry no reading (metadata, alerts,
// device, food, insulin and note events) are skipped and counted. A value beyond the device's
// range ("Low", "High", "LO", "HI") becomes the value just beyond the range the format states.
// Pure but for the time zone.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "readings/placement.h"
#include "readings/reading_time.h"

namespace glucoplan {

enum class SourceFormat { kPlain, kSensorCsv, kScanCsv, kMeterReport, kNightscout };

// "plain", "sensor-csv", "scan-csv", "meter-report", "nightscout".
std::string_view FormatName(SourceFormat format);
std::optional<SourceFormat> FormatNamed(std::string_view name);

// The range a format's device reads; a "Low" is placed as low - 1, a "High" as high + 1.
struct DeviceRange {
  int low = 40;
  int high = 400;
};
DeviceRange RangeOf(SourceFormat format);

// A glucose as written with its unit ("mg/dL" or "mmol/L", any case; a decimal comma taken) in
// whole mg/dL, or Low/High as just beyond range; the reason when refused.
struct ReadValue {
  int mgdl = 0;
  RangeMark mark = RangeMark::kNone;
};
enum class Unit { kMgdl, kMmol };
std::optional<Unit> UnitNamed(std::string_view text);
std::optional<ReadValue> ReadGlucose(std::string_view text, Unit unit, DeviceRange range, std::string* why);

// One line's fields split at delimiter; a field in double quotes may hold the delimiter (a quote
// inside doubled). false for a quote out of place.
// fields and unquoted are reused from line to line (the views point into line or unquoted).
bool SplitFields(std::string_view line, char delimiter, std::vector<std::string_view>& fields,
                 std::vector<std::string>& unquoted);

struct SourceProblem {
  int line = 0;
  std::string message;
};

struct SourceCounts {
  std::size_t readings = 0;
  std::size_t skipped = 0;   // rows that carry no reading
  std::size_t problems = 0;  // rows that cannot be read (the first kProblemsKept of them kept)
};

inline constexpr std::size_t kProblemsKept = 20;
// The header is looked for in the first lines only.
inline constexpr int kHeaderWithin = 10;

// Reads a CSV source a line at a time: each reading goes to the sink, each row that cannot be
// read is a problem (its line and what is wrong).
class CsvSourceReader {
 public:
  using Sink = std::function<void(const Reading&)>;
  // format: as named with --format, else recognised from the first lines.
  CsvSourceReader(std::optional<SourceFormat> format, DateOrder day_order, const LocalZone& zone, Sink sink);
  void Line(std::string_view line);  // without its line end (a CR at its end is dropped)
  // After the last line: a problem when the header was never found.
  void Finish();

  // No header in the first lines, or the first line too long: the rest need not be read (an
  // endless source such as a device ends here).
  bool GaveUp() const { return !header_seen_ && line_ >= kHeaderWithin; }
  bool HeaderSeen() const { return header_seen_; }

  std::optional<SourceFormat> format() const { return format_; }
  // The first problems met (counts().problems tells how many there were).
  const std::vector<SourceProblem>& problems() const { return problems_; }
  const SourceCounts& counts() const { return counts_; }

 private:
  bool Header(const std::vector<std::string_view>& fields);
  void Row(const std::vector<std::string_view>& fields);
  void Problem(std::string message);
  void Emit(std::string_view time_text, DateOrder order, std::string_view value_text, Unit unit, MealTag meal,
            ReadingSource source);

  std::optional<SourceFormat> format_;
  bool header_seen_ = false;
  char delimiter_ = ',';  // the header's
  DateOrder day_order_;
  const LocalZone& zone_;
  Sink sink_;
  int line_ = 0;
  std::vector<SourceProblem> problems_;
  SourceCounts counts_;
  std::vector<std::string> unquoted_;
  std::vector<std::string_view> fields_;
  // Column indices of the header (-1: absent).
  int time_ = -1, value_ = -1, unit_ = -1, meal_ = -1, event_ = -1, record_type_ = -1;
  int historic_ = -1, scan_ = -1, strip_ = -1, date_ = -1, before_ = -1, after_ = -1;
  Unit value_unit_ = Unit::kMgdl, historic_unit_ = Unit::kMgdl, scan_unit_ = Unit::kMgdl, strip_unit_ = Unit::kMgdl;
};

}  // namespace glucoplan
