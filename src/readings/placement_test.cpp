/*
 * Checks placement with two tables of cases. The first calls SlotOf directly with single minutes
 * and tags; the second feeds lists of readings through a fresh ReadingPlacer and inspects what
 * Finish returns. Both build their minutes with At from one base day, so an expected slot is that
 * day plus an offset.
 */
#include "readings/placement.h"

#include <gtest/gtest.h>

namespace glucoplan {
namespace {

constexpr std::int64_t kDay = 20'000;  // some day since 1970
// Gives the same scale as Reading::local_minute. At(1, 0, 20) is 20 minutes into day 20,001, which
// lets a case put a reading after midnight and expect the day before.
constexpr std::int64_t At(int day_offset, int hour, int minute) {
  return (kDay + day_offset) * kMinutesPerDay + hour * 60 + minute;
}

// Each window's first and last minute, the minutes just outside, the two windows that touch,
// tags choosing between overlapping neighbours, and a bedtime reaching past midnight.
TEST(Placement, WindowsTheirBoundariesAndMealTags) {
  const UsualTimes usual;                                         // 07:30 12:00 18:00 22:00
  // After breakfast runs 09:00 to 11:00 around 10:00, before lunch 10:00 to 11:15 around 11:00, so
  // they share 10:00 to 11:00. Untagged 10:20 is 20 minutes from one and 40 from the other; 10:31
  // is 31 and 29, so the choice flips.
  const UsualTimes close{.breakfast = 8 * 60, .lunch = 11 * 60};  // after breakfast meets before lunch
  // The window is 22:30 to 00:30, so its last minute is 1470 counted from the evening's midnight.
  const UsualTimes late{.bedtime = 23 * 60 + 30};
  const auto outside = std::optional<Refusal>(Refusal::kOutsideWindows);
  const struct {
    const char* what;
    UsualTimes times;
    std::int64_t minute;
    MealTag meal;
    // Not compared when the minute is outside every window. For a tag that does not fit, it and
    // time_of_day name the window the minute lies in.
    int day_offset;  // of the slot
    int time_of_day;
    std::optional<Refusal> refusal;
  } cases[] = {
      {"1:59", usual, At(0, 1, 59), MealTag::kNone, 0, 0, outside},
      {"2:00", usual, At(0, 2, 0), MealTag::kNone, 0, 1, {}},
      {"4:59", usual, At(0, 4, 59), MealTag::kNone, 0, 1, {}},
      {"5:00", usual, At(0, 5, 0), MealTag::kNone, 0, 0, outside},
      {"6:29", usual, At(0, 6, 29), MealTag::kNone, 0, 0, outside},
      {"6:30", usual, At(0, 6, 30), MealTag::kNone, 0, 2, {}},
      {"7:45", usual, At(0, 7, 45), MealTag::kNone, 0, 2, {}},
      {"7:46", usual, At(0, 7, 46), MealTag::kNone, 0, 0, outside},
      {"8:30", usual, At(0, 8, 30), MealTag::kNone, 0, 3, {}},
      {"10:30", usual, At(0, 10, 30), MealTag::kNone, 0, 3, {}},
      {"10:31", usual, At(0, 10, 31), MealTag::kNone, 0, 0, outside},
      {"12:15 before lunch", usual, At(0, 12, 15), MealTag::kBefore, 0, 4, {}},
      {"15:00 after lunch", usual, At(0, 15, 0), MealTag::kNone, 0, 5, {}},
      {"17:00 before dinner", usual, At(0, 17, 0), MealTag::kNone, 0, 6, {}},
      {"21:00 both after dinner and bedtime: equal, the earlier", usual, At(0, 21, 0), MealTag::kNone, 0, 7, {}},
      {"21:01 nearer bedtime", usual, At(0, 21, 1), MealTag::kNone, 0, 8, {}},
      {"21:00 tagged before: bedtime takes any tag", usual, At(0, 21, 0), MealTag::kBefore, 0, 8, {}},
      {"23:00", usual, At(0, 23, 0), MealTag::kNone, 0, 8, {}},
      {"23:01", usual, At(0, 23, 1), MealTag::kNone, 0, 0, outside},
      {"7:00 tagged after: only a before-meal window", usual, At(0, 7, 0), MealTag::kAfter, 0, 2,
       Refusal::kTagDoesNotFit},
      {"10:20 nearer after breakfast", close, At(0, 10, 20), MealTag::kNone, 0, 3, {}},
      {"10:31 nearer before lunch", close, At(0, 10, 31), MealTag::kNone, 0, 4, {}},
      {"10:31 tagged after", close, At(0, 10, 31), MealTag::kAfter, 0, 3, {}},
      {"10:05 tagged before", close, At(0, 10, 5), MealTag::kBefore, 0, 4, {}},
      {"0:20 is the evening before's bedtime", late, At(1, 0, 20), MealTag::kNone, 0, 8, {}},
      {"0:30 its last minute", late, At(1, 0, 30), MealTag::kNone, 0, 8, {}},
      {"0:31", late, At(1, 0, 31), MealTag::kNone, 0, 0, outside},
  };
  for (const auto& c : cases) {
    const SlotOrRefusal found = SlotOf(c.minute, c.meal, c.times);
    EXPECT_EQ(found.refusal, c.refusal) << c.what;
    // That refusal comes with an empty slot. A tag refusal goes on to the check below, since its
    // slot is still reported to the user of the placer.
    if (found.refusal == Refusal::kOutsideWindows) continue;
    EXPECT_EQ(found.slot, (Slot{kDay + c.day_offset, c.time_of_day})) << c.what;
  }
}

// The glucose value doubles as the reading's identity: values differ within a case, so the one
// found in a slot tells which reading won.
Reading Meter(std::int64_t minute, int mgdl) { return {.local_minute = minute, .mgdl = mgdl, .line = mgdl}; }
Reading Sensor(std::int64_t minute, int mgdl) {
  return {.local_minute = minute, .mgdl = mgdl, .source = ReadingSource::kSensor, .line = mgdl};
}

// Several readings in a window: before a meal the last at or before it, else the first after;
// elsewhere the nearest to the window's own time. Sensor readings fill only what no meter reading
// filled, within 15 minutes of the window's own time. Nothing goes unreported.
TEST(Placement, OneReadingATimeOfDayTheRestReported) {
  // After lunch centres on 14:00, so 14:05 (5 minutes) beats 14:20 (20) and 13:30 (30). In the
  // sensor case 07:10 is 20 minutes from breakfast and out of reach, and 07:20 (10) beats 07:44
  // (14), leaving two unused. The last case adds the exact sensor reading first and still expects
  // the meter's, 50 minutes early, so order of arrival must not matter between sources.
  const struct {
    const char* what;
    std::vector<Reading> readings;
    bool take_sensor;
    Slot slot;
    // Empty means the slot must stay unfilled.
    std::optional<int> placed;  // mg/dL
    std::size_t not_picked;
    std::size_t sensor_unused;
  } cases[] = {
      {"before breakfast: the last before the meal",
       {Meter(At(0, 7, 0), 101), Meter(At(0, 7, 25), 102), Meter(At(0, 7, 40), 103)},
       false,
       {kDay, 2},
       102,
       2,
       0},
      {"before breakfast: none before, the first after",
       {Meter(At(0, 7, 40), 103), Meter(At(0, 7, 35), 104)},
       false,
       {kDay, 2},
       104,
       1,
       0},
      {"after lunch: nearest two hours after",
       {Meter(At(0, 13, 30), 111), Meter(At(0, 14, 20), 112), Meter(At(0, 14, 5), 113)},
       false,
       {kDay, 5},
       113,
       2,
       0},
      {"2-4 am: nearest 03:00, the earlier on a tie",
       {Meter(At(0, 3, 10), 121), Meter(At(0, 2, 50), 122)},
       false,
       {kDay, 1},
       122,
       1,
       0},
      {"sensor not asked for", {Sensor(At(0, 7, 30), 131)}, false, {kDay, 2}, std::nullopt, 0, 1},
      {"sensor: nearest the meal within 15 minutes",
       {Sensor(At(0, 7, 10), 141), Sensor(At(0, 7, 20), 142), Sensor(At(0, 7, 44), 143)},
       true,
       {kDay, 2},
       142,
       0,
       2},
      {"sensor: none within 15 minutes", {Sensor(At(0, 7, 14), 151)}, true, {kDay, 2}, std::nullopt, 0, 1},
      {"a fingerstick first", {Sensor(At(0, 7, 30), 161), Meter(At(0, 6, 40), 162)}, true, {kDay, 2}, 162, 0, 1},
  };
  for (const auto& c : cases) {
    // Slots and counts accumulate in a placer, so sharing one between cases would mix them.
    ReadingPlacer placer(UsualTimes{}, c.take_sensor);
    for (const Reading& reading : c.readings) placer.Add(reading);
    const Placement placement = placer.Finish();
    const auto at = placement.placed.find(c.slot);
    if (c.placed) {
      // An assertion, not an expectation, because the next line dereferences the iterator; a
      // failure ends the test, later cases included.
      ASSERT_NE(at, placement.placed.end()) << c.what;
      EXPECT_EQ(at->second.mgdl, *c.placed) << c.what;
    } else {
      EXPECT_EQ(at, placement.placed.end()) << c.what;
    }
    // Every reading must land in exactly one of the three results. For the last case that is 1
    // placed + 0 listed + 1 unused = 2 added.
    EXPECT_EQ(placement.placed.size() + placement.not_placed.size() + placement.sensor_unused, c.readings.size())
        << c.what;
    EXPECT_EQ(placement.not_placed.size(), c.not_picked) << c.what;
    // No case here has a tag or a meter reading outside the windows, so losing a contest is the
    // only reason expected.
    for (const NotPlaced& np : placement.not_placed) EXPECT_EQ(np.why, NotPlacedWhy::kNotPicked) << c.what;
    EXPECT_EQ(placement.sensor_unused, c.sensor_unused) << c.what;
  }
}

}  // namespace
}  // namespace glucoplan
