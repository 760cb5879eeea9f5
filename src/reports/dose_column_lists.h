// The insulin columns that the printed forms show for each regimen: the data summary lists
// them and the daily worksheet gives each a box (the others are blocked with "****").
#pragma once

#include <array>
#include <string_view>

namespace glucoplan {

// Character c is 'Y' when dose column c (1..13) is shown for the regimen (1..7). Character 11,
// the bedtime supplement, is 'Y' in every regimen; each form decides it for the day.
inline constexpr std::array<std::string_view, 8> WORKSHEET_MASK = {
    "",  // no regimen 0
    "YYYNYNYYYNYNN", "YYYNYNYYNNYYN", "YYNYYNYYNNYYN", "YYYYYNYYYNYNN",
    "YYYYYNYYNNYNN", "YYNYYNYYNNYNY", "YYYYYYYYYYYYN"};

inline constexpr bool HasWorksheetMask(int regimen) { return regimen >= 1 && regimen <= 7; }

}  // namespace glucoplan
