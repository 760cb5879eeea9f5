/*
 * Composes the Other Options screen and maps a typed answer to one of its options, with no console
 * access. The update line is cut out of the window's last date by fixed positions, so it relies on
 * the MM/DD/YY layout.
 */
#include "menu/other_options_screen.h"

#include <algorithm>

#include "common/dates.h"
#include "common/numbers.h"
#include "common/text.h"
#include "menu/main_menu.h"

namespace glucoplan {

namespace {

// The whole number of a part of a date text; 0 when it is not one.
int DatePart(std::string_view text, std::size_t from, std::size_t length) {
  // The length is tested before substr, which throws when its start lies past the end of the text.
  if (text.size() < from + length) return 0;
  const auto value = ParseNumberAnswer(text.substr(from, length));
  return value && IsWholeNumber(*value) ? static_cast<int>(*value) : 0;
}

}  // namespace

std::string UpdateOptionLine(std::string_view last_date_text) {
  const int month = DatePart(last_date_text, 0, 2);
  // In "04/30/86" the month stands at positions 0 and 1 and the year at 6 and 7.
  const int year = DatePart(last_date_text, 6, 2);
  // The years 2000-2009 keep their two digits ("05"), which a plain number would cut to "5".
  std::string year_text = NumberText(year);
  // For "04/30/05" the year is 5 and NumberText gives " 5"; substr(1) drops the blank, and " 0" in
  // front makes " 05". The size test keeps index 6 within the text, so an empty date skips this
  // step and shows " 0".
  if (last_date_text.size() >= 8 && last_date_text[6] == '0' && year < 10) year_text = " 0" + year_text.substr(1);
  return " 2. Update ( run after " + std::string(MonthName(month)) + " 6," + year_text + ")";
}

std::vector<std::string> OtherOptionsLines(std::string_view patient_name, std::string_view last_date_text) {
  return {
      std::string(kVersionLine),
      "OTHER OPTIONS for " + std::string(patient_name),
      "",
      " 1. Change personal data / glucoses usually checked",
      UpdateOptionLine(last_date_text),
      "",
      "",
      " PHYSICIANS ONLY",
      "",
      " 3. Add, delete or list Patients",
      " 4. Change Computerized Prescription",
      "",
      "Enter option ( 1 - 4  or  RETURN for MAIN MENU )",
  };
}

OtherOption ChooseOtherOption(std::string_view answer) {
  // An empty answer counts as 0 and so leads to the Main Menu.
  const auto option = WholeNumberAnswer(answer, 0, 4);
  if (!option) return OtherOption::kRefused;
  switch (*option) {
    case 0: return OtherOption::kMainMenu;
    case 1: return OtherOption::kProfile;
    case 2: return OtherOption::kUpdate;
    case 3: return OtherOption::kRoster;
    case 4: return OtherOption::kPrescription;
    default: return OtherOption::kRefused;
  }
}

}  // namespace glucoplan
