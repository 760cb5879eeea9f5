/*
 * Turns placed readings into changed day records and the lines that report them, without writing
 * anything itself. PlanReadings goes through the placed readings day by day, changing a copy of
 * each held day and keeping the copy only if it differs. Readings turned away here, by the placer
 * or for being far from the period are gathered in one list and sorted back into the order of the
 * source. The caller must look at errors first: when it is not empty, the rest of the plan is
 * incomplete and must not be written.
 */
#include "readings/readings_plan.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "common/dates.h"
#include "common/glucose.h"
#include "common/usual_times.h"
#include "entry/cell_rules.h"
#include "readings/reading_time.h"

namespace glucoplan {

namespace {

// Rounds down for times before 1970 as well: minute -1440 gives -(2879 / 1440) = -1, and minute
// -1441 gives -(2880 / 1440) = -2.
std::int64_t DayOf(std::int64_t local_minute) {
  return local_minute >= 0 ? local_minute / kMinutesPerDay : -((-local_minute + kMinutesPerDay - 1) / kMinutesPerDay);
}

// The form in which DayNumberOf is given a date.
std::string IsoOf(std::int64_t day) {
  const CivilDate date = CivilDateOfDay(day);
  return fmt::format("{:04}-{:02}-{:02}", date.year, date.month, date.day);
}

// "10/14/26", the suite's way of writing a date.
std::string ShortOf(std::int64_t day) {
  const CivilDate date = CivilDateOfDay(day);
  return fmt::format("{:02}/{:02}/{:02}", date.month, date.day, date.year % 100);
}

// Because DayOf rounds down, the remainder is always 0 to 1439: minute -1 becomes 1439, shown as
// 23:59.
std::string ClockOf(std::int64_t local_minute) {
  return FormatClockTime(static_cast<int>(local_minute - DayOf(local_minute) * kMinutesPerDay));
}

// Starts with two spaces because it is appended to a finished line; a reading within the device's
// range adds nothing.
std::string_view MarkText(const Reading& reading) {
  if (reading.mark == RangeMark::kLow) return "  Low: below the device's range";
  if (reading.mark == RangeMark::kHigh) return "  High: above the device's range";
  return "";
}

// time_of_day must be a valid index of kGlucoseTimeNames, as it is not checked here.
std::string Name(int time_of_day) { return std::string(kGlucoseTimeNames[static_cast<std::size_t>(time_of_day)]); }

// The lines of one day, held back until all readings are dealt with and then printed below the
// day's heading.
struct DayLines {
  int day_number = 0;
  std::vector<std::string> lines;
};

}  // namespace

ReadingsPlan PlanReadings(const ReadingsPlanInput& input) {
  ReadingsPlan plan;
  // A glucose as the listing shows it: the number alone, or right-aligned with its unit.
  const auto shown = [&](int mg_dl) { return GlucoseDigits(Glucose{mg_dl}, input.unit); };
  // Wide enough for "55.4" in mmol/L and for "999" in mg/dL, so the numbers line up in a column.
  const int shown_width = input.unit == GlucoseUnit::kMmolPerL ? 4 : 3;
  const auto with_unit = [&](int mg_dl) {
    return fmt::format("{:>{}} {}", shown(mg_dl), shown_width, UnitName(input.unit));
  };
  std::vector<std::string> conflicts;
  std::vector<std::pair<int, std::string>> not_placed;  // by line, in the order of the source
  const auto where = [&](const Reading& reading) { return fmt::format("{} {}", input.where, reading.line); };
  // Counts the reading and queues its text together, so the total and the list agree.
  const auto not_placed_line = [&](const Reading& reading, std::string_view why) {
    ++plan.not_placed;
    not_placed.emplace_back(reading.line,
                            fmt::format("  {:<12} {} {}  {}  {}", where(reading), ShortOf(DayOf(reading.local_minute)),
                                        ClockOf(reading.local_minute), with_unit(reading.mgdl), why));
  };

  std::vector<DayLines> days;
  // The working copy of the day being filled. changed_day is 0 while there is none, a number no
  // day of the calendar has.
  DayRecord changed;
  int changed_day = 0;
  // Closes the current day. A day whose readings were all there already, or all gave way to typed
  // values, equals its held record and is not written.
  const auto flush = [&] {
    if (changed_day != 0 &&
        !(changed == input.held[static_cast<std::size_t>(changed_day - input.days.calendar.first_day_number)])) {
      plan.writes.push_back({changed_day, changed});
    }
    changed_day = 0;
  };

  // Relies on the slots of one day following each other. If a day came up again later, its copy
  // would start afresh from the held record and the earlier changes would be missing from it.
  for (const auto& [slot, reading] : input.placement.placed) {
    const int day_number = input.days.DayNumberOf(IsoOf(slot.day));
    if (day_number == 0) {
      not_placed_line(reading, "outside the patient's four months");
      continue;
    }
    // The caller lets through a day on either side of the period, and this is where those
    // neighbors are turned away.
    if (day_number < input.first_day || day_number > input.last_day) {
      not_placed_line(reading, "outside the period asked for");
      continue;
    }
    const CellId cell{CellGroup::kGlucose, slot.time_of_day};
    // As typed into the cell: no more characters than it takes, and a value it accepts.
    const std::string typed = std::to_string(reading.mgdl);
    const auto accepted = typed.size() <= static_cast<std::size_t>(PlaceOf(cell).usable)
                              ? ReadCellText(cell, typed, ClearedValue(cell))
                              : std::nullopt;
    // The value read back has to be the same number, so a text the cell takes in another sense is
    // refused as well.
    if (!accepted || accepted->glucose().mg_dl != reading.mgdl) {
      plan.errors.push_back(fmt::format("{}: {} {} is no glucose the day grid takes ({} to {})", where(reading),
                                        shown(reading.mgdl), UnitName(input.unit), shown(0), shown(kHighestGlucose)));
      // The loop goes on after a refusal so that all the values the grid does not take are named
      // in one run.
      continue;
    }
    if (day_number != changed_day) {
      flush();
      changed_day = day_number;
      // held must begin at the calendar's first day and have no gaps, since the day number gives
      // the index.
      changed = input.held[static_cast<std::size_t>(day_number - input.days.calendar.first_day_number)];
      days.push_back({day_number, {}});
    }
    const int had = changed.glucose[slot.time_of_day];
    const std::string source = reading.source == ReadingSource::kSensor ? "  (sensor)" : "";
    std::string line = fmt::format("  {:<17} {} at {}{}{}", Name(slot.time_of_day), with_unit(reading.mgdl),
                                   ClockOf(reading.local_minute), source, MarkText(reading));
    // Tested before the conflict, so reading the same file twice reports no conflicts and changes
    // nothing.
    if (had == reading.mgdl) {
      ++plan.same;
      line += "  (already in the day)";
    } else if (had != GLUCOSE_MISSING) {
      const std::string conflict =
          fmt::format("  {} {}: {} in the day, {} read at {} ({})", ShortOf(slot.day), Name(slot.time_of_day),
                      shown(had), shown(reading.mgdl), ClockOf(reading.local_minute), where(reading));
      if (input.replace) {
        ++plan.replaced;
        changed.glucose[slot.time_of_day] = reading.mgdl;
        conflicts.push_back(conflict + ": replaced");
        line += fmt::format("  (replaces {})", shown(had));
      } else {
        ++plan.kept;
        conflicts.push_back(conflict + ": kept");
        // Replaces the line built above, because the value that stays is the typed one: "140 mg/dL
        // kept (read 152 at 17:55)".
        line = fmt::format("  {:<17} {} kept (read {} at {})", Name(slot.time_of_day), with_unit(had),
                           shown(reading.mgdl), ClockOf(reading.local_minute));
      }
    } else {
      ++plan.filled;
      changed.glucose[slot.time_of_day] = reading.mgdl;
    }
    days.back().lines.push_back(std::move(line));
  }
  // No further reading comes to close the last day, so without this call its changes would be
  // lost.
  flush();

  for (const NotPlaced& np : input.placement.not_placed) {
    switch (np.why) {
      case NotPlacedWhy::kOutsideWindows: not_placed_line(np.reading, "outside every time of day's window"); break;
      case NotPlacedWhy::kTagDoesNotFit:
        not_placed_line(np.reading, fmt::format("its meal mark does not fit {}", Name(np.slot.time_of_day)));
        break;
      case NotPlacedWhy::kNotPicked: {
        // Looks up the reading that won the slot to show its time, as in "not picked for before
        // breakfast (07:20 was)".
        const auto picked = input.placement.placed.find(np.slot);
        not_placed_line(np.reading,
                        fmt::format("not picked for {} ({} was)", Name(np.slot.time_of_day),
                                    picked == input.placement.placed.end() ? std::string("another")
                                                                           : ClockOf(picked->second.local_minute)));
        break;
      }
    }
  }

  for (const DayLines& day : days) {
    const Date date = DayNumberToWindowDate(day.day_number, input.days.calendar);
    plan.lines.push_back(fmt::format("{} {}", FormatDate(date), DayName(Weekday(date.month, date.day, date.year))));
    for (const std::string& line : day.lines) plan.lines.push_back(line);
  }
  if (!conflicts.empty()) {
    plan.lines.push_back(input.replace ? "Conflicts (the reading replaces the value):"
                                       : "Conflicts (the value in the day is kept; --replace takes the reading):");
    plan.lines.insert(plan.lines.end(), conflicts.begin(), conflicts.end());
  }
  if (input.far.count != 0) {
    // Far readings were only counted, so they are added to the total here and share a single line.
    plan.not_placed += input.far.count;
    const bool whole_window =
        input.first_day == input.days.calendar.first_day_number && input.last_day == LastDayNumber(input.days.calendar);
    // The largest key puts this summary after the entries that have a line number.
    not_placed.emplace_back(std::numeric_limits<int>::max(),
                            fmt::format("  {} meter {} outside {} (the earliest {} {}, the latest {} {})",
                                        input.far.count, input.far.count == 1 ? "reading" : "readings",
                                        whole_window ? "the patient's four months" : "the period asked for",
                                        ShortOf(DayOf(input.far.earliest)), ClockOf(input.far.earliest),
                                        ShortOf(DayOf(input.far.latest)), ClockOf(input.far.latest)));
  }
  if (!not_placed.empty()) {
    plan.lines.push_back("Not placed:");
    // Entries from the loop over placed readings and from the placer's own list are mixed until
    // now. A stable sort keeps entries with the same line in the order they were added.
    std::stable_sort(not_placed.begin(), not_placed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [line, text] : not_placed) plan.lines.push_back(std::move(text));
  }
  return plan;
}

// Sensor readings are mentioned only when some went unused, while the skipped rows are given even
// when there are none.
std::string PlanCountsText(const ReadingsPlan& plan, std::size_t skipped, std::size_t sensor_unused) {
  std::string text = fmt::format("{} filled, {} replaced, {} kept as typed, {} already there, {} not placed",
                                 plan.filled, plan.replaced, plan.kept, plan.same, plan.not_placed);
  if (sensor_unused != 0) {
    text += fmt::format(", {} sensor {} not used", sensor_unused, sensor_unused == 1 ? "reading" : "readings");
  }
  text += fmt::format(", {} {} without a reading skipped", skipped, skipped == 1 ? "row" : "rows");
  return text;
}

}  // namespace glucoplan
