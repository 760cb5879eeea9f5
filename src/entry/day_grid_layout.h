// The frames of the daily entry's two screens as lines of text: the title row and rows 2 to 20
// of the day grid (per regimen and mode) and of the other screen, cells left blank.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/dates.h"

namespace glucoplan {

// Row 1: a blank and the patient name, the long date ending at column 79.
std::string TitleRow(std::string_view patient_name, const Date& date);

// Rows 2 to 20 of the day grid. Regimen 6 has the basal rate column instead of the third one;
// Simple mode shows no "F9 - Suggestions".
std::vector<std::string> DayGridLines(int regimen, std::string_view intermediate_insulin, bool advanced);

// Rows 2 to 20 of the other screen.
std::vector<std::string> OtherScreenLines(bool advanced);

}  // namespace glucoplan
