// Which reading goes to which time of day. Pure.
//
// The rule. Each of the eight times of day has a window on the patient's usual times and a
// time of its own:
//   2-4 am            02:00 to 04:59                         its time 03:00
//   before a meal     60 minutes before the meal to 15 after  its time the meal
//   after a meal      60 to 180 minutes after the meal        its time 120 minutes after
//   bedtime           an hour either side of bedtime          its time bedtime
// (a bedtime window may reach past midnight: 00:20 can be the evening before's bedtime). Where
// windows would overlap, a minute belongs to the window whose own time is nearer (the earlier
// on a tie), so windows never overlap. A meal tag in the source decides between neighbours: a
// reading marked before (after) a meal goes to the nearest before-meal (after-meal) window
// holding it; one whose only window is of the other kind is not placed. 2-4 am and bedtime take
// readings of any tag.
// When a window holds several meter readings one is picked: before a meal the last one at or
// before the meal (else the first after it); every other window the one nearest its own time
// (the earlier on a tie). Sensor readings (when taken) fill only a time of day no meter reading
// filled: the one nearest the window's own time within 15 minutes.
// Readings outside every window and the meter readings not picked are returned with the reason;
// sensor readings not used are counted.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "common/usual_times.h"

namespace glucoplan {

enum class MealTag { kNone, kBefore, kAfter };
enum class ReadingSource { kMeter, kSensor };
// A value the device wrote as beyond its range ("Low", "HI"), placed as the value just beyond it.
enum class RangeMark { kNone, kLow, kHigh };

struct Reading {
  std::int64_t local_minute = 0;  // the local clock time: minutes since 1970-01-01 00:00
  int mgdl = 0;
  MealTag meal = MealTag::kNone;
  ReadingSource source = ReadingSource::kMeter;
  RangeMark mark = RangeMark::kNone;
  int line = 0;  // the row or line of the source, for the listing
};

inline constexpr int kTimesOfDay = 8;    // 1 2-4 am ... 8 bedtime, as kGlucoseTimeNames
inline constexpr int kSensorReach = 15;  // minutes from a window's own time

struct Window {
  int first = 0;  // minutes after the day's midnight (bedtime's last may pass 1439)
  int last = 0;
  int own_time = 0;
};
// Index 1..8; index 0 unused.
std::array<Window, kTimesOfDay + 1> TimeOfDayWindows(const UsualTimes& times);

struct Slot {
  std::int64_t day = 0;  // days since 1970-01-01 (local)
  int time_of_day = 0;   // 1..8
  friend auto operator<=>(const Slot&, const Slot&) = default;
};

// The time of day a reading at local_minute goes to with its tag; nullopt when none.
enum class Refusal { kOutsideWindows, kTagDoesNotFit };
struct SlotOrRefusal {
  Slot slot;
  std::optional<Refusal> refusal;
  int tag_window = 0;  // kTagDoesNotFit: the window the time lies in
};
SlotOrRefusal SlotOf(std::int64_t local_minute, MealTag meal, const UsualTimes& times);

enum class NotPlacedWhy { kOutsideWindows, kTagDoesNotFit, kNotPicked };
struct NotPlaced {
  Reading reading;
  NotPlacedWhy why = NotPlacedWhy::kOutsideWindows;
  Slot slot;  // the time of day it was not picked for, or (tag) whose window it lies in
};

struct Placement {
  std::map<Slot, Reading> placed;     // one reading a time of day, in order of day and time
  std::vector<NotPlaced> not_placed;  // in the order read
  std::size_t sensor_unused = 0;
};

// Places readings one at a time, keeping for each time of day only the reading picked so far
// (and the meter readings not placed): memory grows with the days, not with the readings.
class ReadingPlacer {
 public:
  ReadingPlacer(const UsualTimes& times, bool take_sensor);
  void Add(const Reading& reading);
  Placement Finish();

 private:
  bool Better(const Slot& slot, const Reading& a, const Reading& b) const;

  UsualTimes times_;
  std::array<Window, kTimesOfDay + 1> windows_;
  bool take_sensor_;
  std::map<Slot, Reading> meter_;
  std::map<Slot, Reading> sensor_;
  std::vector<NotPlaced> not_placed_;
  std::size_t sensor_unused_ = 0;
};

}  // namespace glucoplan
