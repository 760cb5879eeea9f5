// What a saved day says to another system: its glucoses, its insulin doses and its notes
// (reactions, sickness and ketones, the comment), each at a clock time. The day records know
// only times of day; the clock time of each comes from the patient's usual times, given here as
// ClockOfDay. Pure: both the Nightscout and the FHIR export are built from these events.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/dates.h"
#include "common/one_based.h"
#include "common/records.h"
#include "common/usual_times.h"

namespace glucoplan {

// Minutes after the day's midnight of each time of day 1..8 and dose time 1..4. Values of 1440
// and more lie on the next date (a bedtime after midnight).
struct ClockOfDay {
  OneBased<int, 8> glucose_minutes{};
  OneBased<int, 4> dose_minutes{};
  friend bool operator==(const ClockOfDay&, const ClockOfDay&) = default;
};

// The clock of a day from the patient's usual times: 2-4 am at 03:00, a before-meal time and
// the dose before the meal at the meal's time, an after-meal time two hours after the meal (or
// halfway to the next usual time when that comes sooner), bedtime and its dose at bedtime. The
// times of day follow each other by at least a minute, so that no two readings of a day share
// a clock time (another system keeps one reading per time and type).
ClockOfDay ClockFromUsualTimes(const UsualTimes& times);

struct GlucoseEvent {
  int time_of_day = 0;  // 1..8
  int mg_per_dl = 0;
  int minute = 0;
};

enum class DoseUse {
  kMealBolus,        // routine regular insulin
  kCorrectionBolus,  // supplementary regular insulin
  kLongActing,       // intermediate insulin or ULTRALENTE: never counted as a bolus
  kBasalRate,        // the pump's basal rate, in units an hour: never counted as a bolus
};

struct DoseEvent {
  int column = 0;  // 1..13
  DoseUse use = DoseUse::kMealBolus;
  long tenths = 0;      // the units taken (the basal rate: units an hour), in tenths; never negative
  std::string insulin;  // "REGULAR", the intermediate insulin's name, "ULTRALENTE", "basal rate"
  std::string words;    // "before breakfast NPH: 12 units"
  int minute = 0;
};

struct NoteEvent {
  std::string text;
  int minute = 0;
};

struct DayEvents {
  FullDate date;
  std::vector<GlucoseEvent> glucoses;
  std::vector<DoseEvent> doses;
  std::vector<NoteEvent> notes;
  bool Empty() const { return glucoses.empty() && doses.empty() && notes.empty(); }
};

// The events of a saved day of date. The insulin names come from the day's regimen and the
// prescription's intermediate insulin. A negative supplement (a reduction of the routine dose)
// is taken off the routine dose of its time and said in the words; a negative dose that has
// no routine dose to reduce is a note, never a dose.
DayEvents DayToEvents(const DayRecord& day, const FullDate& date, const ClockOfDay& clock,
                      std::string_view intermediate_insulin);

// Units in plain words: "12", "0.5", "12.5".
std::string UnitsText(long tenths);
// With the word: "1 unit", "0.5 units", "12 units".
std::string UnitsWords(long tenths);

}  // namespace glucoplan
