// The daily entry's date menu without the dialogue: its lines, the UPDATE note of the window's
// last month, what a key or a typed answer chooses, and the check of the chosen date.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/dates.h"
#include "common/records.h"
#include "common/keys.h"

namespace glucoplan {

// The note is due from the 7th of the window's last month on.
bool UpdateNoteDue(const CalendarRecord& calendar);

// Every line of the menu, from the title to the UPDATE note (when due).
std::vector<std::string> DateMenuLines(std::string_view patient_name, const HandOver& handover,
                                       const CalendarRecord& calendar, bool autoreturn);

enum class DateAnswer { kRefused, kToday, kNextDay, kPastDay, kMainMenu, kTypeDate };
// A key of the one-key menu (autoreturn): blank or Return, "+", "-", "0", "D"/"d".
DateAnswer DateAnswerOfKey(const Key& key);
// The character shown for that key (Return shows as a blank).
char EchoOfKey(const Key& key);

struct ChosenDate {
  bool main_menu = false;  // "0": back to the Main Menu, nothing saved
  bool valid = false;      // a date inside the window
  Date date;
  int day_number = 0;
};
// A menu answer (kToday, kNextDay, kPastDay, kMainMenu) as a date.
ChosenDate ChooseDate(DateAnswer answer, const CalendarRecord& calendar);
// A typed answer: "0", "+", "-", empty or blank, or a date text.
ChosenDate ChooseTypedDate(std::string_view typed, const CalendarRecord& calendar);

}  // namespace glucoplan
