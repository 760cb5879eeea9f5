// Calendar tables and the date routines: MM/DD/YY texts, weekdays, and the day numbers that
// place a date in a patient data file's four-month window. Years are two digits of the 1900s.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/records.h"

namespace glucoplan {

// Month lengths 1..13 with February 28 (entry 13 is January of the next year).
inline constexpr std::array<int, 14> ML = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31, 31};
inline constexpr std::array<std::string_view, 8> DN = {
    "", "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
inline constexpr std::array<std::string_view, 13> MN = {
    "",     "January", "February",  "March",   "April",    "May",     "June",
    "July", "August",  "September", "October", "November", "December"};

struct CalendarTables {
  std::array<int, 14> month_lengths = ML;
  std::array<std::string_view, 8> day_names = DN;
  std::array<std::string_view, 13> month_names = MN;
};
// The tables with February at 28 days. Files close themselves, so this only returns the tables.
CalendarTables LoadCalendarTables();

// The one place that decides the century of a two-digit year.
int FullYear(int two_digit_year);
bool IsLeapYear(int two_digit_year);  // divisible by 4 (00 counts)
int MonthLength(int month, int two_digit_year);  // month 1..13; 13 is January
std::string_view MonthName(int month);   // "" outside 1..12
std::string_view DayName(int weekday);   // weekday 0 = Sunday; "" outside 0..6

struct Date {
  int month = 0;
  int day = 0;
  int year = 0;  // two digits
  int weekday = 0;
  friend bool operator==(const Date&, const Date&) = default;
};

int Weekday(int month, int day, int year);
// A month/day/year text of at most 8 characters, each part one or two digits; nullopt when the
// text or the date is not valid.
std::optional<Date> ParseDate(std::string_view text);
// Month and day of the given day of the year.
Date DayNumberToDate(int day_of_year, int year);
// The day number of a date in the window of calendar; 0 when the date is outside the window.
int DateToDayNumber(int month, int day, int year, const CalendarRecord& calendar);
// The day number of the 1st of first_month (1 + the lengths of the months before it).
int FirstDayNumber(int first_month, int first_year);
// The last day number of the window.
int LastDayNumber(const CalendarRecord& calendar);
// The date of a day number of the window's numbering (before or after the window too).
Date DayNumberToWindowDate(int day_number, const CalendarRecord& calendar);
std::string FormatDate(int month, int day, int year);
std::string FormatDate(const Date& date);
// "Monday, March 3, 1986".
std::string LongDate(const Date& date);
// "1986-03-03": ISO 8601 with the full year of the century rule.
std::string IsoDate(const Date& date);
Date NextDay(const Date& date);
Date PreviousDay(const Date& date);

// The first and last day of the window as "MM/DD/YY".
std::string FirstDateText(const CalendarRecord& calendar);
std::string LastDateText(const CalendarRecord& calendar);

struct ReportPeriod {
  std::string start_text;
  std::string end_text;
};
// One month ending with today's date, not before the window's first day.
ReportPeriod DefaultReportPeriod(const CalendarRecord& calendar, std::string_view first_date_text);

}  // namespace glucoplan
