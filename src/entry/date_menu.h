// The daily entry's date menu without the dialogue: its lines, the UPDATE note of the window's
// last month, what a key or a typed answer chooses, and the check of the chosen date.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/dates.h"
#include "common/keys.h"
#include "common/records.h"

namespace glucoplan {

// The note is due from the 7th of the window's last month on.
bool UpdateNoteDue(const CalendarRecord& calendar);

// The computer clock's date as a day of the window, offered as "T" when the window holds it and
// it is not "Today's date"; nullopt otherwise.
std::optional<WindowDay> ComputerDay(const FullDate& clock_date, const CalendarRecord& calendar);

// Every line of the menu, from the title to the UPDATE note (when due); the "T" line when
// computer_day is given.
std::vector<std::string> DateMenuLines(std::string_view patient_name, const HandOver& handover,
                                       const CalendarRecord& calendar, bool autoreturn,
                                       const std::optional<WindowDay>& computer_day = std::nullopt);
// The row of the typed date's answer line ("  MM/DD/YY" is shown on the row below it): one row
// lower when the "T" line makes the menu one line longer.
int TypedDateRow(bool computer_day_shown);

enum class DateAnswer { kRefused, kToday, kNextDay, kPastDay, kMainMenu, kTypeDate, kComputerDate };
// A key of the one-key menu (autoreturn): blank or Return, "+", "-", "0", "D"/"d", and "T"/"t"
// when the computer's date is offered.
DateAnswer DateAnswerOfKey(const Key& key, bool computer_day_shown = false);
// The character shown for that key (Return shows as a blank).
char EchoOfKey(const Key& key);

struct ChosenDate {
  bool main_menu = false;  // "0": back to the Main Menu, nothing saved
  bool valid = false;      // a date inside the window
  Date date;
  int day_number = 0;
};
// A menu answer (kToday, kNextDay, kPastDay, kMainMenu, kComputerDate) as a date.
ChosenDate ChooseDate(DateAnswer answer, const CalendarRecord& calendar,
                      const std::optional<WindowDay>& computer_day = std::nullopt);
// A typed answer: "0", "+", "-", "T" (when the computer's date is offered), empty or blank, or a
// date text.
ChosenDate ChooseTypedDate(std::string_view typed, const CalendarRecord& calendar,
                           const std::optional<WindowDay>& computer_day = std::nullopt);

}  // namespace glucoplan
