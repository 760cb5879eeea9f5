/*
 * Turns one patient's window of days into a row of the clinic view, and puts the rows in order.
 * BuildClinicRow reads the last saved day, the dose rules' checks and the daily means first,
 * because MetricsInput then moves the prescription and the period's days out of the patient. The
 * flags come last, from numbers already in the row, and SortByUrgency ranks by those flags before
 * name, folder and number. The words for flags and ranges are made once per unit and shared by
 * later calls.
 */
#include "clinic/clinic_row.h"

#include <algorithm>
#include <chrono>
#include <tuple>

#include "common/display_text.h"
#include "common/glucose.h"
#include "common/text.h"
#include "engine/history_window.h"

namespace glucoplan {

namespace {

// The flags and the reading ranges in words, with the ranges' bounds as the unit shows them (the
// doctor's page's rule: reports/doctor_page_metrics.h): "readings below 54" or "... below 3.0".
struct RangeWords {
  // Indexed by the value of ClinicFlag, so the texts in MakeRangeWords must stand in the enum's
  // order.
  std::array<std::string, kClinicFlags> flags;
  std::array<std::string, kReadingRanges> names;
};

// The outer ranges have one bound each, the inner ones two. In mmol/L bottom(1) gives 3.0 and
// top(3) gives 13.9, so the first name is "below 3.0" and the last "above 13.9".
RangeWords MakeRangeWords(GlucoseUnit unit) {
  const auto bottom = [&](int range) { return GlucoseDigits({ReadingRangeBottom(range, unit)}, unit); };
  const auto top = [&](int range) { return GlucoseDigits({kReadingRangeTops[static_cast<std::size_t>(range)]}, unit); };
  return {{"severe low", "readings below " + bottom(1), "more than 4 % below " + bottom(2),
           "no data for 7 days or more", "more than 25 % above " + top(3), "call the doctor"},
          {"below " + bottom(1), bottom(1) + "-" + top(1), bottom(2) + "-" + top(2), bottom(3) + "-" + top(3),
           "above " + top(3)}};
}

// Both tables are built at the first call and live until the program ends, so the views and
// references handed out from them stay valid.
const RangeWords& RangeWordsOf(GlucoseUnit unit) {
  static const RangeWords mg = MakeRangeWords(GlucoseUnit::kMgPerDl);
  static const RangeWords mmol = MakeRangeWords(GlucoseUnit::kMmolPerL);
  return unit == GlucoseUnit::kMmolPerL ? mmol : mg;
}

// In the order of ClinicFlag, whose value is the index.
constexpr std::array<std::string_view, kClinicFlags> kFlagKeys = {"severe_low", "below_54",  "below_70",
                                                                  "no_data",    "above_250", "call_doctor"};

// A day counts as saved by its regimen alone; a saved day may still have no readings.
bool HasData(const DayRecord& day) { return day.regimen != 0; }

// The record of a day number of the window; nullptr outside it.
const DayRecord* DayOf(const ClinicPatient& patient, int day_number) {
  // Kept signed until the range test: a day before the window gives a negative index, which as
  // std::size_t would turn into a huge one.
  const int index = day_number - patient.window_first;
  if (index < 0 || index >= static_cast<int>(patient.window.size())) return nullptr;
  return &patient.window[static_cast<std::size_t>(index)];
}

// The metrics' input, the period's days moved out of the patient (the last thing they serve).
DoctorPageInput MetricsInput(ClinicPatient& patient) {
  DoctorPageInput input;
  input.prescription = std::move(patient.prescription);
  input.first_date = DayNumberToWindowDate(patient.first_day, patient.calendar);
  // Copied, not moved, and left unset when the period begins on the window's first day.
  if (const DayRecord* before = DayOf(patient, patient.first_day - 1)) input.day_before = *before;
  input.days.reserve(static_cast<std::size_t>(patient.last_day - patient.first_day + 1));
  for (int d = patient.first_day; d <= patient.last_day; ++d) {
    const auto index = static_cast<std::size_t>(d - patient.window_first);
    // Days outside the window are skipped, so the input can hold fewer days than the period names.
    if (DayOf(patient, d) != nullptr) input.days.push_back(std::move(patient.window[index]));
  }
  return input;
}

// The checks of the dose rules, made as after a day's save for every day of the period with
// data, over the seven days the dose calculation reads from the file (before its first day,
// empty slots); each check met keeps its highest count.
std::vector<ClinicCallDoctor> CallDoctorInPeriod(const ClinicPatient& patient) {
  // One empty day stands in for every slot before the window; static, so the pointers to it hold.
  static const DayRecord kEmpty = EmptyWindowSlot();
  std::vector<ClinicCallDoctor> found;
  for (int d = patient.first_day; d <= patient.last_day; ++d) {
    const DayRecord* day = DayOf(patient, d);
    if (day == nullptr || !HasData(*day)) continue;
    std::array<const DayRecord*, kWindowDays> slots{};
    // k = 1 is the day itself and k = 7 six days earlier. Reactions on days 0, 4 and 8 of a period
    // are thus never counted together: the slots of day 8 reach back only to day 2.
    for (int k = 1; k <= kWindowDays; ++k) {
      const DayRecord* slot = DayOf(patient, d - k + 1);
      slots[static_cast<std::size_t>(k - 1)] = slot != nullptr ? slot : &kEmpty;
    }
    for (const CallDoctorCheckMet& met : CallDoctorChecksMet(CountCallDoctorEvents(slots), patient.prescription)) {
      auto same =
          std::find_if(found.begin(), found.end(), [&](const ClinicCallDoctor& f) { return f.check == met.check; });
      if (same == found.end()) {
        found.push_back(met);
      } else {
        // A check met with 3 on one day and 4 on a later one stays a single entry, with 4.
        same->count = std::max(same->count, met.count);
      }
    }
  }
  // Sorted by check, so the order doesn't depend on which was met first.
  std::sort(found.begin(), found.end(),
            [](const ClinicCallDoctor& a, const ClinicCallDoctor& b) { return a.check < b.check; });
  return found;
}

// Missing readings are left out of both sum and count: 50, 100, 150, 200 and 260 with three
// missing give 760 / 5 = 152. A day with no readings has no mean, which also avoids dividing by
// zero.
std::optional<double> DailyMean(const DayRecord& day) {
  int count = 0;
  int sum = 0;
  for (int t = 1; t <= 8; ++t) {
    if (day.glucose[t] == GLUCOSE_MISSING) continue;
    ++count;
    sum += day.glucose[t];
  }
  if (count == 0) return std::nullopt;
  return static_cast<double>(sum) / count;
}

}  // namespace

std::string_view ClinicFlagText(ClinicFlag flag, GlucoseUnit unit) {
  return RangeWordsOf(unit).flags[static_cast<std::size_t>(flag)];
}

const std::array<std::string, kReadingRanges>& ReadingRangeNames(GlucoseUnit unit) { return RangeWordsOf(unit).names; }

std::string_view ClinicFlagKey(ClinicFlag flag) { return kFlagKeys[static_cast<std::size_t>(flag)]; }

std::string CallDoctorText(const ClinicCallDoctor& met) {
  const std::string n = std::to_string(met.count);
  switch (met.check) {
    case CallDoctorCheck::kReactions: return n + " reactions in 7 days";
    case CallDoctorCheck::kSickDays: return n + " sick days in a row";
    // Leaves the switch for the return below it, so that every path returns a text without a
    // default case.
    case CallDoctorCheck::kNightReactions: break;
  }
  return n + " night reactions in 7 days";
}

std::string_view CallDoctorKey(CallDoctorCheck check) {
  switch (check) {
    case CallDoctorCheck::kReactions: return "reactions";
    case CallDoctorCheck::kSickDays: return "sick_days_in_a_row";
    case CallDoctorCheck::kNightReactions: break;
  }
  return "night_reactions";
}

bool ClinicRow::Has(ClinicFlag flag) const { return std::find(flags.begin(), flags.end(), flag) != flags.end(); }

// Counts calendar days, so month ends and leap years come out right: 01/13/86 to 01/20/86 is 7. A
// date after today gives a negative number.
int DaysFrom(const Date& date, const FullDate& today) {
  using namespace std::chrono;
  const sys_days from{year{FullYear(date.year)} / month{static_cast<unsigned>(date.month)} /
                      day{static_cast<unsigned>(date.day)}};
  const sys_days to{year{today.year} / month{static_cast<unsigned>(today.month)} /
                    day{static_cast<unsigned>(today.day)}};
  return (to - from).count();
}

// The tests run in the order of ClinicFlag, which the row's list promises. With no readings both
// share tests compare 0 > 0 and raise nothing. One reading of 25 below 70 gives 100 > 100, no
// flag; one of 24 gives 100 > 96, a flag.
std::vector<ClinicFlag> ClinicFlags(const ClinicRow& row) {
  const ReadingMetrics& r = row.readings;
  const int below_70 = r.range_counts[0] + r.range_counts[1];
  std::vector<ClinicFlag> flags;
  if (row.reactions[3] > 0) flags.push_back(ClinicFlag::kSevereLow);
  if (r.range_counts[0] > 0) flags.push_back(ClinicFlag::kBelow54);
  // Shares compared as counts, so that no rounding moves a row across a threshold.
  if (100 * below_70 > kBelow70FlagPercent * r.count) flags.push_back(ClinicFlag::kBelow70);
  // No saved day in the window counts the same as one too long ago.
  if (!row.days_since_saved || *row.days_since_saved >= kNoDataFlagDays) flags.push_back(ClinicFlag::kNoData);
  if (100 * r.range_counts[4] > kAbove250FlagPercent * r.count) flags.push_back(ClinicFlag::kAbove250);
  if (!row.call_doctor.empty()) flags.push_back(ClinicFlag::kCallDoctor);
  return flags;
}

// The patient is taken by value because its days and prescription are moved out on the way.
ClinicRow BuildClinicRow(ClinicPatient patient, const FullDate& today) {
  ClinicRow row;
  row.folder = patient.folder;
  row.number = patient.number;
  row.name = DisplayText(Trim(patient.name));
  row.regimen = patient.prescription.regimen;
  row.unit = patient.unit;
  row.first_date = DayNumberToWindowDate(patient.first_day, patient.calendar);
  row.last_date = DayNumberToWindowDate(patient.last_day, patient.calendar);
  // The test comes before the decrement, so the unsigned index stops after 0 and an empty window
  // is passed over. The search covers the window beyond the period too.
  for (std::size_t i = patient.window.size(); i-- > 0;) {
    if (!HasData(patient.window[i])) continue;
    row.last_saved = DayNumberToWindowDate(patient.window_first + static_cast<int>(i), patient.calendar);
    row.days_since_saved = DaysFrom(*row.last_saved, today);
    break;
  }
  if (auto changed = ParseDate(Trim(patient.prescription.date_of_change)))
    row.days_since_change = DaysFrom(*changed, today);
  // Must come before MetricsInput, which takes away the prescription and days read here.
  row.call_doctor = CallDoctorInPeriod(patient);
  for (int d = patient.first_day; d <= patient.last_day; ++d) {
    if (const DayRecord* day = DayOf(patient, d)) row.daily_means.push_back(DailyMean(*day));
  }

  // The doctor's page's sections the row shows, and only those.
  // Its ranges counted as the folder's unit shows the readings.
  DoctorPageInput input = MetricsInput(patient);
  input.unit = row.unit;
  row.days = static_cast<int>(input.days.size());
  row.days_with_data = DaysWithData(input.days);
  row.readings = ComputeReadingMetrics(input);
  row.reactions = ComputeLowsMetrics(input).by_severity;
  row.days_other_dose = ComputeInsulinMetrics(input).days_different;
  // Needs the readings, reactions, days since the last save and checks filled in above.
  row.flags = ClinicFlags(row);
  return row;
}

void SortByUrgency(std::vector<ClinicRow>& rows) {
  // The first four flags rank 0 to 3 by their enum values and the rest 4, so a row flagged only
  // above 250 or to call the doctor sorts with the unflagged ones.
  const auto urgency = [](const ClinicRow& row) {
    for (ClinicFlag flag : {ClinicFlag::kSevereLow, ClinicFlag::kBelow54, ClinicFlag::kBelow70, ClinicFlag::kNoData}) {
      if (row.Has(flag)) return static_cast<int>(flag);
    }
    return static_cast<int>(ClinicFlag::kNoData) + 1;
  };
  // The keys made once and sorted with the rows' places, then the rows moved once.
  struct Key {
    int urgency;
    std::string name;
    int folder;
    int number;
    // The last tie-break, and where the row is moved from; being unique, it moves each row exactly
    // once.
    std::size_t place;
  };
  std::vector<Key> keys;
  keys.reserve(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i)
    keys.push_back({urgency(rows[i]), ToLower(rows[i].name), rows[i].folder, rows[i].number, i});
  std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
    return std::tie(a.urgency, a.name, a.folder, a.number, a.place) <
           std::tie(b.urgency, b.name, b.folder, b.number, b.place);
  });
  std::vector<ClinicRow> sorted;
  sorted.reserve(rows.size());
  for (const Key& key : keys) sorted.push_back(std::move(rows[key.place]));
  rows = std::move(sorted);
}

}  // namespace glucoplan
