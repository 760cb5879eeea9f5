/*
 * Converts dates between typed text, month/day/two-digit year, and day numbers within a calendar
 * window of four consecutive months. Day numbers count from January 1 of the window's first year
 * and run on past December 31, so they stay in order across a new year. Typed text goes through
 * ParseDate, then DateToDayNumber places it in the window; DayNumberToWindowDate leads back.
 * Two-digit years stand for 1980 to 2079, except that BirthYear moves a birth later than today
 * into the 1900s. The one shared state is g_fixed_clock, which replaces the system clock while it
 * is set.
 */
#include "common/dates.h"

#include <cmath>
#include <ctime>

#include <fmt/format.h>

namespace glucoplan {

int FullYear(int two_digit_year) { return two_digit_year < 80 ? 2000 + two_digit_year : 1900 + two_digit_year; }

int NextYear(int two_digit_year) { return (two_digit_year + 1) % 100; }

// Adding 99 instead of subtracting 1 keeps the remainder from going negative: 0 gives 99, not -1.
int PreviousYear(int two_digit_year) { return (two_digit_year + 99) % 100; }

// Every fourth year of 1980-2079 is a leap year: 2000, the one century year in the range, is
// divisible by 400.
bool IsLeapYear(int two_digit_year) { return two_digit_year % 4 == 0; }

// Month 13 is accepted as the January after the year, for windows and day numbers that run past
// December; other months out of range have length 0.
int MonthLength(int month, int two_digit_year) {
  if (month < 1 || month > 13) return 0;
  if (month == 2) return IsLeapYear(two_digit_year) ? 29 : 28;
  return kMonthLengths[static_cast<std::size_t>(month)];
}

std::string_view MonthName(int month) {
  return month >= 1 && month <= 12 ? kMonthNames[static_cast<std::size_t>(month)] : std::string_view();
}

std::string_view DayName(int weekday) {
  return weekday >= 0 && weekday <= 6 ? kDayNames[static_cast<std::size_t>(weekday + 1)] : std::string_view();
}

int Weekday(int month, int day, int year) { return WeekdayInYear(month, day, FullYear(year)); }

// The year counted from March, so that February 29 ends it; century and year of the century
// enter the sum apart.
int WeekdayInYear(int month, int day, int full_year) {
  // March is month 1 here, so January and February become months 11 and 12 of the year before.
  int m = month - 2;
  int y = full_year;
  if (m <= 0) {
    m += 12;
    y -= 1;
  }
  const int century = static_cast<int>(std::floor(y / 100.0));
  const int of_century = y - 100 * century;
  // With 0.199 in place of 0.2, months 2, 7 and 12 land just above a whole number, so rounding in
  // the product cannot drop floor by one. March 1, 2000 gives 2 + 0 + 1 - 40 + 5 + 0 = -32.
  const int w = static_cast<int>(std::floor(2.6 * m - 0.199)) + of_century + day - 2 * century +
                static_cast<int>(std::floor(century / 4.0)) + of_century / 4;
  // The sum can be negative, so floor is needed where integer division would round towards zero:
  // -32 + 35 = 3, a Wednesday, counting from Sunday as 0.
  return w - 7 * static_cast<int>(std::floor(w / 7.0));
}

namespace {

// One or two digits from text[from, to); nullopt otherwise.
std::optional<int> SmallNumber(std::string_view part) {
  if (part.empty() || part.size() > 2) return std::nullopt;
  int value = 0;
  for (char c : part) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

std::optional<Date> ParseDate(std::string_view input) {
  if (input.size() > 8) return std::nullopt;
  // The added blank guarantees that a year ending the input is also followed by one, so the search
  // for it below succeeds.
  const std::string text = std::string(input) + " ";
  const auto slash1 = text.find('/');
  if (slash1 == std::string::npos) return std::nullopt;
  const auto slash2 = text.find('/', slash1 + 1);
  if (slash2 == std::string::npos) return std::nullopt;
  const auto blank = text.find(' ', slash2 + 1);
  const auto month = SmallNumber(std::string_view(text).substr(0, slash1));
  const auto day = SmallNumber(std::string_view(text).substr(slash1 + 1, slash2 - slash1 - 1));
  const auto year = SmallNumber(std::string_view(text).substr(slash2 + 1, blank - slash2 - 1));
  if (!month || !day || !year) return std::nullopt;
  // Blanks may follow the year, but nothing else: "1/2/3 4" is refused.
  if (text.find_first_not_of(' ', blank) != std::string::npos) return std::nullopt;
  if (*month < 1 || *month > 12) return std::nullopt;
  if (*day < 1 || *day > MonthLength(*month, *year)) return std::nullopt;
  return Date{*month, *day, *year, Weekday(*month, *day, *year)};
}

// Takes day numbers up to 31 past the end of the year, since month 13 is not counted off further:
// day 366 of a 365-day year leaves month 13 with 1 remaining, January 1 of the next year.
Date DayNumberToDate(int day_of_year, int year) {
  int month = 1;
  int remaining = day_of_year;
  while (month < 13 && remaining > MonthLength(month, year)) {
    remaining -= MonthLength(month, year);
    ++month;
  }
  Date date{month, remaining, year, 0};
  if (month == 13) date = {1, remaining, NextYear(year), 0};
  date.weekday = Weekday(date.month, date.day, date.year);
  return date;
}

int FirstDayNumber(int first_month, int first_year) {
  int n = 1;
  for (int m = 1; m < first_month; ++m) n += MonthLength(m, first_year);
  return n;
}

// A window starting in October reaches month 13. For October 2023 the first number is 274 and the
// length 123, so the last is 396, January 31, 2024.
int LastDayNumber(const CalendarRecord& c) {
  int length = 0;
  for (int m = c.first_month; m <= c.first_month + 3; ++m) length += MonthLength(m, c.first_year);
  return c.first_day_number + length - 1;
}

// Returns 0 for a date outside the window. The day is not checked against its month, so callers
// pass a date already validated, as DayOfText does.
int DateToDayNumber(int month, int day, int year, const CalendarRecord& c) {
  if (month < 1 || month > 12) return 0;
  int n = day;
  for (int m = 1; m < month; ++m) n += MonthLength(m, year);
  if (year == NextYear(c.first_year)) {
    n += IsLeapYear(c.first_year) ? 366 : 365;
  } else if (year != c.first_year) {
    return 0;
  }
  if (n < c.first_day_number || n > LastDayNumber(c)) return 0;
  return n;
}

Date DayNumberToWindowDate(int day_number, const CalendarRecord& c) {
  const int year_length = IsLeapYear(c.first_year) ? 366 : 365;
  if (day_number > year_length) return DayNumberToDate(day_number - year_length, NextYear(c.first_year));
  // Numbers below 1 reach back into the previous year: 0 is its December 31.
  if (day_number < 1) {
    const int previous = PreviousYear(c.first_year);
    return DayNumberToDate(day_number + (IsLeapYear(previous) ? 366 : 365), previous);
  }
  return DayNumberToDate(day_number, c.first_year);
}

std::string FormatDate(int month, int day, int year) { return fmt::format("{:02}/{:02}/{:02}", month, day, year); }

std::string FormatDate(const Date& date) { return FormatDate(date.month, date.day, date.year); }

// A month out of range gives an empty name, which substr from 0 accepts without throwing.
std::string ShortDate(const Date& date) {
  // Built by hand: a comparison report prints one for each of its lines.
  std::string text(MonthName(date.month).substr(0, 3));
  text += ' ';
  text += std::to_string(date.day);
  return text;
}

std::string LongDate(const Date& date) {
  return fmt::format("{}, {} {}, {}", DayName(date.weekday), MonthName(date.month), date.day, FullYear(date.year));
}

namespace {

std::optional<ClockTime> g_fixed_clock;  // set by tests only

}  // namespace

// Passing nullopt returns ClockNow to the system clock.
void FixClock(std::optional<ClockTime> time) { g_fixed_clock = time; }

ClockTime ClockNow() {
  if (g_fixed_clock) return *g_fixed_clock;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday}, local.tm_hour, local.tm_min, local.tm_sec};
}

FullDate ClockToday() { return ClockNow().date; }

std::string LongDate(const FullDate& date) {
  return fmt::format("{}, {} {}, {}", DayName(WeekdayInYear(date.month, date.day, date.year)), MonthName(date.month),
                     date.day, date.year);
}

Date NextDay(const Date& date) {
  Date next = date;
  if (++next.day > MonthLength(next.month, next.year)) {
    next.day = 1;
    if (++next.month > 12) {
      next.month = 1;
      next.year = NextYear(next.year);
    }
  }
  next.weekday = Weekday(next.month, next.day, next.year);
  return next;
}

Date PreviousDay(const Date& date) {
  Date previous = date;
  if (--previous.day < 1) {
    if (--previous.month < 1) {
      previous.month = 12;
      previous.year = PreviousYear(previous.year);
    }
    // Month and year must be settled first, as they decide the length: the day before 03/01/24 is
    // 02/29/24.
    previous.day = MonthLength(previous.month, previous.year);
  }
  previous.weekday = Weekday(previous.month, previous.day, previous.year);
  return previous;
}

std::string IsoDate(const Date& date) {
  return fmt::format("{:04}-{:02}-{:02}", FullYear(date.year), date.month, date.day);
}

// With today in 2025, birth year 45 is first read as 2045, which is still to come, and so becomes
// 1945.
int BirthYear(const Date& birth, const FullDate& today) {
  const int year = FullYear(birth.year);
  if (FullDate{year, birth.month, birth.day} > today) return 1900 + birth.year;
  return year;
}

std::optional<Date> ParseBirthDate(std::string_view text, const FullDate& today) {
  auto birth = ParseDate(text);
  // ParseDate worked out the weekday for the 1980-2079 reading, which is a different day once the
  // birth moves back a century.
  if (birth) birth->weekday = WeekdayInYear(birth->month, birth->day, BirthYear(*birth, today));
  return birth;
}

Date SavedDate(const DayRecord& day) { return {day.saved_month, day.saved_day, day.saved_year, day.saved_weekday}; }

void SetSavedDate(DayRecord& day, const Date& date) {
  day.saved_month = date.month;
  day.saved_day = date.day;
  day.saved_year = date.year;
  day.saved_weekday = date.weekday;
}

// The weekday is computed from the date; the record's own today_weekday is not read.
Date TodayOf(const CalendarRecord& c) {
  return {c.today_month, c.today_day, c.today_year, Weekday(c.today_month, c.today_day, c.today_year)};
}

std::string TodayText(const CalendarRecord& calendar) { return FormatDate(TodayOf(calendar)); }

// The caller supplies a day number matching the date; nothing here checks that they agree.
void SetTodaysDate(CalendarRecord& c, const Date& date, int day_number) {
  c.today_month = date.month;
  c.today_day = date.day;
  c.today_year = date.year;
  c.today_weekday = date.weekday;
  c.today_day_number = day_number;
}

// Gives nullopt both for text that is no date and for a date outside the window.
std::optional<WindowDay> DayOfText(std::string_view text, const CalendarRecord& calendar) {
  const auto date = ParseDate(text);
  if (!date) return std::nullopt;
  const int day_number = DateToDayNumber(date->month, date->day, date->year, calendar);
  if (day_number == 0) return std::nullopt;
  return WindowDay{*date, day_number};
}

std::string FirstDateText(const CalendarRecord& c) { return FormatDate(c.first_month, 1, c.first_year); }

std::string LastDateText(const CalendarRecord& c) {
  int month = c.first_month + 3;
  int year = c.first_year;
  if (month >= 13) {
    month -= 12;
    year = NextYear(year);
  }
  return FormatDate(month, MonthLength(month, year), year);
}

// The period ends today and starts the day after the same day of last month: 03/15/24 gives
// 02/16/24.
ReportPeriod DefaultReportPeriod(const CalendarRecord& c) {
  ReportPeriod period;
  period.end_text = TodayText(c);
  int month = c.today_month - 1;
  int year = c.today_year;
  if (month == 0) {
    month = 12;
    year = PreviousYear(year);
  }
  int day = c.today_day + 1;
  // A day past the month's end rolls to the first of the next: 03/31/24 tries February 32 and
  // starts at 03/01/24; 01/31/24 tries December 32 and starts at 01/01/24.
  if (day > MonthLength(month, year)) {
    day = 1;
    if (++month == 13) {
      month = 1;
      year = NextYear(year);
    }
  }
  // A start before the window is moved up to its first day. Full years are compared because 99
  // comes before 0 across the century.
  if (FullYear(year) < FullYear(c.first_year) || (year == c.first_year && month < c.first_month)) {
    period.start_text = FirstDateText(c);
  } else {
    period.start_text = FormatDate(month, day, year);
  }
  return period;
}

}  // namespace glucoplan
