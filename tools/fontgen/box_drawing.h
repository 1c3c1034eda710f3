#pragma once

#include <cstdint>
#include <optional>

#include "glyph_canvas.h"

namespace fontgen {

// The box-drawing glyphs, codes 0xB3 to 0xDA: single, double and mixed lines.
// All forty are drawn here, not taken from the font, so that single and
// double lines sit at the same rows and columns in every one of them and
// frames built from them join without a step. lineRowPx is the row of a
// single horizontal line; a double one takes the rows either side of it.
// Gives nothing for a code that is not a box-drawing character.
std::optional<GlyphRows> drawBoxGlyph(std::uint8_t code, int heightPx, int lineRowPx);

}  // namespace fontgen
