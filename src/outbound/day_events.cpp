/*
 * Turns one saved day into glucose, dose and note events, each with a minute on the clock.
 * ClockFromUsualTimes is called first, and its result is handed to DayToEvents, which filters the
 * glucoses itself and lets AddDoses, AddReactions and AddSickness append to one shared DayEvents.
 * Doses are worked out in whole tenths of a unit, so sums and comparisons with zero are exact.
 * Events stand in the order they are appended, by kind and then by column or period, and are not
 * sorted by minute.
 */
#include "outbound/day_events.h"

#include <algorithm>

#include <fmt/compile.h>
#include <fmt/format.h>

#include "common/display_text.h"
#include "common/numbers.h"
#include "common/regimen.h"
#include "common/text.h"

namespace glucoplan {
namespace {

constexpr int kNightMinute = 3 * 60;
constexpr int kAfterMealMinutes = 120;

// The empty word means there is no result, and AddSickness skips the period on it. The letter N is
// a result, "none", and is reported.
std::string_view KetoneWord(char letter) {
  switch (letter) {
    case 'N': return "none";
    case 'T': return "trace";
    case 'S': return "small";
    case 'M': return "medium";
    case 'L': return "large";
    default: return "";
  }
}

// "12", "0.5", "-1.5" appended to out (an export says thousands of them).
void AppendUnits(std::string& out, long tenths) {
  // Division cuts toward zero and the remainder takes the sign of the dividend: -15 gives whole -1
  // and tenth -5, hence the labs on both below.
  const long whole = tenths / 10;
  const long tenth = tenths % 10;
  if (tenth == 0) {
    fmt::format_to(std::back_inserter(out), FMT_COMPILE("{}"), whole);
  } else {
    // The sign is taken from tenths because whole can lose it: -5 gives whole 0, which must still
    // print as "-0.5".
    fmt::format_to(std::back_inserter(out), FMT_COMPILE("{}{}.{}"), tenths < 0 ? "-" : "", std::labs(whole),
                   std::labs(tenth));
  }
}

void AppendUnitsWords(std::string& out, long tenths) {
  AppendUnits(out, tenths);
  // Only exactly one unit is singular; -10 tenths reads "-1 units".
  out += tenths == 10 ? " unit" : " units";
}

std::string DoseWords(const DayRecord& day, std::string_view intermediate_insulin, int column, long tenths) {
  std::string words = DoseColumnName(day.regimen, intermediate_insulin, column);
  words.reserve(96);  // with a reduction and the note's end
  words += ": ";
  AppendUnitsWords(words, tenths);
  // The pump's basal rate is a rate: units an hour.
  if (column == 13) words += " per hour";
  return words;
}

std::string InsulinName(const DayRecord& day, std::string_view intermediate_insulin, int column) {
  // The basal rate is answered before KindOfColumn is asked, which is used here for columns 1 to
  // 12 only.
  if (column == 13) return "basal rate";
  return InsulinKindName(day.regimen, intermediate_insulin, KindOfColumn(column));
}

DoseUse UseOfColumn(int column) {
  if (column == 13) return DoseUse::kBasalRate;
  switch (KindOfColumn(column)) {
    case 1: return DoseUse::kMealBolus;
    case 2: return DoseUse::kCorrectionBolus;
    default: return DoseUse::kLongActing;
  }
}

int DoseMinute(const ClockOfDay& clock, int column) {
  // The basal rate runs the whole day: it is told with the first dose of the day.
  return clock.dose_minutes[column == 13 ? 1 : DoseTimeOfColumn(column)];
}

// A routine dose (kind 1) has its supplement in the next column, and the two are settled together
// when the routine column is reached. Zero columns say nothing. A dose event is written only for
// an amount above zero; everything else that must be told becomes a note.
void AddDoses(const DayRecord& day, const ClockOfDay& clock, std::string_view intermediate_insulin, DayEvents& events) {
  for (int column = 1; column <= 13; ++column) {
    long tenths = Tenths(day.insulin_taken[column]);
    if (tenths == 0) continue;
    const int minute = DoseMinute(clock, column);
    std::string words = DoseWords(day, intermediate_insulin, column, tenths);
    if (column <= 12 && KindOfColumn(column) == 1) {
      // A negative supplement of the same time reduces this dose.
      const long supplement = Tenths(day.insulin_taken[column + 1]);
      if (supplement < 0) {
        words += ", reduced by ";
        AppendUnitsWords(words, -supplement);
        words += " (supplement)";
        // The event carries what was really taken while the words keep both figures: 6 units with
        // a supplement of -1.5 give 60 - 15 = 45 tenths.
        tenths += supplement;
        // A supplement that uses up the whole dose, or more, leaves no dose event: 2 units with -2
        // give 0, told as a note. An excess is not carried to another dose.
        if (tenths <= 0) {
          words += ": no regular insulin taken";
          events.notes.push_back({std::move(words), minute});
          continue;
        }
      }
    }
    // A negative supplement next to a routine dose was already told one column earlier, so it is
    // dropped here without a note. Other negative amounts become notes, as there is nothing to
    // take them from.
    if (tenths < 0) {
      const bool reduces_routine =
          column <= 12 && KindOfColumn(column) == 2 && Tenths(day.insulin_taken[column - 1]) != 0;
      if (!reduces_routine) {
        words += " (a reduction without a dose to reduce)";
        events.notes.push_back({std::move(words), minute});
      }
      continue;
    }
    events.doses.push_back({column, UseOfColumn(column), tenths, InsulinName(day, intermediate_insulin, column),
                            std::move(words), minute});
  }
}

void AddReactions(const DayRecord& day, const ClockOfDay& clock, DayEvents& events) {
  for (int period = 1; period <= 4; ++period) {
    const int severity = day.reaction[period];
    // Values outside 1 to 3 mean no reaction to report, and the check also keeps the index into
    // kSeverityNames in range. The cause below is guarded in the same way, but a missing cause
    // only shortens the text.
    if (severity < 1 || severity > 3) continue;
    std::string text =
        fmt::format(FMT_COMPILE("Hypoglycemic reaction, {}: {}"), kPeriodLongNames[period], kSeverityNames[severity]);
    const int cause = day.reaction_cause[period];
    if (cause >= 1 && cause <= 5) {
      fmt::format_to(std::back_inserter(text), FMT_COMPILE("; preventable cause: {}"), kCauseNames[cause]);
    }
    // The period's early time of day (2-4 am, after a meal) lies within it.
    events.notes.push_back({std::move(text), clock.glucose_minutes[2 * period - 1]});
  }
}

// Sickness and ketones share one note, placed at the before-breakfast time. Ketone results are
// told on a well day too; without either there is no note.
void AddSickness(const DayRecord& day, const ClockOfDay& clock, DayEvents& events) {
  std::string ketones;
  for (int period = 1; period <= 4; ++period) {
    const std::string_view word = KetoneWord(day.ketones[period]);
    if (word.empty()) continue;
    if (!ketones.empty()) ketones += ", ";
    fmt::format_to(std::back_inserter(ketones), FMT_COMPILE("{} ({})"), word, kPeriodLongNames[period]);
  }
  const bool sick = day.sick == 'Y';
  if (!sick && ketones.empty()) return;
  std::string text = sick ? "Sick day" : "";
  // The parentheses matter: the opening words are chosen first and the list is added to whichever
  // was chosen.
  if (!ketones.empty()) text += (sick ? "; urinary ketones: " : "Urinary ketones: ") + ketones;
  events.notes.push_back({std::move(text), clock.glucose_minutes[2]});
}

}  // namespace

ClockOfDay ClockFromUsualTimes(const UsualTimes& times) {
  const auto after = [](int meal, int next) { return std::min(meal + kAfterMealMinutes, (meal + next) / 2); };
  // The leading 0 is a filler, so that the index matches the times of day, counted from 1.
  const int wanted[] = {0,
                        kNightMinute,
                        times.breakfast,
                        after(times.breakfast, times.lunch),
                        times.lunch,
                        after(times.lunch, times.dinner),
                        times.dinner,
                        after(times.dinner, times.bedtime),
                        times.bedtime};
  ClockOfDay clock;
  for (int t = 1; t <= 8; ++t) {
    // Each time is pushed to at least a minute after the one before, and a push can carry on: with
    // dinner at 1380 and bedtime at 1381, after dinner moves from 1380 to 1381 and bedtime to
    // 1382. The first time has no predecessor and is taken as it is.
    clock.glucose_minutes[t] = t == 1 ? wanted[t] : std::max(wanted[t], clock.glucose_minutes[t - 1] + 1);
  }
  // Doses are copied only after the pushing, so each shares the final minute of the reading at its
  // time.
  for (int s = 1; s <= 4; ++s) clock.dose_minutes[s] = clock.glucose_minutes[GlucoseTimeOfDoseTime(s)];
  return clock;
}

std::string UnitsWords(long tenths) {
  std::string words;
  AppendUnitsWords(words, tenths);
  return words;
}

std::string UnitsText(long tenths) {
  std::string text;
  AppendUnits(text, tenths);
  return text;
}

DayEvents DayToEvents(const DayRecord& day, const FullDate& date, const ClockOfDay& clock,
                      std::string_view intermediate_insulin) {
  DayEvents events;
  events.date = date;
  events.glucoses.reserve(8);
  events.doses.reserve(13);
  for (int t = 1; t <= 8; ++t) {
    const int value = day.glucose[t];
    // Both ends count as readings: 0 and 999 are passed on.
    if (value < 0 || value > 999) continue;  // GLUCOSE_MISSING: not measured
    events.glucoses.push_back({t, value, clock.glucose_minutes[t]});
  }
  AddDoses(day, clock, intermediate_insulin, events);
  AddReactions(day, clock, events);
  AddSickness(day, clock, events);
  const std::string comment = DisplayText(TrimRight(day.comment));
  // A comment of blanks only gives no note. Otherwise it comes last among the notes, at bedtime.
  if (!Trim(comment).empty()) {
    events.notes.push_back({"Comment: " + std::string(Trim(comment)), clock.glucose_minutes[8]});
  }
  return events;
}

}  // namespace glucoplan
