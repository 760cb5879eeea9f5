// The Other Options menu without its dialogue: the screen's lines (the update line names the
// window's last month), what a typed option means, and the key characters the gate compares.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/keys.h"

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

// The command that mends the password setting of the data folder, as the gate shows it: one line
// when it fits in 80 columns, else broken only inside the folder's path (each line full but the
// last, which ends with the whole " --set-password"), so that it can be copied and joined.
std::vector<std::string> SetPasswordCommandLines(std::string_view folder);

// The character a key stands for in the five password keys: the typed character, '\r' for
// Return, '\b' for Backspace, and '\x1b' for any other key (which no password holds).
char PasswordKeyChar(const Key& key);

}  // namespace glucoplan
