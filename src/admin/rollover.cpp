/*
 * Works out the move of the four-month window forward by three months, and the question that
 * precedes it. Both functions get the new first month from NextFirstMonth, so the months named on
 * the screen match those in the plan. Nothing is moved or blanked here; the plan only gives day
 * ranges and the new calendar record.
 */
#include "admin/rollover.h"

#include "common/dates.h"
#include "common/display_text.h"
#include "common/numbers.h"

namespace glucoplan {

namespace {

struct MonthOfYear {
  int month = 0;
  int year = 0;
};

MonthOfYear NextFirstMonth(const CalendarRecord& c) {
  // A window from October gives 10 + 3 - 12 = 1, January of the next year.
  if (c.first_month + 3 >= 13) return {c.first_month + 3 - 12, NextYear(c.first_year)};
  return {c.first_month + 3, c.first_year};
}

}  // namespace

RolloverPlan PlanRollover(const CalendarRecord& old) {
  const MonthOfYear next = NextFirstMonth(old);
  RolloverPlan plan;
  plan.moved_first = DateToDayNumber(next.month, 1, next.year, old);
  plan.moved_last = plan.moved_first + MonthLength(next.month, next.year) - 1;

  CalendarRecord& c = plan.calendar;
  // The window fields must be replaced before today's number is computed below, since
  // DateToDayNumber reads the window from c.
  c = old;
  // A new window that starts in January of the next year is numbered from that year.
  c.first_day_number = plan.moved_first > 360 ? 1 : plan.moved_first;
  c.first_month = next.month;
  c.first_year = next.year;
  // Today's date stays; its day number follows the new numbering when the date is in the new window.
  if (const int today = DateToDayNumber(old.today_month, old.today_day, old.today_year, c); today != 0) {
    c.today_day_number = today;
  }
  // With January 1 of a common year as day 1, April is days 91 to 120, so blanking starts at 91 +
  // 30 = 121.
  plan.blank_first = c.first_day_number + MonthLength(c.first_month, c.first_year);
  plan.blank_last = LastDayNumber(c);
  return plan;
}

std::vector<std::string> RolloverQuestionLines(std::string_view patient_name, const CalendarRecord& calendar) {
  const MonthOfYear next = NextFirstMonth(calendar);
  const std::string square(kSmallSquareUtf8);
  return {
      std::string(patient_name) + " - Update program",
      "This program clears out all data for " + std::string(MonthName(calendar.first_month)) + " to " +
          std::string(MonthName(calendar.first_month + 2)) + NumberText(FullYear(calendar.first_year)),
      "Run only after:",
      square + " data for " + std::string(MonthName(next.month)) + " 6," + NumberText(FullYear(next.year)) +
          "was entered.",
      square + " all reports have been printed.",
      square + " the disk has been backed up.",
      "",
      "Do you want to run this program ( Y or N )",
  };
}

}  // namespace glucoplan
