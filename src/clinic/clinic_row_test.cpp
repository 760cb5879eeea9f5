/*
 * Checks the flags, the numbers, the reading ranges and the order of clinic rows. Most tests start
 * from SmallPatient, change a few days or limits, and look at what BuildClinicRow returns.
 * Reactions and SickDays return functions instead of changing a patient, so that a table of cases
 * can hold each change and apply it to a fresh patient. The sorting test skips all that and sets
 * names and flags by hand.
 */
#include "clinic/clinic_row.h"

#include <gtest/gtest.h>

#include <functional>

#include "common/glucose.h"
#include "fixture.h"

namespace glucoplan::testing {
namespace {

// A patient of a January 1986 window whose period is 01/01/86 to 01/14/86 (today's date), every
// day of it saved under regimen 1.
ClinicPatient SmallPatient() {
  // The limits set here are what the call-the-doctor cases run into: 3 reactions raise the flag, 2
  // do not.
  ClinicPatient p;
  p.name = "Small Patient";
  p.prescription = TypicalPrescription();
  p.prescription.call_doctor[3] = 3;   // hypoglycemic reactions in 7 days
  p.prescription.call_doctor[5] = 7;   // sick days in a row
  p.prescription.call_doctor[6] = 15;  // night reactions in 7 days
  p.calendar.first_month = 1;
  p.calendar.first_year = 86;
  p.calendar.first_day_number = FirstDayNumber(1, 86);
  // Window and period begin on the same day, so an index into the window is also a day of the
  // period from 0. The helpers below rely on this.
  p.window_first = p.calendar.first_day_number;
  p.first_day = p.calendar.first_day_number;
  // Both ends belong to the period: 13 days on makes 14 days.
  p.last_day = p.first_day + 13;
  p.calendar.today_day_number = p.last_day;
  // The whole window starts blank and only the period is then saved, so the last saved day is
  // 01/14/86.
  p.window.assign(kDaysPerFile, DayRecord::Blank());
  for (int d = p.first_day; d <= p.last_day; ++d) {
    p.window[static_cast<std::size_t>(d - p.first_day)] = SavedDay(FormatDate(DayNumberToWindowDate(d, p.calendar)));
  }
  return p;
}

// The readings at times 1..8 of the period's days in turn.
void PutReadings(ClinicPatient& p, const std::vector<int>& readings) {
  // Reading i goes to day i / 8 at time i % 8 + 1: the first eight fill day 0, and the ninth lands
  // on day 1 at time 1.
  for (std::size_t i = 0; i < readings.size(); ++i) p.window[i / 8].glucose[static_cast<int>(i % 8) + 1] = readings[i];
}

// The value under test comes first and the in-range filler after it; the two counts set the share,
// as 1 of 25 for exactly 4 %.
std::vector<int> Readings(int count, int value, int others = 0, int other_value = 120) {
  std::vector<int> all(static_cast<std::size_t>(count), value);
  all.insert(all.end(), static_cast<std::size_t>(others), other_value);
  return all;
}

// The period's last day, so a saved period is 0 days old and the no-data flag stays out of cases
// about other flags.
constexpr FullDate kClockToday{1986, 1, 14};

// Mild reactions at {day of the period from 0, period}.
std::function<void(ClinicPatient&)> Reactions(std::vector<std::pair<int, int>> at) {
  // The list is captured by value, since the argument is gone by the time the function is called.
  return [at](ClinicPatient& p) {
    for (const auto& [day, period] : at) p.window[static_cast<std::size_t>(day)].reaction[period] = 1;
  };
}

// Sick days of the period (from 0) with the prescription's limit of sick days in a row.
std::function<void(ClinicPatient&)> SickDays(int limit, std::vector<int> days) {
  return [limit, days](ClinicPatient& p) {
    // Replaces SmallPatient's limit of 7, so that a case needs only a few sick days.
    p.prescription.call_doctor[5] = limit;
    for (int day : days) p.window[static_cast<std::size_t>(day)].sick = 'Y';
  };
}

// Cases come mostly in pairs, one at the limit and one just past it. For the shares, 1 reading of
// 25 below 70 is not flagged and 1 of 24 is; 2 of 8 above 250 is not and 2 of 7 is. For reactions,
// days 2, 5 and 8 fit in the seven days ending on day 8, while days 0, 4 and 8 do not.
TEST(ClinicRow, EachFlagAtItsThresholdAndOneStepInside) {
  struct Case {
    const char* what;
    std::function<void(ClinicPatient&)> make;
    // The clock moves apart from the period: the 20th is 6 days after the last save and raises
    // nothing, the 21st is 7 and does.
    FullDate today;
    std::vector<ClinicFlag> flags;
  };
  const Case kCases[] = {
      {"nothing to flag", [](ClinicPatient& p) { PutReadings(p, Readings(0, 0, 20)); }, kClockToday, {}},
      {"a moderate reaction", [](ClinicPatient& p) { p.window[3].reaction[2] = 2; }, kClockToday, {}},
      {"a severe reaction",
       [](ClinicPatient& p) { p.window[3].reaction[2] = 3; },
       kClockToday,
       {ClinicFlag::kSevereLow}},
      // 1 reading of 54 in 26 is 3.8 % below 70: no flag; 53 is below 54 as well.
      {"a reading of 54", [](ClinicPatient& p) { PutReadings(p, Readings(1, 54, 25)); }, kClockToday, {}},
      {"a reading of 53",
       [](ClinicPatient& p) { PutReadings(p, Readings(1, 53, 25)); },
       kClockToday,
       {ClinicFlag::kBelow54}},
      {"4 % below 70", [](ClinicPatient& p) { PutReadings(p, Readings(1, 69, 24)); }, kClockToday, {}},
      {"4.2 % below 70",
       [](ClinicPatient& p) { PutReadings(p, Readings(1, 69, 23)); },
       kClockToday,
       {ClinicFlag::kBelow70}},
      {"70 is in range", [](ClinicPatient& p) { PutReadings(p, Readings(3, 70, 1)); }, kClockToday, {}},
      {"last saved 6 days ago", [](ClinicPatient&) {}, FullDate{1986, 1, 20}, {}},
      {"last saved 7 days ago", [](ClinicPatient&) {}, FullDate{1986, 1, 21}, {ClinicFlag::kNoData}},
      {"nothing saved in the window",
       [](ClinicPatient& p) {
         // With every day blank there is no last saved day at all, which must raise the flag even
         // with the clock on the period's last day.
         for (DayRecord& day : p.window) day = DayRecord::Blank();
       },
       kClockToday,
       {ClinicFlag::kNoData}},
      {"25 % above 250", [](ClinicPatient& p) { PutReadings(p, Readings(2, 251, 6)); }, kClockToday, {}},
      {"28.6 % above 250",
       [](ClinicPatient& p) { PutReadings(p, Readings(2, 251, 5)); },
       kClockToday,
       {ClinicFlag::kAbove250}},
      {"250 is not above 250", [](ClinicPatient& p) { PutReadings(p, Readings(3, 250, 1)); }, kClockToday, {}},
      {"2 reactions in a week", Reactions({{2, 2}, {8, 3}}), kClockToday, {}},
      {"3 reactions in a week", Reactions({{2, 2}, {5, 3}, {8, 4}}), kClockToday, {ClinicFlag::kCallDoctor}},
      {"3 reactions, but 8 days apart", Reactions({{0, 2}, {4, 3}, {8, 4}}), kClockToday, {}},
      {"2 sick days, a day apart", SickDays(2, {4, 6}), kClockToday, {}},
      {"2 sick days in a row", SickDays(2, {4, 5}), kClockToday, {ClinicFlag::kCallDoctor}},
  };
  for (const Case& c : kCases) {
    // Made anew for each case, so that no change carries over into the next.
    ClinicPatient patient = SmallPatient();
    c.make(patient);
    EXPECT_EQ(BuildClinicRow(patient, c.today).flags, c.flags) << c.what;
  }
}

TEST(ClinicRow, TheNumbersOfARow) {
  ClinicPatient p = SmallPatient();
  // Day 0 gets five readings and three missing, day 1 gets the 120. That makes 6 readings, with a
  // mean of 760 / 5 = 152 for day 0.
  PutReadings(p, {50, 100, 150, 200, 260, GLUCOSE_MISSING, GLUCOSE_MISSING, GLUCOSE_MISSING, 120});
  p.window[1].reaction[1] = 1;
  p.window[2].reaction[1] = 3;
  p.window[2].reaction[2] = 1;
  p.window[4].reaction[2] = 2;
  // Leaves 13 days with data and makes 01/13 the last one saved, exactly 7 days before the clock's
  // 01/20.
  p.window[13] = DayRecord::Blank();  // 01/14 not saved
  p.prescription.date_of_change = "01/02/86";
  const ClinicRow row = BuildClinicRow(p, FullDate{1986, 1, 20});
  EXPECT_EQ(row.days, 14);
  EXPECT_EQ(row.days_with_data, 13);
  EXPECT_EQ(row.last_saved, ParseDate("01/13/86"));
  EXPECT_EQ(row.days_since_saved, 7);
  EXPECT_EQ(row.days_since_change, 18);
  EXPECT_EQ(row.readings.count, 6);
  EXPECT_EQ(row.readings.range_counts[0], 1);
  EXPECT_EQ(row.reactions[1], 2);
  EXPECT_EQ(row.reactions[2], 1);
  EXPECT_EQ(row.reactions[3], 1);
  // Four reactions by 01/05: the check of the dose rules met, with its count.
  EXPECT_EQ(row.call_doctor, (std::vector<ClinicCallDoctor>{{CallDoctorCheck::kReactions, 4}}));
  ASSERT_EQ(row.daily_means.size(), 14u);
  EXPECT_EQ(row.daily_means[0], 152.0);
  EXPECT_EQ(row.daily_means[1], 120.0);
  // A saved day without readings keeps its place in the list, with no value.
  EXPECT_EQ(row.daily_means[2], std::nullopt);
  // One reading of six is below 54 and so also below 70, 16.7 % against the limit of 4. The 260 is
  // one of six as well, but under the 25 % that flags high readings.
  EXPECT_EQ(row.flags, (std::vector<ClinicFlag>{ClinicFlag::kSevereLow, ClinicFlag::kBelow54, ClinicFlag::kBelow70,
                                                ClinicFlag::kNoData, ClinicFlag::kCallDoctor}));
}

// Eve ranks by the more urgent of her two flags. The call-the-doctor flag gives Abe no rank, so he
// stands with ann at the end, by name.
TEST(ClinicRow, SortedByUrgencyThenByName) {
  struct Entry {
    const char* name;
    std::vector<ClinicFlag> flags;
  };
  const Entry kEntries[] = {
      {"ann", {}},
      {"Bob", {ClinicFlag::kBelow70, ClinicFlag::kCallDoctor}},
      {"Cid", {ClinicFlag::kSevereLow}},
      {"Dan", {ClinicFlag::kNoData, ClinicFlag::kAbove250}},
      {"Eve", {ClinicFlag::kBelow54, ClinicFlag::kNoData}},
      {"Abe", {ClinicFlag::kCallDoctor}},
      {"Cal", {ClinicFlag::kSevereLow, ClinicFlag::kBelow54}},
  };
  std::vector<ClinicRow> rows;
  for (const Entry& e : kEntries) {
    ClinicRow row;
    row.name = e.name;
    row.flags = e.flags;
    rows.push_back(row);
  }
  SortByUrgency(rows);
  std::vector<std::string> names;
  for (const ClinicRow& row : rows) names.push_back(row.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Cal", "Cid", "Eve", "Bob", "Dan", "Abe", "ann"}));
}

// At each range's edge the shown number and its range agree: in mmol/L by the shown tenth (181
// shows as 10.0 and is in range, 251 as 13.9 and is not above it), in mg/dL as the metrics count.
TEST(ClinicRow, ReadingsAreCountedInTheRangeTheirShownNumberNames) {
  struct Case {
    int mg_dl;
    const char* shown_mmol;
    // The expected ranges, from 0 for the lowest; the two units differ only at 181 and 251.
    int mmol_range;
    int mg_range;
  };
  const Case kCases[] = {{53, "2.9", 0, 0},   {54, "3.0", 1, 1},   {69, "3.8", 1, 1},   {70, "3.9", 2, 2},
                         {180, "10.0", 2, 2}, {181, "10.0", 2, 3}, {182, "10.1", 3, 3}, {250, "13.9", 3, 3},
                         {251, "13.9", 3, 4}, {252, "14.0", 4, 4}};
  for (const Case& c : kCases) {
    for (const GlucoseUnit unit : {GlucoseUnit::kMmolPerL, GlucoseUnit::kMgPerDl}) {
      ClinicPatient p = SmallPatient();
      p.unit = unit;
      PutReadings(p, {c.mg_dl});
      const ClinicRow row = BuildClinicRow(std::move(p), kClockToday);
      const int range = unit == GlucoseUnit::kMmolPerL ? c.mmol_range : c.mg_range;
      std::array<int, kReadingRanges> expected{};
      expected[static_cast<std::size_t>(range)] = 1;
      // The whole array is compared, so a reading counted in a second range would fail too.
      EXPECT_EQ(row.readings.range_counts, expected) << c.mg_dl << " " << UnitName(unit);
      EXPECT_EQ(row.readings.range_percents[static_cast<std::size_t>(range)], 100) << c.mg_dl;
    }
    EXPECT_EQ(GlucoseDigits(Glucose{c.mg_dl}, GlucoseUnit::kMmolPerL), c.shown_mmol);
  }
  // The flags follow the counts and name the limits in the row's unit.
  ClinicPatient p = SmallPatient();
  p.unit = GlucoseUnit::kMmolPerL;
  // In mmol/L both 251s show as 13.9 and stay in the range below, so only the 252 is above: 1 of
  // 3, or 33 %, still over the 25 % limit.
  PutReadings(p, {251, 251, 252});
  const ClinicRow row = BuildClinicRow(std::move(p), kClockToday);
  EXPECT_EQ(row.PercentAbove250(), 33);
  EXPECT_TRUE(row.Has(ClinicFlag::kAbove250));
  EXPECT_EQ(ClinicFlagText(ClinicFlag::kAbove250, row.unit), "more than 25 % above 13.9");
  EXPECT_EQ(ClinicFlagText(ClinicFlag::kBelow54, row.unit), "readings below 3.0");
}

}  // namespace
}  // namespace glucoplan::testing
