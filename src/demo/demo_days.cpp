#include "demo/demo_days.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "admin/new_patient.h"
#include "advice/comparison_lines.h"
#include "common/dates.h"
#include "common/numbers.h"
#include "common/record_codec.h"
#include "common/regimen.h"
#include "common/text.h"
#include "demo/demo_day_book.h"
#include "demo/demo_random.h"
#include "entry/day_loading.h"
#include "entry/day_saving.h"

namespace glucoplan {

namespace {

constexpr int kCauseActivity = 1;
constexpr int kCauseDiet = 2;
constexpr int kCauseInsulin = 3;
constexpr int kCauseStress = 4;
constexpr int kCauseOther = 5;

constexpr int kReasonMistake = 1;
constexpr int kReasonPrescriptionIncorrect = 3;
constexpr int kReasonAnticipatory = 5;

constexpr std::array<std::string_view, 7> kEverydayComments = {
    "Busy day at work",       "Visited my parents", "Rainy day - stayed home", "Late dinner",
    "New box of test strips", "Felt fine all day",  "Long drive today"};

// Something that moved a period's glucose, with the preventable cause it stands for.
struct Effect {
  int delta = 0;  // mg/dl
  int cause = 0;
};
using Effects = std::vector<Effect>;

int Sum(const Effects& effects) {
  int sum = 0;
  for (const Effect& e : effects) sum += e.delta;
  return sum;
}

// The cause the patient gives for a low (or high) glucose: the cause whose effects together
// pushed it furthest that way, when they pushed far enough to be noticed; 0 when nothing
// explains it.
int Explain(const Effects& effects, bool low) {
  std::array<int, 6> push{};
  for (const Effect& e : effects) push[static_cast<std::size_t>(e.cause)] += low ? -e.delta : e.delta;
  int cause = 0;
  int strongest = 24;
  for (int c = 1; c <= 5; ++c) {
    if (push[static_cast<std::size_t>(c)] > strongest) {
      strongest = push[static_cast<std::size_t>(c)];
      cause = c;
    }
  }
  return cause;
}

int ClampGlucose(int glucose) { return std::clamp(glucose, 38, 420); }

// A dose taken other than suggested, and the reason the patient gives for it.
struct Deviation {
  int column = 0;
  int reason = 0;
};

class PatientSimulation {
 public:
  PatientSimulation(const DemoPatientPlan& plan, std::uint64_t seed)
      : plan_(plan),
        rx_(plan.prescription),
        body_(plan.body),
        random_(seed),
        calendar_(NewPatientCalendar(kDemoFirstMonth, kDemoFirstYear)),
        book_(calendar_),
        weight_unit_(plan.profile[4].empty() ? 'K' : plan.profile[4][0]) {
    last_taken_ = plan.start_doses;
  }

  Expected<DemoDays> Run() {
    for (int index = 1; index <= kDemoDaysEntered && status_; ++index) LiveDay(index);
    if (!status_) return status_.problem();
    return DemoDays{calendar_, book_.days()};
  }

 private:
  // The first problem of the days in memory (a day outside the window) ends the simulation.
  void Keep(Status status) {
    if (status_ && !status) status_ = std::move(status);
  }

  bool Has(int index, DemoEventKind kind) const {
    return std::any_of(plan_.events.begin(), plan_.events.end(),
                       [&](const DemoEvent& e) { return e.day == index && e.kind == kind; });
  }

  std::string_view EventComment(int index) const {
    for (const DemoEvent& e : plan_.events) {
      if (e.day == index && !e.comment.empty()) return e.comment;
    }
    return {};
  }

  int Ideal(int period, int index) const {
    return body_.ideal[period] + (index >= body_.change_day ? body_.ideal_change[period] : 0);
  }

  // The glucose at the end of a period: the responsible insulin against the ideal dose, the
  // part of the glucose at the start of the period that the supplement did not correct, the
  // effects of the day and the day-to-day variation.
  int LateGlucose(int period, int index, double dose, int start_glucose, double supplement, const Effects& effects) {
    int glucose = body_.base[period] + body_.sensitivity[period] * (Ideal(period, index) - Tenths(dose)) / 10;
    glucose += (start_glucose - 120) / 2 - body_.supplement_sensitivity * Tenths(supplement) / 10;
    return ClampGlucose(glucose + Sum(effects) + random_.Noise(body_.spread));
  }

  // The glucose between two dose times: after a meal it rises above both ends.
  int EarlyGlucose(int period, int start_glucose, int late_glucose, int meal_delta) {
    if (period == 1) return ClampGlucose((start_glucose + late_glucose) / 2 - 5 + random_.Noise(8));
    return ClampGlucose((start_glucose + late_glucose) / 2 + 30 + meal_delta / 2 + random_.Noise(10));
  }

  void SetActivityAndDiet(int index, int weekday, bool sick, DayRecord* day) {
    for (int p = 1; p <= 4; ++p) {
      int activity = 3;
      if (p > 1 && random_.Chance(7)) activity = 2;
      if (p > 1 && random_.Chance(8)) activity = 4;
      if (p == 3 && (weekday == 0 || weekday == 6) && random_.Chance(30)) activity = 4;
      day->activity[p] = activity;
    }
    for (int i = 1; i <= 8; ++i) {
      int diet = 3;
      if (random_.Chance(i % 2 == 1 ? 7 : 4)) diet = 2;
      if (random_.Chance(i % 2 == 1 ? 7 : 4)) diet = 4;
      day->diet[i] = diet;
    }
    if (Has(index, DemoEventKind::kHike)) {
      day->activity[3] = 5;
      day->activity[4] = 4;
      if (ColumnLetter(ColumnView::kDayGrid, rx_.regimen, 4) != 'Y')
        day->diet[4] = 4;  // no lunch REGULAR to lower: a snack instead
    }
    if (Has(index, DemoEventKind::kFeast)) {
      day->diet[5] = 5;
      day->diet[6] = 4;
    }
    if (Has(index, DemoEventKind::kSkippedLunch)) day->diet[3] = 0;
    if (Has(index, DemoEventKind::kNoBedtimeSnack)) day->diet[7] = 0;
    if (Has(index, DemoEventKind::kForgotSupplement)) day->diet[1] = 5;
    if (sick) {
      for (int p = 2; p <= 4; ++p) day->activity[p] = 1;
      day->diet[1] = 2;
      day->diet[3] = 1;
      day->diet[5] = 2;
    }
  }

  // The effects on a period of the day's activity, meals and events.
  Effects PeriodEffects(int period, int index, const DayRecord& day, bool sick) const {
    Effects effects;
    effects.push_back({(3 - day.activity[period]) * 20, kCauseActivity});
    if (period == 1) {
      effects.push_back({(last_diet_[7] - 3) * 18 + (last_diet_[8] - 3) * 6, kCauseDiet});
      effects.push_back({last_bedtime_deviation_, kCauseInsulin});
    } else {
      const int meal = 2 * period - 3;
      effects.push_back({MealDelta(day, meal), kCauseDiet});
      effects.push_back({pending_deviation_, kCauseInsulin});
      if (Has(index, DemoEventKind::kStress)) effects.push_back({35, kCauseStress});
    }
    if (Has(index, DemoEventKind::kHike) && period >= 3) effects.push_back({period == 3 ? -40 : -20, kCauseActivity});
    if (sick) effects.push_back({65, kCauseOther});
    return effects;
  }

  // A meal and the snack after it, against the usual.
  static int MealDelta(const DayRecord& day, int meal) {
    return (day.diet[meal] - 3) * 30 + (day.diet[meal + 1] - 3) * 8;
  }

  // Which glucoses the patient measures today: the usual ones, the ones the computer asked for.
  OneBased<bool, 8> ChooseMeasured(int index, bool sick) {
    OneBased<bool, 8> measured{};
    const bool no_meter = Has(index, DemoEventKind::kNoMeter);
    for (int t = 1; t <= kGlucoseTimes; ++t) {
      int percent = plan_.check_percent[t];
      if (last_flags_[t] == 1) percent = std::max(percent, 85);
      if (sick) percent = IsLateGlucoseTime(t) ? 97 : 50;
      if (no_meter) percent = t == 2 ? 100 : 0;
      measured[t] = random_.Chance(percent);
    }
    return measured;
  }

  // Enters the measured glucoses of a period, the causes the patient gives for those out of
  // range, a reaction when the glucose ran low enough to be felt, and ketones when sick.
  void RecordPeriod(int period, const OneBased<int, 8>& real, const Effects& effects, bool sick,
                    OneBased<bool, 8>* measured, DayRecord* day) {
    const int early = EarlyGlucoseTime(period);
    const int late = LateGlucoseTime(period);
    const int lowest_time = real[early] < real[late] ? early : late;
    const int lowest = real[lowest_time];
    if (lowest < 58 && random_.Chance(lowest < 45 ? 90 : 65)) {
      day->reaction[period] = lowest < 45 ? 2 : 1;
      day->reaction_cause[period] = Explain(effects, true);
      (*measured)[lowest_time] = true;  // a reaction is checked with the meter
    }
    for (const int t : {early, late}) {
      if (!(*measured)[t]) continue;
      day->glucose[t] = real[t];
      if (real[t] < rx_.glucose_lower[t]) day->glucose_cause[t] = Explain(effects, true);
      if (real[t] > rx_.glucose_upper[t]) day->glucose_cause[t] = Explain(effects, false);
    }
    if (sick) {
      day->ketones[period] = real[late] > 240 ? 'M' : real[late] > 180 ? 'S' : 'T';
    } else if (last_sick_ && period == 1) {
      day->ketones[period] = 'N';
    }
  }

  // Saves the day so far and computes yesterday and today as ZDOSER does; today's record.
  const DayRecord& SaveAndCompute(const DayRecord& entered, const Date& date, int n) {
    DayRecord day = entered;
    const DayRecord& stored = book_.Day(n);
    day.insulin_suggested = stored.insulin_suggested;
    day.glucose_flag = stored.glucose_flag;
    day.difference_reason = stored.difference_reason;
    const DayToSave saved = PrepareSave(calendar_, day, date, n, rx_.regimen);
    calendar_ = saved.calendar;
    Keep(book_.Write(n, saved.day));
    Keep(RecomputeYesterdayAndToday(book_, calendar_, rx_));
    return book_.Day(n);
  }

  ComparisonData Comparison(int index, int n) const {
    const DayRecord yesterday = index > 1 ? AdviceSlot(book_.Day(n - 1)) : NoDataDay();
    return MakeComparisonData(AdviceDays{yesterday, AdviceSlot(book_.Day(n))}, rx_);
  }

  // Takes the doses of dose time s (1 breakfast .. 4 bedtime) as suggested, but for the day's
  // reasons to take another dose. Returns the supplement suggested at that time.
  double TakeDoses(int s, int index, int n, const Date& date, DayRecord* day) {
    SaveAndCompute(*day, date, n);
    const ComparisonData data = Comparison(index, n);
    const std::string mask = DayMask(ColumnView::kDayGrid, rx_.regimen, BedtimeSupplementAllowed(day->sick, rx_));
    double suggested_supplement = 0;
    pending_deviation_ = 0;
    std::vector<int> columns = {RoutineColumn(s), SupplementColumn(s), IntermediateColumn(s)};
    if (s == 1) columns.push_back(kBasalRateColumn);
    for (const int c : columns) {
      if (mask[static_cast<std::size_t>(c - 1)] != 'Y') continue;
      const double suggested = SuggestedToday(data, c);
      double take = suggested;
      int reason = 0;
      if (IsSupplementColumn(c)) {
        suggested_supplement = suggested;
        const bool lunch_routine = mask[static_cast<std::size_t>(RoutineColumn(2) - 1)] == 'Y';
        if (s == 2 && Has(index, DemoEventKind::kHike) && lunch_routine) {
          take -= 2;
          reason = kReasonAnticipatory;
        } else if (s == 3 && Has(index, DemoEventKind::kFeast)) {
          take += 2;
          reason = kReasonAnticipatory;
        } else if (s == 1 && Has(index, DemoEventKind::kExtraSupplement)) {
          take += 3;
          reason = kReasonMistake;
        } else if (s == 2 && Has(index, DemoEventKind::kForgotSupplement) && suggested > 0) {
          take = 0;
          reason = kReasonMistake;
        }
        // The supplement never takes more than the routine REGULAR of the same time away.
        take = std::max(take, -day->insulin_taken[RoutineColumn(s)]);
        pending_deviation_ = -body_.supplement_sensitivity * (Tenths(take) - Tenths(suggested)) / 10;
      } else if (index == 1) {
        take = plan_.start_doses[c];  // no dose before the first day to suggest from
      } else {
        take = std::max(0.0, suggested);
        const double previous = book_.Day(n - 1).insulin_taken[c];
        if (take > previous && random_.Chance(12)) {
          take = previous;  // the patient does not trust the increase
          reason = kReasonPrescriptionIncorrect;
        }
      }
      day->insulin_taken[c] = OneDecimal(std::clamp(take, -10.0, 99.0));
      if (reason != 0) deviations_.push_back({c, reason});
    }
    return suggested_supplement;
  }

  // What the comparison records at the end of the day: a reason for each dose taken on purpose
  // otherwise than suggested, where the comparison shows it as different.
  void RecordReasons(int index, int n) {
    DayRecord today = book_.Day(n);
    const ComparisonData data = Comparison(index, n);
    bool changed = false;
    for (const ComparisonLine& line : ComparisonLines(data, today.difference_reason)) {
      for (const Deviation& deviation : deviations_) {
        if (deviation.column == line.column && line.different) {
          today.difference_reason[line.column] = deviation.reason;
          changed = true;
        }
      }
    }
    if (changed) Keep(book_.Write(n, today));
  }

  void LiveDay(int index) {
    const int n = calendar_.first_day_number + index - 1;
    const Date date = DayNumberToWindowDate(n, calendar_);
    const bool sick = Has(index, DemoEventKind::kSick);
    deviations_.clear();

    // The day as the daily entry opens it, then the second screen's values.
    const CarryDoses carry = index > 1 ? CarryFromPreviousDay(book_.Day(n - 1)) : NoCarry();
    DayRecord day = DayForEntry(book_.Day(n), date, rx_.regimen, carry);
    day.sick = sick ? 'Y' : 'N';
    SetActivityAndDiet(index, date.weekday, sick, &day);
    std::string comment(EventComment(index));
    if (comment.empty() && random_.Chance(6)) {
      comment = kEverydayComments[static_cast<std::size_t>(random_.Below(static_cast<int>(kEverydayComments.size())))];
    }
    day.comment = PadRight(comment, kCommentLength);
    if (date.weekday == 1 && !Has(index, DemoEventKind::kNoMeter)) {
      const int wobble = weight_unit_ == 'P' ? random_.Between(-2, 2) : random_.Between(-1, 1);
      const Weights weights = WeightsFromEntry(plan_.weight + wobble, weight_unit_);
      day.weight_pounds = weights.pounds;
      day.weight_kilograms = weights.kilograms;
    }
    OneBased<bool, 8> measured = ChooseMeasured(index, sick);
    OneBased<int, 8> real{};

    // The night: the responsible insulin is yesterday's dose.
    const int night_column = PeriodInsulin(rx_.regimen, 1);
    Effects effects = PeriodEffects(1, index, day, sick);
    real[2] = LateGlucose(1, index, last_taken_[night_column], last_bedtime_, last_bedtime_supplement_, effects);
    real[1] = EarlyGlucose(1, last_bedtime_, real[2], 0);
    RecordPeriod(1, real, effects, sick, &measured, &day);

    // Each dose time, then the period that follows it.
    for (int s = 1; s <= 3; ++s) {
      const double supplement = TakeDoses(s, index, n, date, &day);
      const int period = s + 1;
      effects = PeriodEffects(period, index, day, sick);
      const int start = real[GlucoseTimeOfDoseTime(s)];
      const int late = LateGlucoseTime(period);
      real[late] =
          LateGlucose(period, index, day.insulin_taken[PeriodInsulin(rx_.regimen, period)], start, supplement, effects);
      real[EarlyGlucoseTime(period)] = EarlyGlucose(period, start, real[late], MealDelta(day, 2 * period - 3));
      RecordPeriod(period, real, effects, sick, &measured, &day);
    }
    last_bedtime_supplement_ = TakeDoses(4, index, n, date, &day);
    last_bedtime_deviation_ = pending_deviation_;
    last_flags_ = SaveAndCompute(day, date, n).glucose_flag;
    RecordReasons(index, n);

    last_bedtime_ = real[8];
    last_diet_ = day.diet;
    last_taken_ = day.insulin_taken;
    last_sick_ = sick;
  }

  const DemoPatientPlan& plan_;
  const Prescription& rx_;
  const DemoBody& body_;
  DemoRandom random_;
  CalendarRecord calendar_;
  DemoDayBook book_;
  const char weight_unit_;

  // What one day leaves to the next.
  int last_bedtime_ = 130;
  double last_bedtime_supplement_ = 0;
  int last_bedtime_deviation_ = 0;
  OneBased<int, 8> last_diet_ = Filled<int, 8>(3);
  OneBased<double, 13> last_taken_{};
  OneBased<int, 8> last_flags_{};
  bool last_sick_ = false;

  Status status_;

  // Within the day.
  int pending_deviation_ = 0;  // of the supplement just taken, on the period that follows
  std::vector<Deviation> deviations_;
};

}  // namespace

Expected<DemoDays> SimulateDemoDays(const DemoPatientPlan& plan, std::uint64_t seed) {
  return PatientSimulation(plan, seed).Run();
}

}  // namespace glucoplan
