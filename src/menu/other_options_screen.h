// The Other Options menu without its dialogue: the screen's lines (the update line names the
// window's last month) and what a typed option means.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace glucoplan {

// " 2. Update ( run after April 6, 86 )" from last_date_text "04/30/86". A text too short or
// not numeric gives an empty month name and the year 0.
std::string UpdateOptionLine(std::string_view last_date_text);

// Every line of the Other Options screen, from the version line to the "Enter option" prompt;
// the answer is read on the row after the last line (row 14).
std::vector<std::string> OtherOptionsLines(std::string_view patient_name, std::string_view last_date_text);

enum class OtherOption { kRefused, kMainMenu, kProfile, kUpdate, kRoster, kPrescription };
// The typed option: empty or 0 the Main Menu, 1..4 the options, anything else refused.
OtherOption ChooseOtherOption(std::string_view answer);

}  // namespace glucoplan
