// Calendar tables and the date routines: MM/DD/YY texts, weekdays, and the day numbers that
// place a date in a patient data file's four-month window. Years are kept as two digits;
// FullYear gives their century.
#pragma once

#include <array>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

#include "common/records.h"

namespace glucoplan {

// Month lengths 1..13 with February at 28 days (entry 13 is January of the next year); the
// weekday names 1..7 from Sunday; the month names 1..12. MonthLength, DayName and MonthName
// read them.
inline constexpr std::array<int, 14> kMonthLengths = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31, 31};
inline constexpr std::array<std::string_view, 8> kDayNames = {"",          "Sunday",   "Monday", "Tuesday",
                                                              "Wednesday", "Thursday", "Friday", "Saturday"};
inline constexpr std::array<std::string_view, 13> kMonthNames = {
    "",     "January", "February",  "March",   "April",    "May",     "June",
    "July", "August",  "September", "October", "November", "December"};

// The one place that decides the century of a two-digit year: 80-99 are 1980-1999, 00-79 are
// 2000-2079.
int FullYear(int two_digit_year);
// The two-digit year after and before a two-digit year (99 is followed by 00).
int NextYear(int two_digit_year);
int PreviousYear(int two_digit_year);
bool IsLeapYear(int two_digit_year);             // divisible by 4 (00 counts)
int MonthLength(int month, int two_digit_year);  // month 1..13; 13 is January
std::string_view MonthName(int month);           // "" outside 1..12
std::string_view DayName(int weekday);           // weekday 0 = Sunday; "" outside 0..6

struct Date {
  int month = 0;
  int day = 0;
  int year = 0;  // two digits
  int weekday = 0;
  friend bool operator==(const Date&, const Date&) = default;
};

// 0 = Sunday .. 6 = Saturday, of a date whose year has two digits (its century from FullYear).
int Weekday(int month, int day, int year);
// The same for a year given in full, such as 1934.
int WeekdayInYear(int month, int day, int full_year);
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
// "Jan 5": the first three letters of the month name, a blank and the day.
std::string ShortDate(const Date& date);
// "Monday, March 3, 1986", naming date.weekday.
std::string LongDate(const Date& date);
// "1986-03-03": ISO 8601 with the full year of the century rule.
std::string IsoDate(const Date& date);
Date NextDay(const Date& date);
Date PreviousDay(const Date& date);

// A date with its year in full, such as today's date on the computer clock.
struct FullDate {
  int year = 0;
  int month = 0;
  int day = 0;
  friend auto operator<=>(const FullDate&, const FullDate&) = default;
};
// The computer clock's local time, read in one place for today's date and the time stamps of
// file names (print jobs, backups).
struct ClockTime {
  FullDate date;
  int hour = 0;
  int minute = 0;
  int second = 0;
};
ClockTime ClockNow();
// Test seam: from now on ClockNow gives this time (nullopt: the computer clock again). Nothing on
// the command line reaches it.
void FixClock(std::optional<ClockTime> time);
// Today's date on the computer clock (local time).
FullDate ClockToday();
// "Tuesday, May 14, 2024".
std::string LongDate(const FullDate& date);
// The full year of a date of birth: that of FullYear, except that a birth date that would lie
// after today is of the 1900s (01/02/34 is 1934 while 2034 is still to come).
int BirthYear(const Date& birth, const FullDate& today);
// A date of birth typed as MM/DD/YY, with the weekday of its year by BirthYear; nullopt when
// the text or the date is not valid.
std::optional<Date> ParseBirthDate(std::string_view text, const FullDate& today);

// The date a day record was saved under (month 0 for a day never saved), its weekday as stored.
Date SavedDate(const DayRecord& day);
// Puts date into the day record's saved date bytes.
void SetSavedDate(DayRecord& day, const Date& date);

// "Today's date" of the calendar record, its weekday computed from the date (the stored weekday
// of a new patient's calendar is 0, whatever day that was).
Date TodayOf(const CalendarRecord& calendar);
// Today's date as "MM/DD/YY".
std::string TodayText(const CalendarRecord& calendar);
// Makes date, day number day_number of the window, "Today's date" of the calendar record.
void SetTodaysDate(CalendarRecord& calendar, const Date& date, int day_number);

// A date held in the window of a calendar: the date and its day number.
struct WindowDay {
  Date date;
  int day_number = 0;
};
// The day of a typed MM/DD/YY text in the window (the text as ParseDate takes it: blanks before
// it are refused); nullopt when the text is no valid date or the window does not hold it.
std::optional<WindowDay> DayOfText(std::string_view text, const CalendarRecord& calendar);

// The first and last day of the window as "MM/DD/YY".
std::string FirstDateText(const CalendarRecord& calendar);
std::string LastDateText(const CalendarRecord& calendar);

struct ReportPeriod {
  std::string start_text;
  std::string end_text;
};
// One month ending with today's date, not before the window's first day.
ReportPeriod DefaultReportPeriod(const CalendarRecord& calendar);

}  // namespace glucoplan
