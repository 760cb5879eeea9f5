/*
 * Turns a day into a row of texts and a row back into a day. ReadHeader makes the layout that
 * tells which column each field belongs to, RowDayNumber finds the day from the date field, and
 * ReadDayRow lays the other fields over the held day. The date saved with and the weight pair
 * depend on several columns, so they are gathered in RowFacts and settled after the last field.
 */
#include "exchange/day_rows.h"

#include <fmt/format.h>

#include "common/dates.h"
#include "common/record_codec.h"

namespace glucoplan {

std::vector<std::string> HeaderRow(GlucoseUnit unit) {
  std::vector<std::string> names;
  for (const DayColumn& column : DayColumns(unit)) names.push_back(column.name);
  return names;
}

// Fields follow the order of DayColumns, as in HeaderRow, so the unit must be the header's for the
// two to match.
std::vector<std::string> DayRow(int day_number, const DayRecord& day, const DayContext& context, GlucoseUnit unit) {
  std::vector<std::string> fields;
  fields.reserve(DayColumns(unit).size());
  for (const DayColumn& column : DayColumns(unit)) fields.push_back(ColumnText(column, day_number, day, context));
  return fields;
}

HeaderRead ReadHeader(const std::vector<std::string>& names) {
  HeaderRead read;
  bool has_date = false;
  for (const std::string& name : names) {
    const DayColumn* column = DayColumnNamed(name);
    if (column == nullptr) {
      read.error = fmt::format("unknown column \"{}\"", name);
      return read;
    }
    for (const DayColumn* earlier : read.layout.columns) {
      // This test comes before SameFieldAs, which is also true for a column and itself; swapped, a
      // repeated name would be reported as two columns for one glucose.
      if (earlier == column) {
        read.error = fmt::format("the column \"{}\" is named twice", name);
        return read;
      }
      if (earlier->SameFieldAs(*column)) {
        read.error = fmt::format("the columns \"{}\" and \"{}\" give the same glucose", earlier->name, name);
        return read;
      }
    }
    if (column->field == DayField::kDate) {
      has_date = true;
      // The size before the push is the place the date column is about to take: 1 for the header
      // sick, date.
      read.layout.date_index = read.layout.columns.size();
    }
    read.layout.columns.push_back(column);
  }
  // Without a date column date_index stays 0 and points at some other column, so check error
  // before using the layout.
  if (!has_date) read.error = "there is no column \"date\"";
  return read;
}

// Needs a row with a field at date_index, as at() throws otherwise, and a window of at least one
// date for the message.
int RowDayNumber(const RowLayout& layout, const std::vector<std::string>& fields, const DayContext& context,
                 FieldError* error) {
  const std::string& text = fields.at(layout.date_index);
  const int day_number = context.DayNumberOf(text);
  if (day_number == 0) {
    *error = {"date", fmt::format("\"{}\" is no date held in the patient's file (YYYY-MM-DD). Valid dates are {} to {}",
                                  text, context.window_dates.front(), context.window_dates.back())};
  }
  return day_number;
}

RowDay ReadDayRow(const RowLayout& layout, const std::vector<std::string>& fields, int day_number,
                  const DayRecord& held, const DayContext& context) {
  RowDay read;
  read.day = held;
  RowFacts facts;
  for (std::size_t k = 0; k < layout.columns.size(); ++k) {
    // The date is already settled as day_number by the caller; it is not compared with the row
    // again.
    if (k == layout.date_index) continue;
    if (auto refused = ReadColumn(*layout.columns[k], fields.at(k), read.day, facts)) {
      // Reading goes on after a refusal, so one pass reports the refused fields of the whole row.
      read.errors.push_back({layout.columns[k]->name, std::move(*refused)});
    }
  }

  DayRecord& day = read.day;
  const bool weekday_given = facts.weekday.has_value() && *facts.weekday >= 0;
  if (facts.saved.value_or(true)) {
    Date date = DayNumberToWindowDate(day_number, context.calendar);
    // The weekday the file holds for this date (one with a name), carried as it is even when the
    // date has another: a day saved or imported so stays exportable.
    const Date held_date = SavedDate(held);
    const bool held_same_date = held_date.month == date.month && held_date.day == date.day &&
                                held_date.year == date.year && !DayName(held_date.weekday).empty();
    if (weekday_given) {
      // For 10/14/86, a Tuesday, a row saying Wednesday passes only when held has that same date
      // with Wednesday.
      if (*facts.weekday != date.weekday && !(held_same_date && held_date.weekday == *facts.weekday)) {
        read.errors.push_back({"weekday", fmt::format("{} is not the weekday of {}, a {}", DayName(*facts.weekday),
                                                      context.IsoDateOf(day_number), DayName(date.weekday))});
      }
      date.weekday = *facts.weekday;
    } else if (held_same_date) {
      date.weekday = held_date.weekday;
    }
    SetSavedDate(day, date);
  } else {
    if (weekday_given) read.errors.push_back({"weekday", "a day that was never saved (saved N) has no weekday"});
    // An empty Date also clears the weekday that came over from held.
    SetSavedDate(day, Date{});
  }

  if (facts.weight) {
    // A unit column that is missing or empty falls back to the patient's unit. Both weights are
    // then replaced together: 150 in pounds gives 150 and 68, 70 in kilograms gives 154 and 70.
    const char unit = facts.weight_unit.value_or(' ') != ' ' ? *facts.weight_unit : context.weight_unit;
    const Weights weights = WeightsFromEntry(*facts.weight, unit);
    day.weight_pounds = weights.pounds;
    day.weight_kilograms = weights.kilograms;
  }
  read.patient = std::move(facts.patient);
  return read;
}

}  // namespace glucoplan
