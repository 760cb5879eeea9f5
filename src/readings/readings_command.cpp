// `glucoplan --data DIR readings FILE|--nightscout URL [--token T] [--patient N] [--from MM/DD/YY]
// [--to MM/DD/YY] [--sensor] [--replace] [--dry-run] [--format NAME] [--date-order mdy|dmy]
// [--tz ZONE]`: meter (and sensor) readings placed on the patient's days. Everything is read,
// placed and checked first and listed; any problem writes nothing; else the days that change go
// into the patient file in one replacement, the previous file kept in backup/.
#include <fstream>

#include <fmt/format.h>

#include "common/dates.h"
#include "common/display_text.h"
#include "common/http_client.h"
#include "common/text.h"
#include "common/usual_times.h"
#include "console/exit_status.h"
#include "console/verb_arguments.h"
#include "console/verb_context.h"
#include "console/verb_patient.h"
#include "readings/nightscout_site.h"
#include "readings/readings_plan.h"

namespace glucoplan {

namespace {

// A line of exactly 65,536 bytes still reaches the reader whole; one byte more and it counts as
// cut.
constexpr std::size_t kLongestLine = 64 * 1024;

// Each line of the stream (after the bytes already taken from it, start), read in pieces: a file
// of any size is read in little memory. A line longer than kLongestLine goes on cut (the reader
// then refuses it). Reading stops where the reader gives up looking for a header, or at a line
// too long before it.
bool ForEachLine(std::string_view start, std::istream& input, CsvSourceReader& reader) {
  // Both outlive one call of feed, because a line may straddle two pieces: line holds the
  // beginning of a line whose newline has not come yet, and cut says that bytes beyond the limit
  // were dropped from it.
  std::string line;
  bool cut = false;
  const auto feed = [&](std::string_view piece) {
    std::size_t at = 0;
    while (at < piece.size()) {
      const std::size_t end = piece.find('\n', at);
      const std::string_view part = piece.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
      // The direct way is open only when nothing is carried over from an earlier piece. Otherwise
      // part is the rest of a line already begun and must be joined to it first.
      if (end != std::string_view::npos && line.empty() && !cut && part.size() <= kLongestLine) {
        reader.Line(part);  // a whole line in the piece: no copy
        at = end + 1;
        continue;
      }
      if (!cut) {
        // line never grows past kLongestLine, so the subtraction cannot wrap. Once cut is set,
        // further bytes of the line are passed over until its newline.
        const std::size_t room = kLongestLine - line.size();
        line.append(part.substr(0, room));
        cut = part.size() > room;
      }
      // The piece ended inside a line; what was gathered waits in line for the next piece.
      if (end == std::string_view::npos) break;
      reader.Line(cut ? std::string_view("\"") : std::string_view(line));  // a cut line is refused
      line.clear();
      cut = false;
      at = end + 1;
    }
  };
  // The bytes taken while looking for JSON go first, so that blank lines at the top of a file
  // still count as lines and the line numbers in messages stay right.
  feed(start);
  std::vector<char> buffer(1 << 16);
  // GaveUp alone would not end a source that is one endless line, since no line of it ever reaches
  // the reader; a cut line before the header therefore stops the loop too. The last block is
  // usually short: read then reports failure, yet gcount tells that there are bytes still to be
  // fed.
  while (!reader.GaveUp() && !(cut && !reader.HeaderSeen()) &&
         (input.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || input.gcount() > 0)) {
    feed(std::string_view(buffer.data(), static_cast<std::size_t>(input.gcount())));
  }
  // The last line of a file may have no newline after it, and is handed over here.
  if (!line.empty() || cut) reader.Line(cut ? std::string_view("\"") : std::string_view(line));
  // Meeting the end sets the stream's eof and fail bits in the normal course, so only bad counts
  // as a failed read.
  return !input.bad();
}

// What came of reading a source, file or site alike, apart from the readings themselves, which
// went to the sink.
struct SourceRead {
  SourceCounts counts;
  // May hold fewer entries than counts.problems; RunReadings reports the difference as "... and N
  // more".
  std::vector<SourceProblem> problems;
  std::string where = "line";
  std::string what;  // the source as the listing names it
  // Set when the source as a whole could not be used. It is looked at before the counts.
  std::optional<FileProblem> failure;
};

// The blanks and byte order mark taken from the stream before its first other byte go to start
// (the stream is not sought back: it may be a pipe).
bool LooksLikeJson(std::istream& input, std::string& start) {
  // peek leaves the deciding byte in the stream, so the reader chosen afterwards still meets it.
  // It yields 0 to 255 or EOF, which lets the bytes of the mark be compared as plain numbers. An
  // empty or blank source ends the loop and is taken as CSV.
  for (int c = input.peek(); c != EOF; c = input.peek()) {
    if (c == '[' || c == '{') return true;
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != 0xEF && c != 0xBB && c != 0xBF) return false;
    start += static_cast<char>(input.get());
  }
  return false;
}

// Readings go to the sink while the source is still being read, before it is known whether a later
// row is bad. The caller must therefore look at failure and counts.problems before it uses
// anything the sink has gathered.
SourceRead ReadFileSource(const std::string& name, std::optional<SourceFormat> format, DateOrder order,
                          const LocalZone& zone, const std::function<void(const Reading&)>& sink) {
  SourceRead read;
  std::ifstream input(name, std::ios::binary);
  if (!input) {
    read.failure = FileProblem{fmt::format("The file {} could not be read.", name)};
    return read;
  }
  std::string start;
  // A format given by name settles the question without touching the stream, and start then stays
  // empty.
  const bool json = format ? *format == SourceFormat::kNightscout : LooksLikeJson(input, start);
  if (json) {
    // start is not passed on here: it holds blanks and mark bytes from before the first bracket,
    // which carry no data in JSON.
    JsonSourceRead json_read = ReadNightscoutJson(input, zone, sink);
    read.what = fmt::format("{} ({})", name, FormatName(SourceFormat::kNightscout));
    read.where = "record";
    if (!json_read.bad_json.empty()) {
      read.failure = FileProblem{fmt::format("The file {} is no JSON list of records ({}).", name, json_read.bad_json)};
    }
    read.counts = json_read.counts;
    read.problems = std::move(json_read.problems);
    return read;
  }
  input.clear();  // an empty file's end met
  CsvSourceReader reader(format, order, zone, sink);
  if (!ForEachLine(start, input, reader))
    read.failure = FileProblem{fmt::format("The file {} could not be read.", name)};
  // Finish follows the last line and comes before the format, counts and problems are asked for,
  // so that these are the reader's final word.
  reader.Finish();
  read.what = fmt::format("{} ({})", name, reader.format() ? FormatName(*reader.format()) : "?");
  read.counts = reader.counts();
  read.problems = reader.problems();
  return read;
}

}  // namespace

// The steps run from the cheapest refusal to the single write: arguments, time zone, patient and
// period, source, placement, plan, file. Mistakes in the arguments or zone end with kExitUsage
// before any patient data is opened. ReplaceDayRecords is the one call that changes the patient
// file and comes last, so each earlier return leaves the file as it was.
int RunReadings(VerbContext& context) {
  VerbArguments args(context.args);
  const std::optional<int> chosen = TakePatientOption(args);
  const PeriodOptions period_options = TakePeriodOptions(args);
  const bool sensor = args.Flag("--sensor");
  const bool replace = args.Flag("--replace");
  const bool dry_run = args.Flag("--dry-run");
  const auto site = args.Value("--nightscout");
  const auto token = args.Value("--token");
  const auto format_name = args.Value("--format");
  const auto date_order = args.Value("--date-order");
  const auto zone_name = args.Value("--tz");
  const std::vector<std::string> files = args.Positionals();
  // An empty text means the arguments were in order. Each check below runs only while error is
  // still empty, so the first mistake found is the one shown.
  std::string error = args.Finish();
  std::optional<SourceFormat> format;
  if (error.empty() && format_name) {
    format = FormatNamed(*format_name);
    if (!format)
      error = fmt::format("--format takes plain, sensor-csv, scan-csv, meter-report or nightscout, not \"{}\"",
                          *format_name);
  }
  // Matters for dates with the year last: "03/04/1986" is March 4 by default and April 3 with dmy.
  // The value mdy is accepted and changes nothing.
  DateOrder order = DateOrder::kMonthFirst;
  if (error.empty() && date_order) {
    if (*date_order == "dmy") {
      order = DateOrder::kDayFirst;
    } else if (*date_order != "mdy") {
      error = fmt::format("--date-order takes mdy or dmy, not \"{}\"", *date_order);
    }
  }
  if (error.empty() && site && !files.empty()) error = "read a file or a site, not both";
  if (error.empty() && !site && files.size() != 1) {
    error = files.empty() ? "name the file of readings to read (or --nightscout URL)" : "only one file at a time";
  }
  if (error.empty() && token && !site) error = "--token goes with --nightscout";
  if (error.empty() && site && format && *format != SourceFormat::kNightscout)
    error = "a site's records are Nightscout's";
  if (!error.empty()) {
    context.err << EscapedMessageText("glucoplan: readings: " + error) << "\n";
    return kExitUsage;
  }
  std::string zone_problem;
  // Must live until the last reading is turned into local time, because the zone named by --tz
  // holds only as long as this object does.
  const auto zone = LocalZone::Open(zone_name, &zone_problem);
  if (!zone) {
    context.err << EscapedMessageText("glucoplan: readings: " + zone_problem) << "\n";
    return kExitUsage;
  }

  VerbFailure failure;
  auto opened = OpenPatientPeriod(context.dir, chosen, period_options, &failure);
  if (!opened) {
    context.err << EscapedMessageText("glucoplan: readings: " + failure.message) << "\n";
    return failure.exit_status;
  }
  VerbPatient& patient = opened->patient;
  const DayPeriod& period = opened->period;
  const CalendarRecord& calendar = patient.calendar;
  // The whole calendar is read, not just the period asked for: PlanReadings finds a day at index
  // day number minus first_day_number.
  const auto held = patient.file.ReadDayRecords(calendar.first_day_number, LastDayNumber(calendar), calendar);
  const auto times = ReadUsualTimes(context.dir, patient.number);
  for (const FileProblem* problem : {held ? nullptr : &held.problem(), times ? nullptr : &times.problem()}) {
    if (problem != nullptr) {
      context.err << "glucoplan: " << problem->message << "\n";
      return kExitError;
    }
  }
  const DayContext days = MakeDayContext(calendar, patient.header.weight_unit);

  // Readings days away from the period are only counted: what is held in memory is bounded by
  // the period, whatever the size of the file.
  const auto civil_day = [&](int day_number) {
    const auto written = ParseWrittenTime(IsoDate(DayNumberToWindowDate(day_number, calendar)), DateOrder::kYearFirst);
    return written ? written->minute / kMinutesPerDay : 0;
  };
  // The period is widened by a day at either end, since a reading may belong to a time of day on a
  // neighboring date. For 10/14 alone the placer sees 10/13 to 10/15, and PlanReadings turns away
  // what still lands outside the period.
  const std::int64_t first_civil = civil_day(period.first_day) - 1, last_civil = civil_day(period.last_day) + 1;
  ReadingPlacer placer(*times, sensor);
  FarReadings far;
  // Kept apart from far because sensor readings beyond the period are reported as not used, not as
  // not placed.
  std::size_t far_sensor = 0;
  const auto sink = [&](const Reading& reading) {
    // Division rounds toward zero, so times before 1970 need a step of their own: minute -1 gives
    // 0 / 1440 - 1 = -1, the day before, where plain division would give day 0.
    const std::int64_t day = reading.local_minute >= 0 ? reading.local_minute / kMinutesPerDay
                                                       : (reading.local_minute + 1) / kMinutesPerDay - 1;
    if (day >= first_civil && day <= last_civil) {
      placer.Add(reading);
    } else if (reading.source == ReadingSource::kSensor) {
      ++far_sensor;
    } else {
      far.Add(reading.local_minute);
    }
  };
  SourceRead read;
  if (site) {
    // The site is asked by instants in milliseconds. For a period ending 10/14 the range closes at
    // 01:00 local time on 10/15. Each end is converted by itself, so a clock change within the
    // period is allowed for.
    const auto first = DayNumberToWindowDate(period.first_day, calendar);
    const auto last = DayNumberToWindowDate(period.last_day, calendar);
    const auto minute_of = [&](const Date& date) {
      const auto written = ParseWrittenTime(IsoDate(date), DateOrder::kYearFirst);
      return written ? written->minute : 0;
    };
    // The period's days, and the first hour after it (a bedtime past midnight).
    SiteRequest request{*site, SiteToken(token), zone->InstantOfLocalMinute(minute_of(first)) * 1000,
                        zone->InstantOfLocalMinute(minute_of(last) + kMinutesPerDay + 60) * 1000};
    auto site_read = ReadNightscoutSite(request, *zone, sink);
    read.where = "record";
    read.what = fmt::format("{} (Nightscout)", *site);
    if (!site_read) {
      read.failure = site_read.problem();
    } else {
      read.counts = site_read->counts;
      read.problems = std::move(site_read->problems);
    }
  } else {
    read = ReadFileSource(files.front(), format, order, *zone, sink);
  }
  const std::string patient_file = DataDir::PatientDataName(patient.number);
  // The common way out for a bad source or plan; it may be used only before ReplaceDayRecords, as
  // it states that nothing was written.
  const auto refuse = [&](const std::vector<std::string>& messages, std::size_t more) {
    for (const std::string& message : messages) context.err << "glucoplan: " << message << "\n";
    if (more != 0) context.err << fmt::format("glucoplan: ... and {} more\n", more);
    context.err << "glucoplan: nothing was written to " << patient_file << "\n";
    return kExitError;
  };
  if (read.failure) return refuse({read.failure->message}, 0);
  if (read.counts.problems != 0) {
    std::vector<std::string> messages;
    const std::string source = site ? *site : files.front();
    for (const SourceProblem& problem : read.problems) {
      messages.push_back(problem.line == 0
                             ? fmt::format("{}: {}", source, problem.message)
                             : fmt::format("{}, {} {}: {}", source, read.where, problem.line, problem.message));
    }
    return refuse(messages, read.counts.problems - read.problems.size());
  }

  // Asked for only once the source is read to its end, because readings compete for a place: of
  // 07:10 and 07:20, both near breakfast, one is picked.
  Placement placement = placer.Finish();
  placement.sensor_unused += far_sensor;
  const ReadingsPlan plan =
      PlanReadings({placement, days, *held, period.first_day, period.last_day, replace, read.where, far, context.unit});
  // One value the day grid refuses stops the entire run, even if the other readings are fine.
  if (!plan.errors.empty()) {
    std::vector<std::string> messages;
    for (const std::string& message : plan.errors)
      messages.push_back(fmt::format("{}, {}", site ? *site : files.front(), message));
    return refuse(messages, 0);
  }
  const std::string who = fmt::format("patient {} ({})", patient.number, TrimRight(patient.header.name));
  context.out << fmt::format("Readings of {} for {}, usual times {} {} {} {}{}\n", read.what, who,
                             FormatClockTime(times->breakfast), FormatClockTime(times->lunch),
                             FormatClockTime(times->dinner), FormatClockTime(times->bedtime),
                             sensor ? ", sensor readings taken where no fingerstick is" : "");
  for (const std::string& line : plan.lines) context.out << line << "\n";
  const std::string counts = PlanCountsText(plan, read.counts.skipped, placement.sensor_unused);
  // Comes after all the checks, so a dry run fails on the same bad rows and values as a real one.
  if (dry_run) {
    context.out << fmt::format("Dry run: {}; nothing was written\n", counts);
    return kExitOk;
  }
  // Every reading that reached a day was already there or gave way to a typed value, or none
  // reached one. The file is then not rewritten.
  if (plan.writes.empty()) {
    context.out << fmt::format("{}; {} is left as it was\n", counts, patient_file);
    return kExitOk;
  }
  if (const Status written = ReplaceDayRecords(context.dir, patient.number, calendar, plan.writes); !written) {
    context.err << "glucoplan: " << written.problem().message << " Nothing was written.\n";
    return kExitError;
  }
  context.out << fmt::format("{}; written to {}\n", counts, patient_file);
  return kExitOk;
}

}  // namespace glucoplan
