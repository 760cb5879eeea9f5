/*
 * Tests the columns and rows of the exchange format in both directions. Most tests build a row
 * with DayRow from a sample day, change or drop some fields, and read it with ReadDayRow; the
 * glucose tests also call ColumnText and ReadColumn directly. The calendar is October86
 * throughout, a window from 1986-10-01 to 1987-01-31. The helpers find fields by column name, so
 * the tests do not depend on column positions.
 */
#include "exchange/day_rows.h"

#include <gtest/gtest.h>

#include <set>

#include "common/glucose.h"
#include "exchange_test_days.h"

namespace glucoplan {
namespace {

using testing::EveryFieldDay;
using testing::NeverComputedDay;
using testing::October86;

// Takes dates written like 10/14/86. The result of ParseDate is used unchecked, so the text must
// be a valid date.
int DayNumber(std::string_view date_text) {
  const Date date = *ParseDate(date_text);
  return DateToDayNumber(date.month, date.day, date.year, October86());
}

// An unknown name gives the header's size, one past the last field. The test of the names relies
// on that; elsewhere the name must exist, since the result indexes a row.
std::size_t IndexOf(std::string_view name) {
  const std::vector<std::string> header = HeaderRow();
  return static_cast<std::size_t>(std::find(header.begin(), header.end(), name) - header.begin());
}

// The layout of a complete row with glucoses in mg/dL, matching what DayRow writes by default.
RowLayout FullLayout() { return ReadHeader(HeaderRow()).layout; }

TEST(DayColumns, EachNamedOnceWithTheNamesOfTheLog) {
  const std::vector<std::string> header = HeaderRow();
  // A set drops duplicates, so equal sizes mean that no name occurs twice.
  EXPECT_EQ(std::set<std::string>(header.begin(), header.end()).size(), header.size());
  EXPECT_EQ(header.front(), "date");
  EXPECT_EQ(header.back(), "patient");
  for (const char* name : {"weekday",
                           "regimen",
                           "sick",
                           "glucose_2_4am",
                           "glucose_before_breakfast",
                           "glucose_cause_bedtime",
                           "measure_next_after_lunch",
                           "regular_routine_breakfast",
                           "regular_supplement_bedtime",
                           "intermediate_dinner",
                           "basal_rate",
                           "suggested_regular_routine_lunch",
                           "reason_basal_rate",
                           "reaction_bedtime_breakfast",
                           "reaction_cause_dinner_bedtime",
                           "ketones_lunch_dinner",
                           "diet_snack_after_dinner",
                           "activity_breakfast_lunch",
                           "weight",
                           "weight_unit"}) {
    EXPECT_LT(IndexOf(name), header.size()) << name;
  }
}

TEST(DayRows, EveryFieldComesBackExactly) {
  const DayContext context = MakeDayContext(October86(), 'K');
  // The two days differ in how their weight was entered, pounds for the first and kilograms for
  // the second, so both ways of rebuilding the pair are covered.
  for (const auto& [date, day] : {std::pair{"10/14/86", EveryFieldDay()}, std::pair{"1/31/87", NeverComputedDay()}}) {
    const int n = DayNumber(date);
    const std::vector<std::string> row = DayRow(n, day, context);
    // Held is a blank day, so a field that the row failed to carry would show as a difference
    // instead of being filled in from the original.
    const RowDay back = ReadDayRow(FullLayout(), row, n, DayRecord::Blank(), context);
    // The streamed part is evaluated only when the check fails, which is when errors has a first
    // element.
    EXPECT_TRUE(back.errors.empty()) << back.errors.front().column << ": " << back.errors.front().message;
    EXPECT_EQ(back.day, day) << date;
  }
  const std::vector<std::string> row = DayRow(DayNumber("10/14/86"), EveryFieldDay(), context);
  const auto text = [&](std::string_view name) { return row[IndexOf(name)]; };
  EXPECT_EQ(text("date"), "1986-10-14");
  EXPECT_EQ(text("weekday"), "Tuesday");
  EXPECT_EQ(text("saved"), "Y");
  EXPECT_EQ(text("glucose_2_4am"), "");  // not measured
  // A glucose of 0 is a value and has its own text; an empty field is kept for one that was not
  // measured.
  EXPECT_EQ(text("glucose_before_lunch"), "0");
  EXPECT_EQ(text("regular_supplement_breakfast"), "-2.5");
  // A dose below one is written without a zero before the point.
  EXPECT_EQ(text("regular_supplement_dinner"), "-.5");
  EXPECT_EQ(text("suggested_intermediate_breakfast"), "12.5");
  EXPECT_EQ(text("suggested_regular_routine_lunch"), "");  // never computed
  EXPECT_EQ(text("ketones_bedtime_breakfast"), "");        // not checked
  EXPECT_EQ(text("weight"), "151");
  EXPECT_EQ(text("weight_unit"), "P");  // only pounds give this pair, whatever the patient's unit
  EXPECT_EQ(text("comment"), "Pizza, then a \"light\" snack");
  const std::vector<std::string> kilograms = DayRow(DayNumber("1/31/87"), NeverComputedDay(), context);
  EXPECT_EQ(kilograms[IndexOf("weight")], "69");
  EXPECT_EQ(kilograms[IndexOf("weight_unit")], "K");
  // Blanks at the start of a comment belong to it and must survive the trip.
  EXPECT_EQ(kilograms[IndexOf("comment")], "  starts with blanks");
}

// Puts one bad text into an otherwise good row and expects exactly one error, under the column
// that holds the text.
TEST(DayRows, ValuesTheDailyEntryRefusesAreNamedByColumn) {
  struct Case {
    const char* column;
    const char* text;
    const char* message;
  };
  // Many cases sit just past a limit: 1000 for a glucose that may reach 999, -10.5 for a dose that
  // may go down to -10, reason 5 in a routine column where 4 is the highest but 6 in a supplement
  // column where 5 is, and a comment of 41 characters. The dose cases also show that the columns
  // differ: -2 is refused for a routine dose, while the sample day holds -2.5 as a supplement at
  // breakfast.
  const Case kCases[] = {
      {"glucose_bedtime", "1000", "\"1000\" is no glucose the daily entry takes (0 to 999; empty when not measured)"},
      {"glucose_bedtime", "-100", "\"-100\" is no glucose"},
      {"glucose_bedtime", "12.5", "\"12.5\" is no glucose"},
      {"regular_routine_breakfast", "-2", "\"-2\" is no dose the daily entry takes in this column"},
      {"regular_supplement_bedtime", "-1", "\"-1\" is no dose the daily entry takes in this column"},
      {"regular_supplement_lunch", "-10.5", "\"-10.5\" is no dose the daily entry takes (-10 to 99"},
      {"regular_routine_lunch", "99.5", "\"99.5\" is no dose"},
      {"regular_routine_lunch", "1.25", "\"1.25\" is no dose"},
      {"regular_routine_lunch", "1..", "\"1..\" is no dose"},
      {"suggested_basal_rate", "0.25", "\"0.25\" is no dose (-3276.7 to 3276.7"},
      {"suggested_basal_rate", "4000", "\"4000\" is no dose"},
      {"reason_regular_routine_breakfast", "5", "\"5\" is no reason code (0 to 4)"},
      {"reason_regular_supplement_breakfast", "6", "\"6\" is no reason code (0 to 5)"},
      {"reaction_lunch_dinner", "4", "\"4\" is no reaction code (0 to 3)"},
      {"reaction_cause_lunch_dinner", "6", "\"6\" is no cause code (0 to 5)"},
      {"glucose_cause_2_4am", "A", "\"A\" is no cause code (0 to 5)"},
      {"measure_next_bedtime", "2", "\"2\" is not 0 or 1"},
      {"ketones_breakfast_lunch", "0", "\"0\" is no ketones code"},
      {"ketones_breakfast_lunch", "TT", "\"TT\" is no ketones code"},
      {"diet_snack_after_lunch", "6", "\"6\" is no diet code (0 to 5)"},
      {"activity_dinner_bedtime", "x", "\"x\" is no activity code (0 to 5)"},
      {"sick", "", "\"\" is not Y or N"},
      {"sick", "yes", "\"yes\" is not Y or N"},
      {"saved", "X", "\"X\" is not Y or N"},
      {"regimen", "8", "\"8\" is no regimen (0 to 7)"},
      {"weekday", "Tuesdy", "\"Tuesdy\" is no day name"},
      {"weight", "1000", "\"1000\" is no weight the daily entry takes"},
      {"weight", "70.5", "\"70.5\" is no weight"},
      {"weight_unit", "lb", "\"lb\" is not P (pounds) or K (kilograms)"},
      {"comment", "1/2 pizza", "\"1/2 pizza\" is a comment with a character the daily entry does not take"},
      {"comment", "caf\xC3\xA9", "is a comment with a character the daily entry does not take"},
      {"comment", "12345678901234567890123456789012345678901", "is longer than the 40 characters of a comment"},
  };
  const DayContext context = MakeDayContext(October86(), 'P');
  const int n = DayNumber("10/14/86");
  for (const Case& c : kCases) {
    // The row is made afresh for each case, so an earlier bad text cannot add an error.
    std::vector<std::string> row = DayRow(n, EveryFieldDay(), context);
    row[IndexOf(c.column)] = c.text;
    const RowDay read = ReadDayRow(FullLayout(), row, n, DayRecord::Blank(), context);
    // The count matters as much as the message: a refused weekday, saved or weight text must not
    // draw a second error when ReadDayRow settles the date and the weight. ASSERT stops here
    // because the next lines read errors[0].
    ASSERT_EQ(read.errors.size(), 1u) << c.column << " " << c.text;
    EXPECT_EQ(read.errors[0].column, c.column);
    EXPECT_NE(read.errors[0].message.find(c.message), std::string::npos) << read.errors[0].message;
  }
}

// Covers the difference between a column the row does not have, which keeps the held value, and a
// column with an empty field, which may clear it.
TEST(DayRows, WhatARowLeavesOutStaysAsTheDayHasIt) {
  const DayContext context = MakeDayContext(October86(), 'P');
  const int n = DayNumber("10/14/86");
  const DayRecord held = EveryFieldDay();

  // Only a date and a glucose: the rest as held, the weekday held for that date kept.
  const RowLayout layout = ReadHeader({"glucose_bedtime", "date"}).layout;
  // The empty glucose is a given value, not measured, so it replaces the held one; index 8 is the
  // bedtime glucose.
  RowDay read = ReadDayRow(layout, {"", "1986-10-14"}, n, held, context);
  DayRecord expected = held;
  expected.glucose[8] = GLUCOSE_MISSING;
  EXPECT_TRUE(read.errors.empty());
  EXPECT_EQ(read.day, expected);

  // A new day of a row without weekday gets the date's; a weight without unit the patient's unit.
  const RowLayout weight_only = ReadHeader({"date", "weight"}).layout;
  // n + 1 is October 15, and the blank held day has no date to take a weekday from.
  read = ReadDayRow(weight_only, {"1986-10-15", "150"}, n + 1, DayRecord::Blank(), context);
  EXPECT_EQ(read.day.saved_month, 10);
  EXPECT_EQ(read.day.saved_day, 15);
  // The saved year is held with two digits.
  EXPECT_EQ(read.day.saved_year, 86);
  EXPECT_EQ(read.day.saved_weekday, 3);  // a Wednesday
  EXPECT_EQ(read.day.weight_pounds, 150);
  // The row says 150 without a unit, and the context's P makes it pounds; the kilograms are worked
  // out from it.
  EXPECT_EQ(read.day.weight_kilograms, 68);
  const RowLayout weight_and_unit = ReadHeader({"date", "weight", "weight_unit"}).layout;
  // The unit in the row wins over the patient's P, and a small k is accepted.
  read = ReadDayRow(weight_and_unit, {"1986-10-15", "70", "k"}, n + 1, DayRecord::Blank(), context);
  EXPECT_EQ(read.day.weight_kilograms, 70);
  EXPECT_EQ(read.day.weight_pounds, 154);

  // saved N: a day never saved, which has no weekday.
  const RowLayout saved = ReadHeader({"date", "saved", "weekday"}).layout;
  // The held day was saved, so this also shows that N clears a date already there. The empty
  // weekday is no contradiction and gives no error.
  read = ReadDayRow(saved, {"1986-10-14", "N", ""}, n, held, context);
  EXPECT_TRUE(read.errors.empty());
  EXPECT_FALSE(read.day.Saved());
  EXPECT_EQ(read.day.saved_weekday, 0);
  // A named weekday does contradict N, even the right one for the date.
  read = ReadDayRow(saved, {"1986-10-14", "N", "Tuesday"}, n, held, context);
  ASSERT_EQ(read.errors.size(), 1u);
  EXPECT_EQ(read.errors[0].column, "weekday");
}

// SameColumnText may decide from the values without making the texts, so it is held against the
// plain comparison of ColumnText for each pair of the five days, in both orders and with itself,
// over every column in mg/dL.
TEST(DayColumns, SameColumnTextAgreesWithTheTexts) {
  const DayContext context = MakeDayContext(October86(), 'P');
  DayRecord kilograms = EveryFieldDay();  // the same weight entered in kilograms
  // The kilograms are left alone, so this day differs from EveryFieldDay in its pounds only.
  kilograms.weight_pounds = 152;
  DayRecord trailing = EveryFieldDay();
  // This is the text that EveryFieldDay's comment is exported as.
  trailing.comment = "Pizza, then a \"light\" snack";
  const DayRecord days[] = {EveryFieldDay(), NeverComputedDay(), DayRecord::Blank(), kilograms, trailing};
  const int n = DayNumber("10/14/86");
  for (const DayRecord& a : days) {
    for (const DayRecord& b : days) {
      for (const DayColumn& column : DayColumns()) {
        // The texts are the reference here, and the pairs include both equal and different ones,
        // so an answer that is the same for every pair would fail.
        const bool same_text = ColumnText(column, n, a, context) == ColumnText(column, n, b, context);
        EXPECT_EQ(SameColumnText(column, n, a, b, context), same_text) << column.name;
      }
    }
  }
}

// Glucoses in either unit read back to the same whole mg/dL: a table of the ends and the middle,
// and every glucose the daily entry takes in mmol/L.
TEST(DayRows, GlucosesRoundTripInBothUnits) {
  struct Case {
    int mg_dl;
    const char* mg_text;
    const char* mmol_text;
  };
  // One mmol/L is about 18 mg/dL, so a step of 0.01 is about 0.18 mg/dL, less than one whole
  // value. That is why two decimals suffice: 140 and 141 become 7.77 and 7.83, well apart. The
  // last case checks that a glucose not measured stays an empty text in both units.
  const Case kCases[] = {{0, "0", "0.00"},      {1, "1", "0.06"},      {140, "140", "7.77"},     {141, "141", "7.83"},
                         {998, "998", "55.40"}, {999, "999", "55.45"}, {GLUCOSE_MISSING, "", ""}};
  const DayContext context = MakeDayContext(October86(), 'P');
  const int n = DayNumber("10/14/86");
  const DayColumn& mg = *DayColumnNamed("glucose_bedtime");
  const DayColumn& mmol = *DayColumnNamed("glucose_bedtime_mmol");
  // Writes one bedtime glucose through the column, reads the text into a copy of the day, checks
  // that the value is back, and returns the text so the caller can compare it.
  const auto round_trip = [&](const DayColumn& column, int mg_dl) {
    DayRecord day = EveryFieldDay();
    day.glucose[8] = mg_dl;
    const std::string text = ColumnText(column, n, day, context);
    DayRecord back = day;
    // Overwrites the copied glucose, so that the value checked below has to come from ReadColumn.
    back.glucose[8] = -1;
    RowFacts facts;
    const auto refused = ReadColumn(column, text, back, facts);
    EXPECT_FALSE(refused) << *refused;
    EXPECT_EQ(back.glucose[8], mg_dl) << column.name << " " << text;
    return text;
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(round_trip(mg, c.mg_dl), c.mg_text);
    EXPECT_EQ(round_trip(mmol, c.mg_dl), c.mmol_text);
  }
  // The returned text is ignored here; the checks inside round_trip do the work.
  for (int mg_dl = 0; mg_dl <= kHighestGlucose; ++mg_dl) round_trip(mmol, mg_dl);

  // A whole mmol/L export reads back as the days were.
  const std::vector<std::string> header = HeaderRow(GlucoseUnit::kMmolPerL);
  // IndexOf searches the mg/dL header, so this also shows that a glucose keeps its position in
  // both units. Only the glucose columns change their names; the cause column next checked does
  // not.
  EXPECT_EQ(header[IndexOf("glucose_2_4am")], "glucose_2_4am_mmol");
  EXPECT_EQ(header[IndexOf("glucose_cause_2_4am")], "glucose_cause_2_4am");
  const RowLayout layout = ReadHeader(header).layout;
  for (const auto& [date, day] : {std::pair{"10/14/86", EveryFieldDay()}, std::pair{"1/31/87", NeverComputedDay()}}) {
    const int number = DayNumber(date);
    // The row must be made in the unit of the header that gave the layout, and the blank held day
    // again keeps missing values from being filled in.
    const RowDay back =
        ReadDayRow(layout, DayRow(number, day, context, GlucoseUnit::kMmolPerL), number, DayRecord::Blank(), context);
    EXPECT_TRUE(back.errors.empty());
    EXPECT_EQ(back.day, day) << date;
  }
}

// Checks typed values, which are looser than the exported ones: fewer decimals are fine, and
// several texts may mean the same mg/dL.
TEST(DayRows, GlucosesInMmolAreTypedWithAtMostTwoDecimals) {
  struct Case {
    const char* text;
    // Because 0 stands for refused, an accepted text that reads as 0 mg/dL cannot be put in this
    // table.
    int mg_dl;  // 0: refused
  };
  // 7.8 and 7.85 both read as 141, which is itself written as 7.83. 55.45 is the highest value
  // taken and 55.46 is already refused. 7.834 lies within the range but has a third decimal, and
  // 140, a usual value in mg/dL, is far too high as mmol/L. A bare point at either end, a blank, a
  // comma and an exponent are refused as well.
  const Case kCases[] = {{"7", 126},   {"7.8", 141}, {"7.85", 141}, {"55.45", 999}, {"0.03", 1},
                         {"55.46", 0}, {"7.834", 0}, {"-1", 0},     {"7.", 0},      {".5", 0},
                         {" 7.8", 0},  {"7,8", 0},   {"1e1", 0},    {"140", 0}};
  const DayColumn& column = *DayColumnNamed("glucose_bedtime_mmol");
  for (const Case& c : kCases) {
    DayRecord day = DayRecord::Blank();
    RowFacts facts;
    const auto refused = ReadColumn(column, c.text, day, facts);
    if (c.mg_dl == 0) {
      // ASSERT, since the next line reads the reason out of refused.
      ASSERT_TRUE(refused) << c.text;
      EXPECT_EQ(*refused, "\"" + std::string(c.text) +
                              "\" is no glucose in mmol/L (0 to 55.45, at most two decimals; empty when not measured)");
    } else {
      EXPECT_FALSE(refused) << c.text;
      EXPECT_EQ(day.glucose[8], c.mg_dl) << c.text;
    }
  }
  // The two names are different columns for one field, so this takes the second check in
  // ReadHeader, not the one for a repeated name.
  EXPECT_EQ(ReadHeader({"date", "glucose_bedtime", "glucose_bedtime_mmol"}).error,
            "the columns \"glucose_bedtime\" and \"glucose_bedtime_mmol\" give the same glucose");
  EXPECT_EQ(ReadHeader({"date", "glucose_bedtime_mmol", "glucose_2_4am"}).error, "");  // each column its own unit
}

TEST(DayRows, HeaderAndDateProblems) {
  EXPECT_EQ(ReadHeader({"date", "glucose_3am"}).error, "unknown column \"glucose_3am\"");
  EXPECT_EQ(ReadHeader({"date", "sick", "sick"}).error, "the column \"sick\" is named twice");
  EXPECT_EQ(ReadHeader({"sick"}).error, "there is no column \"date\"");
  // The position counts from 0, so date as the second name gives 1.
  EXPECT_EQ(ReadHeader({"sick", "date"}).layout.date_index, 1u);

  const DayContext context = MakeDayContext(October86(), 'P');
  const RowLayout layout = ReadHeader({"date"}).layout;
  // The first two are the days just before and just after the window. 10/14/86 lies inside it but
  // is not written as an ISO date, October has no day 32, and an empty text is no date either.
  for (const char* text : {"1986-09-30", "1987-02-01", "10/14/86", "1986-10-32", ""}) {
    FieldError error;
    EXPECT_EQ(RowDayNumber(layout, {text}, context, &error), 0) << text;
    EXPECT_EQ(error.column, "date");
    EXPECT_EQ(error.message, "\"" + std::string(text) +
                                 "\" is no date held in the patient's file (YYYY-MM-DD). Valid dates are 1986-10-01 "
                                 "to 1987-01-31");
  }
  FieldError error;
  // The last day of the window is still accepted, which together with the refused 1987-02-01 fixes
  // the upper end.
  EXPECT_EQ(RowDayNumber(layout, {"1987-01-31"}, context, &error), DayNumber("1/31/87"));
}

}  // namespace
}  // namespace glucoplan
