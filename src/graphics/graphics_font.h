// The 8 x 8 font of the graphics screen, drawn for this project: characters 32-126 and the few
// PC characters the graphics texts use (light shade, full block, small square, single box lines).
#pragma once

#include <array>
#include <cstdint>

namespace glucoplan {

// One glyph: point rows from the top, the leftmost point in bit 7.
using Glyph = std::array<std::uint8_t, 8>;

bool HasGlyph(char32_t ch);
// The glyph of a character; a character without one is drawn as "?".
const Glyph& GlyphFor(char32_t ch);

}  // namespace glucoplan
