/*
 * Turns the day records and the prescription of a period into the numbers the doctor's page shows.
 * ComputeDoctorPageMetrics runs the sections one after another over the same input, which none of
 * them changes; only the lists of few values need an earlier result, the statistics by time of
 * day. A day without a regimen is left out of the insulin means and the routine doses, but its
 * readings and reactions still count and it keeps its row in the strip. Insulin is summed in whole
 * tenths and rounded only in the results.
 */
#include "reports/doctor_page_metrics.h"

#include <algorithm>

#include "common/numbers.h"
#include "common/regimen.h"
#include "common/text.h"
#include "reports/report_text.h"

namespace glucoplan {

int ReadingRange(int glucose) {
  int range = 0;
  while (range < kReadingRanges - 1 && glucose > kReadingRangeTops[static_cast<std::size_t>(range)]) ++range;
  return range;
}

// The kinds 1..3 are returned as InsulinGroup values, so the two numberings must stay equal.
// Column 13 is caught first because its rate per hour must not be added to a group of units.
int InsulinGroupOfColumn(int column) {
  if (column == 13) return kBasalRate;
  return KindOfColumn(column);  // 1 routine, 2 supplement, 3 intermediate
}

// A mean of 138.5 gives 185.2 / 28.7 = 6.453; ComputeReadingMetrics rounds it to 6.5.
double EstimatedA1c(double mean_glucose) { return (mean_glucose + 46.7) / 28.7; }

std::array<int, kReadingRanges> RangePercents(const std::array<int, kReadingRanges>& counts) {
  std::array<int, kReadingRanges> percents{};
  long total = 0;
  for (const int count : counts) total += count;
  // Without readings there is no total to divide by, so the shares stay 0 and do not add up to
  // 100.
  if (total == 0) return percents;
  // In whole numbers: share k is 100 x count / total, floored, with the remainder over total.
  std::array<long, kReadingRanges> remainders{};
  int handed = 0;
  for (std::size_t k = 0; k < counts.size(); ++k) {
    const long share = 100L * counts[k];
    percents[k] = static_cast<int>(share / total);
    remainders[k] = share % total;
    handed += percents[k];
  }
  // Counts 1, 1, 160, 15, 0 floor to 0, 0, 90, 8, 0 with remainders 100, 100, 70, 84, 0 over 177;
  // the two points left go to the two single readings. Fewer points are left than there are
  // remainders above 0, so an empty range stays at 0.
  for (; handed < 100; ++handed) {
    std::size_t largest = 0;
    for (std::size_t k = 1; k < counts.size(); ++k) {
      // The strict comparison keeps the lower range when remainders are equal.
      if (remainders[k] > remainders[largest]) largest = k;
    }
    ++percents[largest];
    remainders[largest] = -1;  // each range takes one point at most
  }
  return percents;
}

bool DrawsQuartileBox(const SlotStats& stats) { return stats.count >= kBoxMinimumValues; }
bool DrawsPercentileBand(const SlotStats& stats) { return stats.count >= kBandMinimumValues; }

namespace {

// Regimen 0 marks a day without data, whatever else its record holds.
bool HasData(const DayRecord& day) { return day.regimen != 0; }

GlucoseStatistics StatisticsByTime(const DoctorPageInput& input) {
  WindowGlucose window(static_cast<int>(input.days.size()));
  for (int i = 1; i <= window.days(); ++i) {
    // The window counts days from 1 and the vector from 0. Missing readings are copied with their
    // marker.
    for (int t = 1; t <= 8; ++t) window.value(t, i) = input.days[static_cast<std::size_t>(i - 1)].glucose[t];
  }
  return ComputeStatistics(window, input.prescription.glucose_lower, input.prescription.glucose_upper);
}

// Steps through the calendar from the first date, so it is right only while the days follow each
// other without a gap; index 0 is the first date itself.
Date DateOfDay(const DoctorPageInput& input, std::size_t index) {
  Date date = input.first_date;
  for (std::size_t i = 0; i < index; ++i) date = NextDay(date);
  return date;
}

PrescriptionBrief Brief(const DoctorPageInput& input) {
  const Prescription& p = input.prescription;
  PrescriptionBrief brief;
  brief.regimen = p.regimen;
  if (RegimenHasColumns(p.regimen)) brief.regimen_text = std::string(Trim(RegimenText(p)));
  brief.insulins = InsulinKindName(p.regimen, p.intermediate_insulin, 1);
  // Kind 1 is already named; kind 3, the intermediate insulin, is added unless the regimen uses a
  // pump.
  if (!UsesPump(p.regimen)) brief.insulins += " and " + InsulinKindName(p.regimen, p.intermediate_insulin, 3);
  brief.date_of_change = std::string(Trim(p.date_of_change));
  brief.days_to_wait = p.days_to_wait;
  // Any text other than exactly "Y", an empty one included, means not allowed.
  brief.suggestions_allowed = p.suggestions_allowed == "Y";
  brief.lower = p.glucose_lower;
  brief.upper = p.glucose_upper;

  // The routine doses are those of the last day with data, named by that day's regimen: the
  // regimen's routine columns and any other routine dose that was taken.
  for (std::size_t i = input.days.size(); i-- > 0;) {
    // The loop tests the unsigned index before lowering it, so it ends after day 0 and does not
    // start on an empty period.
    const DayRecord& day = input.days[i];
    if (!HasData(day)) continue;
    brief.routine_date = DateOfDay(input, i);
    for (int c = 1; c <= 13; ++c) {
      if (IsSupplementColumn(c)) continue;
      // A column of the regimen is listed even with a dose of 0; one outside it needs a dose that
      // is not 0 in tenths.
      if (ColumnLetter(ColumnView::kDayGrid, day.regimen, c) != 'Y' && Tenths(day.insulin_taken[c]) == 0) continue;
      if (c == 13) {
        brief.routine_doses.push_back({c, "pump", "basal rate", day.insulin_taken[c]});
      } else {
        brief.routine_doses.push_back({c, std::string(kDoseTimeNames[static_cast<std::size_t>(DoseTimeOfColumn(c))]),
                                       InsulinKindName(day.regimen, p.intermediate_insulin, KindOfColumn(c)),
                                       day.insulin_taken[c]});
      }
    }
    // Earlier days must not add their doses to those of the last day with data.
    break;
  }
  return brief;
}

std::vector<StripDay> Strip(const DoctorPageInput& input) {
  std::vector<StripDay> strip;
  Date date = input.first_date;
  for (const DayRecord& day : input.days) {
    StripDay row;
    row.date = date;
    for (int t = 1; t <= 8; ++t) {
      const int g = day.glucose[t];
      row.glucose[t] = g;
      // The row starts out as missing, and the marker must not be held against the limits as if it
      // were a glucose.
      if (g == GLUCOSE_MISSING) continue;
      row.classes[t] = g < input.prescription.glucose_lower[t]   ? LimitClass::kBelow
                       : g > input.prescription.glucose_upper[t] ? LimitClass::kAbove
                                                                 : LimitClass::kWithin;
    }
    strip.push_back(row);
    date = NextDay(date);
  }
  return strip;
}

}  // namespace

int DaysWithData(const std::vector<DayRecord>& days) {
  return static_cast<int>(std::count_if(days.begin(), days.end(), HasData));
}

ReadingMetrics ComputeReadingMetrics(const DoctorPageInput& input) {
  ReadingMetrics r;
  SlotStats total;
  for (const DayRecord& day : input.days) {
    bool read = false;
    for (int t = 1; t <= 8; ++t) {
      if (day.glucose[t] == GLUCOSE_MISSING) continue;
      CountValue(total, day.glucose[t]);
      ++r.range_counts[static_cast<std::size_t>(ReadingRange(day.glucose[t]))];
      read = true;
    }
    if (read) ++r.days_with_readings;
  }
  r.count = static_cast<int>(total.count);
  r.range_percents = RangePercents(r.range_counts);
  // Divides by every calendar day, also those without readings: 8 readings in 2 days are 4 a day.
  if (!input.days.empty()) r.per_day = OneDecimal(total.count / static_cast<double>(input.days.size()));
  // The mean, the A1C and the spread keep their zeros when nothing was read.
  if (!r.HasMean()) return r;
  r.mean = Mean(total);
  r.estimated_a1c = OneDecimal(EstimatedA1c(r.mean));
  // HasSpread looks at the mean, so the mean has to be set before; it also keeps the division
  // below from a mean of 0.
  if (r.HasSpread()) {
    r.standard_deviation = StandardDeviation(total);
    r.variation_percent = OneDecimal(100 * r.standard_deviation / r.mean);
  }
  return r;
}

LowsMetrics ComputeLowsMetrics(const DoctorPageInput& input) {
  LowsMetrics lows;
  for (const DayRecord& day : input.days) {
    for (int p = 1; p <= 4; ++p) {
      const int severity = day.reaction[p];
      // Codes outside 1..3 are no reaction, and the check keeps them from being used as an index.
      if (severity < 1 || severity > 3) continue;
      ++lows.reactions[p][severity];
      ++lows.by_severity[severity];
      ++lows.by_period[p];
      ++lows.total;
      const int cause = day.reaction_cause[p];
      if (cause >= 1 && cause <= 5) {
        ++lows.causes[cause];
      } else {
        // Each counted reaction adds to a cause or to this number, so together they equal the
        // total.
        ++lows.without_cause;
      }
    }
  }
  return lows;
}

InsulinMetrics ComputeInsulinMetrics(const DoctorPageInput& input) {
  InsulinMetrics m;
  OneBased<long, 4> group_tenths{};  // the basal group in tenths of a unit per hour
  for (const DayRecord& day : input.days) {
    if (!HasData(day)) continue;
    ++m.days_with_data;
    for (int c = 1; c <= 13; ++c) group_tenths[InsulinGroupOfColumn(c)] += Tenths(day.insulin_taken[c]);
  }
  if (m.days_with_data > 0) {
    const double days = m.days_with_data;
    const auto mean = [&](long tenths) { return static_cast<double>(tenths) / 10.0 / days; };
    for (int g = 1; g <= 4; ++g) m.group_means[g] = OneDecimal(mean(group_tenths[g]));
    // Multiplied before rounding: rates of 0.8 and 0.9 on two days give 24 x 17 tenths, a mean of
    // 20.4 units, where 24 times the rounded rate 0.9 would give 21.6.
    const long basal_tenths = kBasalHours * group_tenths[kBasalRate];
    m.basal_units = OneDecimal(mean(basal_tenths));
    m.daily_total = OneDecimal(mean(group_tenths[kRoutineRegular] + group_tenths[kSupplementRegular] +
                                    group_tenths[kIntermediate] + basal_tenths));
  }

  const ComparisonCounts counts =
      CountComparedDoses(input.prescription, input.day_before ? &*input.day_before : nullptr, input.days);
  m.routine = counts.routine.stats;
  m.supplemental = counts.supplemental.stats;
  // Each day counted once, at its first compared (and first differing) dose.
  std::vector<char> compared(input.days.size());
  // Both marks outlive the loop over the two parts, so a day with a routine and a supplemental
  // dose is not counted twice.
  std::vector<char> different(input.days.size());
  for (const ComparisonPartCounts* part : {&counts.routine, &counts.supplemental}) {
    for (const ComparedDose& dose : part->doses) {
      if (!compared[dose.day]) {
        compared[dose.day] = 1;
        ++m.days_compared;
      }
      if (dose.difference_tenths == 0) continue;
      if (!different[dose.day]) {
        different[dose.day] = 1;
        ++m.days_different;
      }
      ++m.doses_different;
      // An unknown reason falls to index 0, so the reasons add up to doses_different.
      ++m.reasons[dose.reason >= 0 && dose.reason < kReasonCodes ? static_cast<std::size_t>(dose.reason) : 0];
    }
  }
  return m;
}

DoctorPageMetrics ComputeDoctorPageMetrics(const DoctorPageInput& input) {
  DoctorPageMetrics m;
  m.days = static_cast<int>(input.days.size());
  m.days_with_data = DaysWithData(input.days);
  m.by_time = StatisticsByTime(input);
  for (int t = 1; t <= 8; ++t) {
    // Needs by_time from above: a time of day has either a box or its single values.
    if (DrawsQuartileBox(m.by_time.columns[t])) continue;
    for (const DayRecord& day : input.days) {
      if (day.glucose[t] != GLUCOSE_MISSING) m.few_values[t].push_back(day.glucose[t]);
    }
  }
  m.readings = ComputeReadingMetrics(input);
  m.lows = ComputeLowsMetrics(input);
  m.insulin = ComputeInsulinMetrics(input);
  m.prescription = Brief(input);
  m.strip = Strip(input);
  return m;
}

}  // namespace glucoplan
