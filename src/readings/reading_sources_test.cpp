/*
 * Feeds small sample exports through the time parser, the CSV reader and the Nightscout reader,
 * and checks the readings, skipped rows, problems and format that come out. The CSV tests go
 * through ReadCsvText, which cuts a text into lines, drives a reader up to its Finish and gathers
 * the outcome in a Read; ExpectReadings then compares the readings with a table. The Nightscout
 * tests hand a stream to ReadNightscoutJson and collect readings in a sink of their own. A test
 * that converts times keeps its LocalZone open meanwhile, because the zone holds the process's TZ
 * until it is destroyed.
 */
#include "readings/reading_sources.h"

#include <gtest/gtest.h>

#include <sstream>

#include "readings/nightscout_json.h"

namespace glucoplan {
namespace {

TEST(ReadingTime, TimesAsTheExportsWriteThem) {
  // 07:31 is 7 * 60 + 31 = 451 minutes into the day, so the date without a time is expected at
  // morning - 451, its midnight.
  const std::int64_t morning = CivilMinute(2026, 10, 14, 7, 31);
  // An empty minute marks a text that must be refused. The offset is expected beside the minute
  // and not worked into it: 07:31 with +02:00 is still morning, with an offset of 120, and -0530
  // gives -(5 * 60 + 30) = -330. Seconds and their fractions are dropped without rounding, so
  // 7:31:59 is also morning.
  const struct {
    const char* text;
    DateOrder order;
    std::optional<std::int64_t> minute;
    std::optional<int> offset;
  } cases[] = {
      {"2026-10-14T07:31", DateOrder::kYearFirst, morning, {}},
      {"2026-10-14 7:31:59", DateOrder::kYearFirst, morning, {}},
      {"2026-10-14T07:31:05.123+02:00", DateOrder::kYearFirst, morning, 120},
      {"2026-10-14T07:31:00-0530", DateOrder::kYearFirst, morning, -330},
      {"2026-10-14T07:31:00Z", DateOrder::kYearFirst, morning, 0},
      {"2026-10-14", DateOrder::kYearFirst, morning - 451, {}},
      {"10-14-2026 07:31", DateOrder::kMonthFirst, morning, {}},
      {"14.10.2026 7:31", DateOrder::kDayFirst, morning, {}},
      {"14/10/2026 07:31 AM", DateOrder::kDayFirst, morning, {}},
      {"14/10/2026 7:31 PM", DateOrder::kDayFirst, morning + 12 * 60, {}},
      {"14-10-2026 07:31", DateOrder::kMonthFirst, {}, {}},  // no 14th month
      {"2026-02-29T07:31", DateOrder::kYearFirst, {}, {}},
      {"2026-10-14T24:00", DateOrder::kYearFirst, {}, {}},
      {"2026-10-14T07:3", DateOrder::kYearFirst, {}, {}},
      {"2026-10-14X07:31", DateOrder::kYearFirst, {}, {}},
      {"2026-10-14T07:31+2", DateOrder::kYearFirst, {}, {}},
      {"14-10/2026 07:31", DateOrder::kDayFirst, {}, {}},
      {"", DateOrder::kYearFirst, {}, {}},
  };
  for (const auto& c : cases) {
    const auto written = ParseWrittenTime(c.text, c.order);
    // ASSERT and not EXPECT, because the lines below dereference both optionals; past this line
    // they are both set or both empty.
    ASSERT_EQ(written.has_value(), c.minute.has_value()) << c.text;
    if (!written) continue;
    EXPECT_EQ(written->minute, *c.minute) << c.text;
    EXPECT_EQ(written->offset_minutes, c.offset) << c.text;
  }
}

// On the two days of a change of summer time a reading at 07:30 local is at 07:30, whatever its
// offset from UTC, and both 02:30s of the autumn night are the same day's 2-4 am.
TEST(ReadingTime, SummerTimeDaysInANamedZone) {
  std::string problem;
  // While zone lives the process's TZ is Europe/Berlin, so it must outlast the LocalMinute calls
  // in the loop.
  auto zone = LocalZone::Open("Europe/Berlin", &problem);
  ASSERT_TRUE(zone) << problem;
  // Berlin goes from 02:00 to 03:00 at 01:00Z on 29 March, so 01:30Z reads 03:30 there. On 25
  // October it goes back at 01:00Z, so 00:30Z (two hours ahead) and 01:30Z (one hour ahead) both
  // read 02:30.
  const struct {
    const char* utc;
    int year, month, day, hour, minute;
  } cases[] = {
      {"2026-03-28T06:30Z", 2026, 3, 28, 7, 30},  {"2026-03-29T05:30Z", 2026, 3, 29, 7, 30},
      {"2026-03-29T01:30Z", 2026, 3, 29, 3, 30},  {"2026-10-24T05:30Z", 2026, 10, 24, 7, 30},
      {"2026-10-25T06:30Z", 2026, 10, 25, 7, 30}, {"2026-10-25T00:30Z", 2026, 10, 25, 2, 30},
      {"2026-10-25T01:30Z", 2026, 10, 25, 2, 30},
  };
  ReadingPlacer placer(UsualTimes{}, false);
  for (const auto& c : cases) {
    // The Z gives each text an offset of 0, which sends LocalMinute through the zone; a text
    // without an offset would come back as written and test nothing of the zone.
    const auto local = zone->LocalMinute(*ParseWrittenTime(c.utc, DateOrder::kYearFirst));
    EXPECT_EQ(local, CivilMinute(c.year, c.month, c.day, c.hour, c.minute)) << c.utc;
    placer.Add({.local_minute = *local, .mgdl = 100});
  }
  const Placement placement = placer.Finish();
  // The placement's key holds a day number, the local minute of midnight divided by the minutes of
  // a day, and the number of a time of day: here 1 is expected for the 07:30 reading and 2 for the
  // one in the night.
  const std::int64_t autumn = CivilMinute(2026, 10, 25, 0, 0) / kMinutesPerDay;
  EXPECT_TRUE(placement.placed.contains({autumn, 1}));
  EXPECT_TRUE(placement.placed.contains({autumn, 2}));
  EXPECT_TRUE(placement.placed.contains({CivilMinute(2026, 3, 29, 0, 0) / kMinutesPerDay, 2}));
  ASSERT_EQ(placement.not_placed.size(), 1u);  // the second 02:30, not picked
  EXPECT_EQ(placement.not_placed[0].why, NotPlacedWhy::kNotPicked);
  // The first name is refused for its \"..\", the second because the zone folder holds no such
  // file. Both return before TZ is touched, so the Berlin zone opened above stays in force, and
  // each writes the problem anew, so the message checked is that of the last call.
  EXPECT_FALSE(LocalZone::Open("../../etc/passwd", &problem));
  EXPECT_FALSE(LocalZone::Open("Mars/Olympus", &problem));
  EXPECT_EQ(problem, "--tz Mars/Olympus is no time zone known to this computer (for example Europe/Paris or UTC)");
}

// The defaults describe a plain fingerstick without meal tag or range mark, so a table row spells
// out only what differs from that.
struct Expected {
  int year, month, day, hour, minute;
  int mgdl;
  ReadingSource source = ReadingSource::kMeter;
  MealTag meal = MealTag::kNone;
  RangeMark mark = RangeMark::kNone;
};

struct Read {
  std::vector<Reading> readings;
  std::vector<SourceProblem> problems;
  SourceCounts counts;
  std::optional<SourceFormat> format;
};

// Reads a whole text as a caller would read a file: one Line call a line, then Finish, and only
// then the results. The zone is UTC, so a time with an offset comes out in UTC: 12:05+02:00 is
// expected at 10:05.
Read ReadCsvText(std::string_view text, std::optional<SourceFormat> named = {},
                 DateOrder order = DateOrder::kMonthFirst) {
  std::string problem;
  auto zone = LocalZone::Open("UTC", &problem);
  Read read;
  // The reader keeps a reference to the zone and the sink writes into read, so both are declared
  // before it and outlive it.
  CsvSourceReader reader(named, order, *zone, [&](const Reading& r) { read.readings.push_back(r); });
  std::size_t at = 0;
  while (at < text.size()) {
    // find gives npos on a last line without a line end; min turns that into the text's size, and
    // the next start then lies past the end and stops the loop. A text that does end in a newline
    // yields no extra empty line. A CR is left on the line for the reader to drop.
    const auto end = std::min(text.find('\n', at), text.size());
    reader.Line(text.substr(at, end - at));
    at = end + 1;
  }
  reader.Finish();
  read.problems = reader.problems();
  read.counts = reader.counts();
  read.format = reader.format();
  return read;
}

void ExpectReadings(const Read& read, const std::vector<Expected>& expected, const char* what) {
  // The loop indexes both lists by the same i, so unequal sizes must stop here. ASSERT leaves only
  // this helper, and the calling test goes on with its next case.
  ASSERT_EQ(read.readings.size(), expected.size()) << what;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const Expected& e = expected[i];
    const Reading& r = read.readings[i];
    EXPECT_EQ(r.local_minute, CivilMinute(e.year, e.month, e.day, e.hour, e.minute)) << what << " " << i;
    EXPECT_EQ(r.mgdl, e.mgdl) << what << " " << i;
    EXPECT_EQ(r.source, e.source) << what << " " << i;
    EXPECT_EQ(r.meal, e.meal) << what << " " << i;
    EXPECT_EQ(r.mark, e.mark) << what << " " << i;
  }
}

// One small file a format, in both units and both day orders: recognised by its header, every
// reading with its time, unit, meal tag and Low/High, the rows without a reading counted.
TEST(ReadingSources, EachFormatRecognisedAndRead) {
  using enum ReadingSource;
  // One mmol/L is about 18 mg/dL, rounded to a whole number: 8.2 * 18 = 147.6 is expected as 148,
  // and 5.8 * 18 = 104.4 as 104. Low and High land one beyond the format's range, 39 and 401 for
  // most cases here but 601 for the meter report's HI.
  const struct {
    const char* what;
    const char* text;
    DateOrder order;
    SourceFormat format;
    std::vector<Expected> readings;
    // Rows without a reading, such as the Patient, Device, Alert and Insulin rows of the first
    // sensor case (4). The blank line in the plain case is not counted, and the metadata line of a
    // scan export is added in the check below.
    std::size_t skipped;
  } cases[] = {
      {"plain",
       "\xEF\xBB\xBFtime,glucose,unit,meal\r\n"
       "2026-10-14T07:31,112,mg/dL,before\r\n"
       "2026-10-14 9:45:10,8.2,mmol/L,after\r\n"
       "\r\n"
       "2026-10-14T12:05:00+02:00,Low,,\r\n"
       "\"2026-10-14T21:30:00Z\",\"High\",\"mg/dL\",\r\n",
       DateOrder::kMonthFirst,
       SourceFormat::kPlain,
       {{2026, 10, 14, 7, 31, 112, kMeter, MealTag::kBefore},
        {2026, 10, 14, 9, 45, 148, kMeter, MealTag::kAfter},
        {2026, 10, 14, 10, 5, 39, kMeter, MealTag::kNone, RangeMark::kLow},
        {2026, 10, 14, 21, 30, 401, kMeter, MealTag::kNone, RangeMark::kHigh}},
       0},
      {"plain, two columns",
       "time,glucose\n2026-10-14T07:31,112\n",
       DateOrder::kMonthFirst,
       SourceFormat::kPlain,
       {{2026, 10, 14, 7, 31, 112}},
       0},
      {"plain, semicolons and decimal commas",
       "time;glucose;unit\n2026-10-14T07:31;6,2;mmol/L\n2026-10-14T09:45;8,25;mmol/L\n",
       DateOrder::kMonthFirst,
       SourceFormat::kPlain,
       {{2026, 10, 14, 7, 31, 112}, {2026, 10, 14, 9, 45, 149}},
       0},
      {"sensor clinic, mg/dL",
       "Index,Timestamp (YYYY-MM-DDThh:mm:ss),Event Type,Glucose Value (mg/dL),Notes\n"
       "1,,Patient,,Ann\n"
       "2,,Device,,\"Receiver, second\"\n"
       "3,2026-10-14T07:25:03,EGV,118,\n"
       "4,2026-10-14T07:30:03,EGV,Low,\n"
       "5,2026-10-14T07:31:00,Calibration,121,\n"
       "6,2026-10-14T08:00:00,Alert,,\n"
       "7,2026-10-14T08:05:00,Insulin,,4 units\n",
       DateOrder::kMonthFirst,
       SourceFormat::kSensorCsv,
       {{2026, 10, 14, 7, 25, 118, kSensor},
        {2026, 10, 14, 7, 30, 39, kSensor, MealTag::kNone, RangeMark::kLow},
        {2026, 10, 14, 7, 31, 121, kMeter}},
       4},
      {"sensor clinic, mmol/L",
       "Timestamp (YYYY-MM-DDThh:mm:ss),Event Type,Glucose Value (mmol/L)\n"
       "2026-10-14T07:25:03,EGV,6.5\n"
       "2026-10-14T07:30:03,EGV,High\n",
       DateOrder::kMonthFirst,
       SourceFormat::kSensorCsv,
       {{2026, 10, 14, 7, 25, 117, kSensor}, {2026, 10, 14, 7, 30, 401, kSensor, MealTag::kNone, RangeMark::kHigh}},
       0},
      {"metadata first line, month first, mg/dL",
       "Readings,exported 10-20-2026,Ann\n"
       "Device,Serial Number,Device Timestamp,Record Type,Historic Glucose mg/dL,Scan Glucose mg/dL,Strip Glucose "
       "mg/dL,Notes\n"
       "Reader,X1,10-14-2026 07:15,0,104,,,\n"
       "Reader,X1,10-14-2026 7:20,1,,109,,\n"
       "Reader,X1,10-14-2026 07:28,2,,,97,\n"
       "Reader,X1,10-14-2026 08:00,6,,,,a note\n",
       DateOrder::kMonthFirst,
       SourceFormat::kScanCsv,
       {{2026, 10, 14, 7, 15, 104, kSensor}, {2026, 10, 14, 7, 20, 109, kSensor}, {2026, 10, 14, 7, 28, 97, kMeter}},
       1},
      {"metadata first line, day first, mmol/L",
       "Readings,exported 20-10-2026,Ann\n"
       "Device,Device Timestamp,Record Type,Historic Glucose mmol/L,Scan Glucose mmol/L,Strip Glucose mmol/L\n"
       "Reader,14-10-2026 07:15,0,5.8,,\n"
       "Reader,14-10-2026 07:28,2,,,5.4\n"
       "Reader,14-10-2026 07:40,1,,LO,\n",
       DateOrder::kDayFirst,
       SourceFormat::kScanCsv,
       {{2026, 10, 14, 7, 15, 104, kSensor},
        {2026, 10, 14, 7, 28, 97, kMeter},
        {2026, 10, 14, 7, 40, 39, kSensor, MealTag::kNone, RangeMark::kLow}},
       0},
      {"meter report",
       "Date;Time;Result;Unit;Temperature warning;Out of range;Before meal;After meal;Control test\n"
       "14.10.2026;07:20;112;mg/dL;;;X;;\n"
       "14.10.2026;9:40;HI;mg/dL;;;;X;\n"
       "14.10.2026;12:00;6,4;mmol/L;;;;;\n"
       "14.10.2026;13:00;;;;;;;\n",
       DateOrder::kMonthFirst,
       SourceFormat::kMeterReport,
       {{2026, 10, 14, 7, 20, 112, kMeter, MealTag::kBefore},
        {2026, 10, 14, 9, 40, 601, kMeter, MealTag::kAfter, RangeMark::kHigh},
        {2026, 10, 14, 12, 0, 115}},
       1},
  };
  for (const auto& c : cases) {
    // Each text is read twice, first recognised by its header and then with its format named; both
    // ways must give the same readings and counts.
    for (const std::optional<SourceFormat> named : {std::optional<SourceFormat>(), std::optional(c.format)}) {
      const Read read = ReadCsvText(c.text, named, c.order);
      // The message calls front() on the problems, which would be invalid on an empty list.
      // GoogleTest evaluates the streamed part only when the check fails, and then there is at
      // least one problem.
      EXPECT_TRUE(read.problems.empty()) << c.what << ": line " << read.problems.front().line << " "
                                         << read.problems.front().message;
      EXPECT_EQ(read.format, c.format) << c.what;
      ExpectReadings(read, c.readings, c.what);
      EXPECT_EQ(read.counts.skipped, c.skipped + (c.format == SourceFormat::kScanCsv ? 1 : 0))
          << c.what;  // + its metadata line
    }
  }
}

// A row that cannot be read is a problem naming its line and what is wrong; a file of no known
// header (or not of the format named) is one problem.
TEST(ReadingSources, ProblemsNameTheLine) {
  const Read bad = ReadCsvText(
      "time,glucose,unit,meal\n"
      "2026-10-14T07:31,112,mg/dL,before\n"
      "2026-13-14T07:31,112,,\n"
      "2026-10-14T07:31,-5,,\n"
      "2026-10-14T07:31,11x,,\n"
      "2026-10-14T07:31,112,mmol,later\n"
      "2026-10-14T07:31,112,grams,\n"
      "2026-10-14T07:31,\"112\" ,,\n"
      "2026-10-14T07:31,\"11\"2,,\n"
      "2026-10-14T07:31,,,\n"
      "2026-10-14T07:31,7.8,,\n");
  const std::vector<std::pair<int, std::string>> expected = {
      {3, "\"2026-13-14T07:31\" is no date and time"},
      {4, "\"-5\" is no glucose value"},
      {5, "\"11x\" is no glucose value"},
      {6, "\"later\" is no meal mark (before, after or empty)"},
      {7, "\"grams\" is no unit (mg/dL or mmol/L)"},
      {9, "a double quote out of place"},
      {10, "no glucose value"},
      {11, "\"7.8\" has decimals but no unit (mg/dL or mmol/L)"}};
  // The sizes must agree before the loop indexes both. Eight problems are below kProblemsKept, so
  // none is missing from the list.
  ASSERT_EQ(bad.problems.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(bad.problems[i].line, expected[i].first);
    EXPECT_EQ(bad.problems[i].message, expected[i].second);
  }
  EXPECT_EQ(bad.readings.size(), 2u);

  // With only two lines the reader has not reached kHeaderWithin, so the problem is the one Finish
  // reports; the second line adds none of its own.
  const Read unknown = ReadCsvText("when,what\n1,2\n");
  ASSERT_EQ(unknown.problems.size(), 1u);
  EXPECT_EQ(unknown.problems[0].message, "not a file of readings this suite knows (see --format)");
  // A named format is binding: this text would be recognised as plain, yet it is refused when
  // meter-report is asked for.
  const Read other = ReadCsvText("time,glucose\n2026-10-14T07:31,112\n", SourceFormat::kMeterReport);
  ASSERT_EQ(other.problems.size(), 1u);
  EXPECT_EQ(other.problems[0].message, "no header of the meter-report format found");
}

TEST(ReadingSources, NightscoutRecordsOneAtATime) {
  // CivilMinute counts from 1970 without any zone, so times 60,000 it is the UTC instant in
  // milliseconds, the form the date member has here.
  const std::int64_t ms = CivilMinute(2026, 10, 14, 7, 25) * 60'000;
  // Nine records: four readings, two skipped (the bolus and the calibration) and three problems.
  // The first has both date and dateString, and its dateString is no time at all, so it can only
  // be read by date. Glucose may be a number or a string of digits (\"150\"), but true is no
  // value.
  std::istringstream input(
      "[{\"type\":\"sgv\",\"sgv\":120,\"date\":" + std::to_string(ms) +
      ",\"dateString\":\"ignored\"},"
      "{\"type\":\"mbg\",\"mbg\":99,\"dateString\":\"2026-10-14T07:29:00+01:00\"},"
      "{\"eventType\":\"BG Check\",\"glucose\":6.1,\"glucoseType\":\"Finger\",\"units\":\"mmol\","
      "\"created_at\":\"2026-10-14T11:55:00.000Z\"},"
      "{\"eventType\":\"BG Check\",\"glucose\":\"150\",\"glucoseType\":\"Sensor\",\"units\":\"mg/dl\","
      "\"created_at\":\"2026-10-14T12:00:00Z\"},"
      "{\"eventType\":\"Meal Bolus\",\"insulin\":4},{\"type\":\"cal\",\"slope\":1},"
      "{\"type\":\"sgv\",\"sgv\":true,\"date\":1},{\"type\":\"mbg\",\"mbg\":90},7]");
  std::string problem;
  auto zone = LocalZone::Open("UTC", &problem);
  std::vector<Reading> readings;
  const JsonSourceRead read = ReadNightscoutJson(input, *zone, [&](const Reading& r) { readings.push_back(r); });
  EXPECT_EQ(read.bad_json, "");
  ASSERT_EQ(readings.size(), 4u);
  EXPECT_EQ(readings[0].local_minute, CivilMinute(2026, 10, 14, 7, 25));
  EXPECT_EQ(readings[0].source, ReadingSource::kSensor);
  // 07:29 written with +01:00 is 06:29 in UTC, the zone opened here.
  EXPECT_EQ(readings[1].local_minute, CivilMinute(2026, 10, 14, 6, 29));
  EXPECT_EQ(readings[1].source, ReadingSource::kMeter);
  // 6.1 mmol/L * 18 = 109.8, rounded to 110.
  EXPECT_EQ(readings[2].mgdl, 110);
  EXPECT_EQ(readings[2].source, ReadingSource::kMeter);
  EXPECT_EQ(readings[3].source, ReadingSource::kSensor);
  EXPECT_EQ(read.counts.skipped, 2u);
  ASSERT_EQ(read.problems.size(), 3u);
  // For JSON the line of a problem is the record's number counted from 1: the sgv of true is the
  // seventh record.
  EXPECT_EQ(read.problems[0].line, 7);
  EXPECT_EQ(read.problems[0].message, "no glucose value");
  EXPECT_EQ(read.problems[1].message, "no date and time");
  EXPECT_EQ(read.problems[2].message, "not a record");

  // Each text must set bad_json as a whole, unlike a bad record, which is only a problem: an
  // object without entries or treatments, an array cut short, text that is no JSON, nothing at
  // all, and members that are not arrays. A good entries array does not make up for a treatments
  // of 7.
  for (const char* text :
       {"{\"type\":\"sgv\"}", "[{\"type\":", "not json", "", "{\"entries\":5}",
        "{\"treatments\":{\"eventType\":\"BG Check\"}}", "{\"entries\":[],\"treatments\":7}", "42"}) {
    std::istringstream bad(text);
    EXPECT_NE(ReadNightscoutJson(bad, *zone, [](const Reading&) {}).bad_json, "") << text;
  }
}

// A document as the suite's export writes it: its entries and treatments read, its other
// members passed over, a fingerstick told as an entry and as a BG Check given once.
TEST(ReadingSources, NightscoutDocumentOfEntriesAndTreatments) {
  // The mbg records of 1 and 2 mg/dL sit under status and profile, where they must not be read;
  // the one in status is inside a nested member also called entries, so the name counts only at
  // the top level. The nested notes must be passed over without ending their record early.
  std::istringstream input(
      "{\"status\":{\"entries\":[{\"type\":\"mbg\",\"mbg\":1,\"dateString\":\"2026-10-14T01:00:00Z\"}]},"
      "\"entries\":[{\"type\":\"mbg\",\"mbg\":99,\"dateString\":\"2026-10-14T07:29:00Z\"},"
      "{\"type\":\"sgv\",\"sgv\":140,\"dateString\":\"2026-10-14T07:35:00Z\"}],"
      "\"profile\":[{\"type\":\"mbg\",\"mbg\":2,\"dateString\":\"2026-10-14T02:00:00Z\"}],\"count\":3,"
      "\"treatments\":[{\"eventType\":\"BG Check\",\"glucose\":99,\"units\":\"mg/dl\","
      "\"created_at\":\"2026-10-14T07:29:00Z\",\"notes\":[\"a\",{\"b\":1}]},"
      "{\"eventType\":\"BG Check\",\"glucose\":101,\"units\":\"mg/dl\",\"created_at\":\"2026-10-14T07:29:00Z\"},"
      "{\"eventType\":\"Note\",\"notes\":\"Sick day\"},\"odd\"]}");
  std::string problem;
  auto zone = LocalZone::Open("UTC", &problem);
  std::vector<std::pair<int, int>> readings;  // record, mg/dL
  const JsonSourceRead read =
      ReadNightscoutJson(input, *zone, [&](const Reading& r) { readings.emplace_back(r.line, r.mgdl); });
  EXPECT_EQ(read.bad_json, "");
  // Records are numbered on from entries into treatments. Record 3 repeats the 99 of record 1 at
  // the same minute and is left out, while record 4, at that minute too but with 101, is kept.
  EXPECT_EQ(readings, (std::vector<std::pair<int, int>>{{1, 99}, {2, 140}, {4, 101}}));
  EXPECT_EQ(read.counts.readings, 3u);
  EXPECT_EQ(read.counts.skipped, 2u);  // the repeated fingerstick and the note
  ASSERT_EQ(read.problems.size(), 1u);
  EXPECT_EQ(read.problems[0].line, 6);
  EXPECT_EQ(read.problems[0].message, "not a record");
}

}  // namespace
}  // namespace glucoplan
