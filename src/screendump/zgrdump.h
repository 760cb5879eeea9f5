// ZGRDUMP, the screen dump's installation: the data folder's settings record that Print Screen
// on a graphics screen prints it as a bit image, and the banner says which key gives which
// picture. A command of the command line (suite/verbs.def), run once before the suite.
#pragma once

#include <array>
#include <string_view>

#include "common/result.h"
#include "common/settings.h"

namespace glucoplan {

inline constexpr std::array<std::string_view, 4> kZGrDumpBanner = {
    "Epson MX-80 GRAFTRAX Screen Printer.",
    "    Left Sh. PrtSc. = LARGE GRAPHICS",
    "   Right Sh. PrtSc. = small graphics",
    "Text Screen Uses Regular ROM Routine",
};

bool ScreenDumpInstalled(const Settings& settings);
// Records screen_dump = on (the file is left alone when it says so already); a problem when
// the settings could not be saved.
Status InstallScreenDump(Settings& settings);

}  // namespace glucoplan
