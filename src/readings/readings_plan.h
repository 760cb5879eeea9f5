// What bringing readings into a patient's days changes, and its listing, before anything is
// written: each time of day filled (the reading and its clock time), the conflicts with values
// already in the days (kept unless replace; both values listed), the readings not placed and why,
// then the counts. Each value is checked as the day grid checks a typed glucose. Pure.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/glucose_unit.h"
#include "common/patient_file.h"
#include "exchange/day_columns.h"
#include "readings/placement.h"

namespace glucoplan {

// The meter readings set aside before placing, as lying days away from the period: counted
// with the earliest and the latest, not listed one by one (a meter's file may hold years).
struct FarReadings {
  std::size_t count = 0;
  std::int64_t earliest = 0;  // local minutes
  std::int64_t latest = 0;
  void Add(std::int64_t local_minute) {
    if (count == 0 || local_minute < earliest) earliest = local_minute;
    if (count == 0 || local_minute > latest) latest = local_minute;
    ++count;
  }
};

struct ReadingsPlanInput {
  const Placement& placement;
  const DayContext& days;              // the patient's window
  const std::vector<DayRecord>& held;  // every day of the window, in order
  int first_day = 0;                   // the period (day numbers of the window)
  int last_day = 0;
  bool replace = false;
  std::string_view where = "line";  // how the source counts its rows ("line", "record")
  FarReadings far;
  GlucoseUnit unit = GlucoseUnit::kMgPerDl;  // of the listing and the messages (the days keep mg/dL)
};

struct ReadingsPlan {
  std::vector<std::string> lines;   // the listing
  std::vector<std::string> errors;  // values the day grid refuses: nothing may be written
  std::vector<NumberedDay> writes;  // the days that change, in order
  std::size_t filled = 0;           // times of day filled that were empty
  std::size_t replaced = 0;         // conflicts where the reading replaced the value
  std::size_t kept = 0;             // conflicts where the value was kept
  std::size_t same = 0;             // readings already in the day
  std::size_t not_placed = 0;
};

ReadingsPlan PlanReadings(const ReadingsPlanInput& input);

// "12 filled, 1 conflict kept, ..." for the closing line.
std::string PlanCountsText(const ReadingsPlan& plan, std::size_t skipped, std::size_t sensor_unused);

}  // namespace glucoplan
