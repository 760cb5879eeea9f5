// Print Screen as the suite serves it. With the screen dump installed and a graphics screen
// shown, the dump runs and its bytes become one job of printer codes, with a picture of its
// paper; on a text screen, or without the dump, the routine that was there before prints the
// screen's 25 rows as text (a graphics screen has no text for it). A printer that did not
// answer is told on the screen's last row.
#pragma once

#include <cstdint>
#include <string_view>

#include "console/console.h"
#include "console/printer.h"
#include "screendump/screen_dump.h"

namespace glucoplan {

inline constexpr std::string_view kScreenDumpJobName = "ZGRDUMP";
inline constexpr std::string_view kPrinterDidNotAnswer = "The printer did not answer.";

// The keyboard's Shift bits for a Print Screen key.
std::uint8_t ShiftFlags(KeyCode key);

// dump: the screen dump's state, or nullptr when it is not installed.
void ServePrintScreen(Console& console, Printer& printer, ScreenDumpState* dump, KeyCode key);
// Makes ServePrintScreen the console's Print Screen handler; printer and dump must outlive it.
void SetPrintScreenRoutine(Console& console, Printer& printer, ScreenDumpState* dump);

}  // namespace glucoplan
