// The Nightscout document of the suite read back by the readings' own Nightscout reader and
// placed on the times of day: the same glucoses come back, each at its own time of day.
#include <gtest/gtest.h>

#include <sstream>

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
    const CommandRun exported = RunCommand(demo, "export", {"--format", "nightscout", "--patient", std::to_string(patient)});
    ASSERT_EQ(exported.status, 0) << exported.err;
    const auto document = nlohmann::json::parse(exported.out);
    const UsualTimes times = patient == 2 ? own : UsualTimes{};

    // The entries, and apart from them the BG checks of the treatments: each list gives all.
    for (const char* list : {"entries", "treatments"}) {
      ReadingPlacer placer(times, false);
      std::istringstream input(document[list].dump());
      const JsonSourceRead read = ReadNightscoutJson(input, *local, [&](const Reading& r) { placer.Add(r); });
      ASSERT_EQ(read.bad_json, "") << list;
      EXPECT_TRUE(read.problems.empty()) << list << ": " << read.problems.front().message;
      const Placement placement = placer.Finish();
      EXPECT_TRUE(placement.not_placed.empty()) << list;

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
      std::map<Slot, int> got;
      for (const auto& [slot, reading] : placement.placed) got[slot] = reading.mgdl;
      EXPECT_FALSE(expected.empty());
      EXPECT_EQ(got, expected) << "patient " << patient << ", " << list;
    }
  }
}

}  // namespace
}  // namespace glucoplan::testing
