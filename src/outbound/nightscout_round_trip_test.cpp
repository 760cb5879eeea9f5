// The Nightscout document of the suite read back by the readings' own Nightscout reader and
// placed on the times of day: the same glucoses come back, each at its own time of day; and the
// exported file given as it is to the readings command finds each of them already in its day.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "common/dates.h"
#include "common/open_patient.h"
#include "common/usual_times.h"
#include "fixture.h"
#include "outbound/test_zone.h"
#include "readings/nightscout_json.h"
#include "readings/placement.h"
#include "scripted_run.h"

namespace glucoplan::testing {
namespace {

TEST(NightscoutRoundTrip, TheReadingsReaderGivesBackTheSameGlucoses) {
  const ScopedZone zone("Europe/Berlin");
  FixtureDir fixture;
  const DataDir demo(fixture.root() / "demo");
  std::filesystem::create_directory(demo.root());
  ASSERT_EQ(RunCommand(demo, "demo", {}).status, 0);
  // Patient 2 with usual times of its own, the others with the defaults.
  const UsualTimes own{6 * 60, 11 * 60 + 30, 17 * 60 + 30, 21 * 60};
  Must(WriteUsualTimes(demo, 2, own));
  std::string problem;
  const std::optional<LocalZone> local = LocalZone::Open(std::nullopt, &problem);
  ASSERT_TRUE(local) << problem;

  for (int patient = 1; patient <= 3; ++patient) {
    const std::string number = std::to_string(patient);
    const CommandRun exported = RunCommand(demo, "export", {"--format", "nightscout", "--patient", number});
    ASSERT_EQ(exported.status, 0) << exported.err;
    const auto document = nlohmann::json::parse(exported.out);
    const UsualTimes times = patient == 2 ? own : UsualTimes{};

    std::map<Slot, int> expected;
    const OpenedPatient opened = Must(OpenPatient(demo, patient, {.prescription = PrescriptionPart::kNone}));
    const CalendarRecord& calendar = opened.calendar;
    const auto days = Must(opened.file.ReadDayRecords(calendar.first_day_number, LastDayNumber(calendar), calendar));
    for (std::size_t i = 0; i < days.size(); ++i) {
      if (!days[i].Saved()) continue;
      const Date date = DayNumberToWindowDate(calendar.first_day_number + static_cast<int>(i), calendar);
      const std::int64_t day = CivilMinute(FullYear(date.year), date.month, date.day, 0, 0) / (24 * 60);
      for (int t = 1; t <= 8; ++t) {
        if (days[i].glucose[t] != GLUCOSE_MISSING) expected[Slot{day, t}] = days[i].glucose[t];
      }
    }
    ASSERT_FALSE(expected.empty());

    // The entries, the BG checks of the treatments, and the whole document (where each glucose
    // is told twice and comes back once): each gives all.
    for (const char* list : {"entries", "treatments", ""}) {
      const std::string what = *list == '\0' ? "the document" : list;
      ReadingPlacer placer(times, false);
      std::istringstream input(*list == '\0' ? exported.out : document[list].dump());
      const JsonSourceRead read = ReadNightscoutJson(input, *local, [&](const Reading& r) { placer.Add(r); });
      ASSERT_EQ(read.bad_json, "") << what;
      EXPECT_TRUE(read.problems.empty()) << what << ": " << read.problems.front().message;
      EXPECT_EQ(read.counts.readings, expected.size()) << what;
      const Placement placement = placer.Finish();
      EXPECT_TRUE(placement.not_placed.empty()) << what;
      std::map<Slot, int> got;
      for (const auto& [slot, reading] : placement.placed) got[slot] = reading.mgdl;
      EXPECT_EQ(got, expected) << "patient " << patient << ", " << what;
    }

    // The export file through the readings command: every glucose is already in its day.
    const std::string file = (fixture.root() / ("export" + number + ".json")).string();
    std::ofstream(file, std::ios::binary) << exported.out;
    const CommandRun readings = RunCommand(demo, "readings", {file, "--patient", number, "--dry-run"});
    ASSERT_EQ(readings.status, 0) << readings.err << readings.out;
    const std::string counts = fmt::format(
        "Dry run: 0 filled, 0 replaced, 0 kept as typed, {} already there, 0 not placed, {} rows without a reading "
        "skipped; nothing was written\n",
        expected.size(), document["treatments"].size());
    EXPECT_TRUE(readings.out.ends_with(counts)) << readings.out;
  }
}

}  // namespace
}  // namespace glucoplan::testing
