/*
 * Sorts glucose readings into slots, a day and a time of day, and keeps one reading for each slot.
 * SlotOf measures a minute against the windows of three days and lets the meal tag choose among
 * those holding it. Add sends every accepted reading through SlotOf into a meter map or a sensor
 * map, where Better settles contests. Finish merges the two maps, meter first, and moves the
 * results out, so it belongs after the last Add.
 */
#include "readings/placement.h"

#include <cstdlib>
#include <optional>

namespace glucoplan {

namespace {

constexpr int kNight = 1, kBedtime = 8;

bool IsBeforeMeal(int time_of_day) { return time_of_day == 2 || time_of_day == 4 || time_of_day == 6; }
bool IsAfterMeal(int time_of_day) { return time_of_day == 3 || time_of_day == 5 || time_of_day == 7; }

// Refuses only a window of the opposite kind, so 1 (2-4 am) and 8 (bedtime), which are neither
// before nor after a meal, pass with any tag.
bool TagFits(MealTag meal, int time_of_day) {
  if (meal == MealTag::kBefore) return !IsAfterMeal(time_of_day);
  if (meal == MealTag::kAfter) return !IsBeforeMeal(time_of_day);
  return true;
}

// Rounds down where C++ division rounds toward zero: minute -1 over a day of 1440 gives 0 - 1 =
// day -1, not day 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

std::array<Window, kTimesOfDay + 1> TimeOfDayWindows(const UsualTimes& times) {
  std::array<Window, kTimesOfDay + 1> windows{};
  windows[kNight] = {2 * 60, 5 * 60 - 1, 3 * 60};
  const int meals[] = {times.breakfast, times.lunch, times.dinner};
  for (int meal = 0; meal < 3; ++meal) {
    const int at = meals[meal];
    // Both ends are inclusive. Breakfast at 450 (07:30) gives window 2 as 390 to 465 and window 3
    // as 510 to 630. Nothing is clipped to the day; SlotOf copes with that by trying the
    // neighbouring days.
    windows[2 + 2 * meal] = {at - 60, at + 15, at};
    windows[3 + 2 * meal] = {at + 60, at + 180, at + 120};
  }
  windows[kBedtime] = {times.bedtime - 60, times.bedtime + 60, times.bedtime};
  return windows;
}

SlotOrRefusal SlotOf(std::int64_t local_minute, MealTag meal, const UsualTimes& times) {
  const auto windows = TimeOfDayWindows(times);
  const std::int64_t day = FloorDiv(local_minute, kMinutesPerDay);
  // best obeys the tag, best_any ignores it; both are needed to tell a tag that does not fit from
  // a minute outside every window.
  std::optional<Slot> best, best_any;
  std::int64_t best_distance = 0, best_any_distance = 0;
  // A window of the day before or after may reach this minute (bedtime past midnight).
  for (std::int64_t d = day - 1; d <= day + 1; ++d) {
    // With bedtime 23:30 the window is 1350 to 1470; 00:20 counted from the day before is 1460, so
    // it falls inside and the slot carries that earlier day.
    const std::int64_t minute = local_minute - d * kMinutesPerDay;
    for (int t = 1; t <= kTimesOfDay; ++t) {
      const Window& w = windows[static_cast<std::size_t>(t)];
      if (minute < w.first || minute > w.last) continue;
      const std::int64_t distance = std::llabs(minute - w.own_time);
      const Slot slot{d, t};
      // Days and times of day in order: the first found of equal distance is the earlier.
      if (!best_any || distance < best_any_distance) best_any = slot, best_any_distance = distance;
      if (TagFits(meal, t) && (!best || distance < best_distance)) best = slot, best_distance = distance;
    }
  }
  if (!best_any) return {{}, Refusal::kOutsideWindows};
  if (meal == MealTag::kNone) return {*best_any, std::nullopt};
  // A tag chooses among the windows holding the minute; with no window of its kind there it
  // fits none. Unlike an untagged reading it may take a window whose neighbour is nearer.
  if (!best) return {*best_any, Refusal::kTagDoesNotFit, best_any->time_of_day};
  return {*best, std::nullopt};
}

// Add and Better measure with windows_, while SlotOf derives its own from times_; both must come
// from the same times to agree.
ReadingPlacer::ReadingPlacer(const UsualTimes& times, bool take_sensor)
    : times_(times), windows_(TimeOfDayWindows(times)), take_sensor_(take_sensor) {}

// True when a is the better reading than b for slot.
bool ReadingPlacer::Better(const Slot& slot, const Reading& a, const Reading& b) const {
  const Window& w = windows_[static_cast<std::size_t>(slot.time_of_day)];
  const std::int64_t own = slot.day * kMinutesPerDay + w.own_time;
  // Testing a alone is enough because Add compares only readings of one source.
  if (a.source == ReadingSource::kMeter && IsBeforeMeal(slot.time_of_day)) {
    const bool a_before = a.local_minute <= own, b_before = b.local_minute <= own;
    if (a_before != b_before) return a_before;
    return a_before ? a.local_minute > b.local_minute : a.local_minute < b.local_minute;
  }
  const std::int64_t da = std::llabs(a.local_minute - own), db = std::llabs(b.local_minute - own);
  // Readings of the same minute give false, so the one added first stays.
  return da != db ? da < db : a.local_minute < b.local_minute;
}

void ReadingPlacer::Add(const Reading& reading) {
  const bool sensor = reading.source == ReadingSource::kSensor;
  if (sensor && !take_sensor_) {
    ++sensor_unused_;
    return;
  }
  // A sensor reading's tag is dropped, so it is never refused for its tag.
  const SlotOrRefusal found = SlotOf(reading.local_minute, sensor ? MealTag::kNone : reading.meal, times_);
  if (found.refusal) {
    if (sensor) {
      ++sensor_unused_;
    } else {
      not_placed_.push_back(
          {reading,
           *found.refusal == Refusal::kOutsideWindows ? NotPlacedWhy::kOutsideWindows : NotPlacedWhy::kTagDoesNotFit,
           found.slot});
    }
    return;
  }
  const Slot& slot = found.slot;
  if (sensor) {
    const Window& w = windows_[static_cast<std::size_t>(slot.time_of_day)];
    if (std::llabs(reading.local_minute - (slot.day * kMinutesPerDay + w.own_time)) > kSensorReach) {
      ++sensor_unused_;
      return;
    }
  }
  auto& held = sensor ? sensor_ : meter_;
  auto [at, inserted] = held.try_emplace(slot, reading);
  if (inserted) return;
  // try_emplace left the held reading in place. Whichever of the two loses ends up here, so each
  // contest reports exactly one reading.
  Reading loser = reading;
  if (Better(slot, reading, at->second)) std::swap(loser, at->second);
  if (sensor) {
    ++sensor_unused_;
  } else {
    not_placed_.push_back({loser, NotPlacedWhy::kNotPicked, slot});
  }
}

Placement ReadingPlacer::Finish() {
  Placement placement;
  placement.placed = std::move(meter_);
  for (auto& [slot, reading] : sensor_) {
    if (!placement.placed.try_emplace(slot, reading).second) ++sensor_unused_;  // a fingerstick first
  }
  placement.not_placed = std::move(not_placed_);
  // Read after the merge, which may still raise the count.
  placement.sensor_unused = sensor_unused_;
  return placement;
}

}  // namespace glucoplan
