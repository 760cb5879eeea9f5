/*
 * Turns an answer to the date menu into a checked day of the calendar window, and builds the lines
 * of that menu. A key goes through DateAnswerOfKey to ChooseDate; a typed answer goes to
 * ChooseTypedDate, which hands the short answers to ChooseDate and takes the rest as a date. Dates
 * on either path pass through InWindow, so a result is valid only if DayOfText found the day. No
 * state is kept here, so the caller has to use the same ComputerDay result for the menu, the key
 * and the choice, or T could be shown and then refused.
 */
#include "entry/date_menu.h"

#include "common/text.h"

namespace glucoplan {

namespace {

// The day of a date text; invalid when the window does not hold it.
ChosenDate InWindow(std::string_view text, const CalendarRecord& calendar) {
  // The defaults already mean refused, so a text that DayOfText rejects needs no further step.
  ChosenDate chosen;
  if (const auto day = DayOfText(text, calendar)) {
    chosen.date = day->date;
    chosen.day_number = day->day_number;
    chosen.valid = true;
  }
  return chosen;
}

// Every answer is checked as a date text, so a "Today's date" that is no date (a damaged
// calendar record) is refused rather than written into a day.
ChosenDate InWindow(const Date& date, const CalendarRecord& calendar) { return InWindow(FormatDate(date), calendar); }

}  // namespace

// The window covers four months, so its last month is the first plus 3. From 10/85 that is 13,
// which becomes month 1 of 86, and the note is due from 01/07/86.
bool UpdateNoteDue(const CalendarRecord& c) {
  int last_month = c.first_month + 3;
  int last_year = c.first_year;
  if (last_month > 12) {
    last_month -= 12;
    // Years have two digits here: NextYear takes 99 to 0, where adding 1 would give 100.
    last_year = NextYear(last_year);
  }
  return c.today_month == last_month && c.today_year == last_year && c.today_day >= 7;
}

std::optional<WindowDay> ComputerDay(const FullDate& clock_date, const CalendarRecord& calendar) {
  const int year = clock_date.year % 100;
  // By its last two digits 2086 would pass as 86, but FullYear(86) is 1986, so the date is
  // dropped. Negative years are ruled out before FullYear is called, because their remainder can
  // be negative too.
  if (clock_date.year < 0 || FullYear(year) != clock_date.year) return std::nullopt;  // another century
  const std::string text = FormatDate(clock_date.month, clock_date.day, year);
  if (text == TodayText(calendar)) return std::nullopt;
  return DayOfText(text, calendar);
}

int TypedDateRow(bool computer_day_shown) { return computer_day_shown ? 13 : 12; }

std::vector<std::string> DateMenuLines(std::string_view patient_name, const HandOver& handover,
                                       const CalendarRecord& calendar, bool autoreturn,
                                       const std::optional<WindowDay>& computer_day) {
  const Date today = TodayOf(calendar);
  const std::string today_text = TodayText(calendar);
  // The next and past day are shown without a window check. On 01/01/86 in a window from 1/86 the
  // past day reads 12/31/85, and it is ChooseDate that refuses it.
  std::vector<std::string> lines = {
      "Daily entry of insulin and glucose values for " + std::string(patient_name),
      "Valid dates are " + handover.first_date_text + " to " + handover.last_date_text,
      "",
      "Press:  Return for same day  (" + today_text + ")",
      "        +      for next day  (" + FormatDate(NextDay(today)) + ")",
      "        -      for past day  (" + FormatDate(PreviousDay(today)) + ")",
  };
  if (computer_day)
    lines.push_back("        T      for the computer's date ( " + FormatDate(computer_day->date) + " )");
  if (autoreturn) lines.push_back("        D      for other dates");
  lines.push_back("        0      for Main Menu [ note: will save " + today_text + " as `Today's date' ]");
  if (UpdateNoteDue(calendar)) {
    lines.push_back("");
    lines.push_back("Note:  run all reports and then UPDATE (under OTHER OPTIONS)");
    lines.push_back("       before the end of the month");
    lines.push_back("");
  }
  return lines;
}

DateAnswer DateAnswerOfKey(const Key& key, bool computer_day_shown) {
  if (key.IsReturn() || key.Is(' ')) return DateAnswer::kToday;
  if (computer_day_shown && (key.Is('T') || key.Is('t'))) return DateAnswer::kComputerDate;
  if (key.Is('+')) return DateAnswer::kNextDay;
  if (key.Is('-')) return DateAnswer::kPastDay;
  if (key.Is('0')) return DateAnswer::kMainMenu;
  if (key.Is('D') || key.Is('d')) return DateAnswer::kTypeDate;
  return DateAnswer::kRefused;
}

char EchoOfKey(const Key& key) {
  // Only d and t are raised to upper case; other characters are echoed as typed, even those
  // DateAnswerOfKey refuses.
  if (key.IsChar()) return key.ch == 'd' ? 'D' : key.ch == 't' ? 'T' : key.ch;
  return ' ';
}

ChosenDate ChooseDate(DateAnswer answer, const CalendarRecord& calendar, const std::optional<WindowDay>& computer_day) {
  const Date today = TodayOf(calendar);
  switch (answer) {
    case DateAnswer::kMainMenu: {
      ChosenDate chosen;
      // The valid flag stays false here, so a caller has to look at main_menu before it takes the
      // result as a refusal.
      chosen.main_menu = true;
      return chosen;
    }
    case DateAnswer::kToday: return InWindow(today, calendar);
    case DateAnswer::kNextDay: return InWindow(NextDay(today), calendar);
    case DateAnswer::kPastDay: return InWindow(PreviousDay(today), calendar);
    case DateAnswer::kComputerDate: return computer_day ? InWindow(computer_day->date, calendar) : ChosenDate{};
    // kTypeDate and kRefused name no day, so both flags stay false.
    default: return {};
  }
}

ChosenDate ChooseTypedDate(std::string_view typed, const CalendarRecord& calendar,
                           const std::optional<WindowDay>& computer_day) {
  // The one-letter answers are taken with blanks around them; a date text goes to ParseDate as typed.
  const std::string_view answer = Trim(typed);
  // The computer's day can be left out of these calls, since ChooseDate reads it only for
  // kComputerDate.
  if (answer.empty()) return ChooseDate(DateAnswer::kToday, calendar);
  if (answer == "0") return ChooseDate(DateAnswer::kMainMenu, calendar);
  if (answer == "+") return ChooseDate(DateAnswer::kNextDay, calendar);
  if (answer == "-") return ChooseDate(DateAnswer::kPastDay, calendar);
  if (computer_day && (answer == "T" || answer == "t"))
    return ChooseDate(DateAnswer::kComputerDate, calendar, computer_day);
  return InWindow(typed, calendar);
}

}  // namespace glucoplan
