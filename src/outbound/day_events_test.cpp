/*
 * Checks the mapping from a day to its events by comparing text. Each case fills a blank day, runs
 * it through DayToEvents and compares the output of Lines with the expected list, so a wrong
 * minute, amount, wording or order shows as a differing line. The cases share one clock made from
 * the default usual times; the second test checks how that clock is made, including meals that lie
 * close together.
 */
#include "outbound/day_events.h"

#include <gtest/gtest.h>

#include <functional>

#include <fmt/format.h>

namespace glucoplan {
namespace {

const FullDate kDate{1986, 10, 14};
// The name is padded with blanks, while the expected lines say plain "NPH", so the cases also show
// that the padding does not reach the text.
constexpr std::string_view kNph = "NPH                 ";

std::string UseName(DoseUse use) {
  switch (use) {
    case DoseUse::kMealBolus: return "meal";
    case DoseUse::kCorrectionBolus: return "correction";
    case DoseUse::kLongActing: return "long";
    case DoseUse::kBasalRate: return "basal";
  }
  // The switch has no default, so a compiler that warns about unhandled enumerators will point
  // here when a use is added. This line is reached only by a value outside the enum.
  return "?";
}

// One line per event: what a receiver gets, in the order the mapping gives it.
std::vector<std::string> Lines(const DayEvents& events) {
  // The kinds come one after the other, glucoses, doses and then notes, and within a kind the
  // order of the events is kept. Expected lists must follow that order and not the clock.
  std::vector<std::string> lines;
  for (const auto& g : events.glucoses)
    lines.push_back(fmt::format("glucose {} {} @{}", g.time_of_day, g.mg_per_dl, g.minute));
  for (const auto& d : events.doses) {
    lines.push_back(fmt::format("dose {} {} {} {} [{}] @{}", d.column, UseName(d.use), UnitsText(d.tenths), d.insulin,
                                d.words, d.minute));
  }
  for (const auto& n : events.notes) lines.push_back(fmt::format("note [{}] @{}", n.text, n.minute));
  return lines;
}

// The date and the regimen are set before fill runs, so a case names only the fields it is about.
// The first case shows that a blank day gives no events at all.
DayRecord Day(int regimen, const std::function<void(DayRecord&)>& fill) {
  DayRecord day = DayRecord::Blank();
  day.saved_month = 10;
  day.saved_day = 14;
  day.saved_year = 86;
  day.regimen = regimen;
  fill(day);
  return day;
}

struct Case {
  const char* name;
  DayRecord day;
  std::vector<std::string> lines;
};

TEST(DayEvents, MapsEachFieldAtItsClockTime) {
  const ClockOfDay clock = ClockFromUsualTimes(UsualTimes{});  // 07:30, 12:00, 18:00, 22:00
  const Case kCases[] = {
      {"a day without values", Day(1, [](DayRecord&) {}), {}},
      {"glucoses of every time of day, missing ones left out",
       Day(1,
           [](DayRecord& d) {
             // The third reading is missing and its line is absent, but the later ones keep their
             // own numbers. The values 0 and 999 stand at the two ends of the accepted range.
             d.glucose = {{62, 110, GLUCOSE_MISSING, 0, 999, 140, 180, 201}};
           }),
       {"glucose 1 62 @180", "glucose 2 110 @450", "glucose 4 0 @720", "glucose 5 999 @840", "glucose 6 140 @1080",
        "glucose 7 180 @1200", "glucose 8 201 @1320"}},
      {"regimen 1: regular as boluses, the intermediate insulin by its name",
       Day(1,
           [](DayRecord& d) {
             // The values are columns 1 to 13 in order, three for each dose time: routine regular,
             // its supplement and the long-acting insulin. Columns 7 and 9 are thus the first and
             // third of the dinner group.
             d.insulin_taken = {{4.5, 1, 12, 0, 0, 0, 5, 0, 8.5, 0, 0, 0, 0}};
           }),
       {"dose 1 meal 4.5 REGULAR [before breakfast REGULAR: 4.5 units] @450",
        "dose 2 correction 1 REGULAR [before breakfast REGULAR: 1 unit] @450",
        "dose 3 long 12 NPH [before breakfast NPH: 12 units] @450",
        "dose 7 meal 5 REGULAR [before dinner REGULAR: 5 units] @1080",
        "dose 9 long 8.5 NPH [before dinner NPH: 8.5 units] @1080"}},
      {"regimen 4: ULTRALENTE in the third column",
       Day(4, [](DayRecord& d) { d.insulin_taken[3] = 10; }),
       {"dose 3 long 10 ULTRALENTE [before breakfast ULTRALENTE: 10 units] @450"}},
      {"regimen 3: the bedtime intermediate and a bedtime supplement",
       Day(3,
           [](DayRecord& d) {
             // Columns 11 and 12 belong to the fourth group, bedtime, so both are told at minute
             // 1320.
             d.insulin_taken[11] = 2;
             d.insulin_taken[12] = 14;
           }),
       {"dose 11 correction 2 REGULAR [bedtime REGULAR: 2 units] @1320",
        "dose 12 long 14 NPH [bedtime NPH: 14 units] @1320"}},
      {"regimen 6: the pump's basal rate with the first dose of the day",
       Day(6,
           [](DayRecord& d) {
             // The basal rate is listed last although its minute, 450, comes before the lunch dose
             // at 720, because doses follow their columns.
             d.insulin_taken[13] = 0.8;
             d.insulin_taken[4] = 3;
           }),
       {"dose 4 meal 3 REGULAR [before lunch REGULAR: 3 units] @720",
        "dose 13 basal 0.8 basal rate [basal rate: 0.8 units per hour] @450"}},
      {"a negative supplement reduces the routine dose of its time",
       Day(1,
           [](DayRecord& d) {
             // The dose is 6 - 1.5 = 4.5 units and the words tell both figures. Column 2 gets no
             // line of its own, or the reduction would be told twice.
             d.insulin_taken[1] = 6;
             d.insulin_taken[2] = -1.5;
           }),
       {"dose 1 meal 4.5 REGULAR [before breakfast REGULAR: 6 units, reduced by 1.5 units (supplement)] @450"}},
      {"a reduction of all the routine dose, and one without a routine dose, are notes",
       Day(1,
           [](DayRecord& d) {
             // Lunch comes to 2 - 2 = 0, so its dose turns into a note that covers column 5 too.
             // Column 8 has no routine dose in column 7 and gets a note of its own.
             d.insulin_taken[4] = 2;
             d.insulin_taken[5] = -2;
             d.insulin_taken[8] = -1;
           }),
       {"note [before lunch REGULAR: 2 units, reduced by 2 units (supplement): no regular insulin taken] @720",
        "note [before dinner REGULAR: -1 units (a reduction without a dose to reduce)] @1080"}},
      {"reactions in their periods, the cause named when there is one",
       Day(1,
           [](DayRecord& d) {
             // The second period has no reaction and no line. The third has a reaction with cause
             // 0, so its text ends after the severity.
             d.reaction = {{1, 0, 3, 2}};
             d.reaction_cause = {{2, 0, 0, 5}};
           }),
       {"note [Hypoglycemic reaction, bedtime to breakfast: mild; preventable cause: diet] @180",
        "note [Hypoglycemic reaction, lunch to dinner: severe] @840",
        "note [Hypoglycemic reaction, dinner to bedtime: moderate; preventable cause: other] @1200"}},
      {"a sick day with ketones",
       Day(1,
           [](DayRecord& d) {
             // The '0' of the first period is no result and is left out of the list, unlike the
             // 'N' in the well-day case.
             d.sick = 'Y';
             d.ketones = {{'0', 'T', 'S', 'L'}};
           }),
       {"note [Sick day; urinary ketones: trace (breakfast to lunch), small (lunch to dinner), large (dinner to "
        "bedtime)] @450"}},
      {"a sick day without ketones", Day(1, [](DayRecord& d) { d.sick = 'Y'; }), {"note [Sick day] @450"}},
      {"ketones of a well day",
       Day(1,
           [](DayRecord& d) {
             d.ketones[1] = 'N';
             d.ketones[4] = 'M';
           }),
       {"note [Urinary ketones: none (bedtime to breakfast), medium (dinner to bedtime)] @450"}},
      {"the comment without its blanks, its bytes as printable UTF-8",
       Day(1, [](DayRecord& d) { d.comment = std::string("  caf\x82 \"light\"\x07") + std::string(29, ' '); }),
       {"note [Comment: caf\u00e9 \"light\"?] @1320"}},
  };
  // The name of the case is printed on a mismatch, as all cases fail on the same line.
  for (const Case& c : kCases) {
    EXPECT_EQ(Lines(DayToEvents(c.day, kDate, clock, kNph)), c.lines) << c.name;
  }
}

TEST(DayEvents, ClockOfTheUsualTimes) {
  struct ClockCase {
    UsualTimes times;
    OneBased<int, 8> minutes;
  };
  // In the second case after breakfast is (660 + 690) / 2 = 675, sooner than 660 + 120, while
  // after lunch keeps its two hours, 810. In the third, breakfast at 120 is pushed to 181, but
  // after breakfast is still counted from the usual 120 and gives 240.
  const ClockCase kCases[] = {
      {UsualTimes{}, {{180, 450, 570, 720, 840, 1080, 1200, 1320}}},
      // Meals close together: after a meal halfway to the next time; never two times on one minute.
      {UsualTimes{11 * 60, 11 * 60 + 30, 23 * 60, 23 * 60 + 1}, {{180, 660, 675, 690, 810, 1380, 1381, 1382}}},
      // A breakfast before 03:00 moves the night time no later: every time after the one before.
      {UsualTimes{2 * 60, 12 * 60, 18 * 60, 22 * 60}, {{180, 181, 240, 720, 840, 1080, 1200, 1320}}},
  };
  for (const ClockCase& c : kCases) {
    const ClockOfDay clock = ClockFromUsualTimes(c.times);
    EXPECT_EQ(clock.glucose_minutes, c.minutes) << FormatUsualTimes(c.times);
    // Dose times 1 to 4 fall on the before-meal times and bedtime, which are the even times of day
    // 2, 4, 6 and 8.
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(clock.dose_minutes[s], c.minutes[2 * s]);
  }
}

}  // namespace
}  // namespace glucoplan
