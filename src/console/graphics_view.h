// How a graphics screen is shown in the 80 x 25 character cells of a terminal and a transcript:
// a cell holding a printed character shows it; any other cell shows the braille character of
// its 8 x 8 points, each of the 2 x 4 braille dots set when a point of its 4 x 2 block is set.
#pragma once

#include <string>

#include "graphics/graphics_screen.h"

namespace glucoplan {

// The character of cell (row, col), 1-based; a blank for a cell with no point set.
char32_t GraphicsCellCharacter(const GraphicsScreen& screen, int row, int col);
// A row's characters as UTF-8, trailing blanks removed.
std::string GraphicsRowText(const GraphicsScreen& screen, int row);

}  // namespace glucoplan
