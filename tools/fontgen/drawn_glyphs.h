#pragma once

#include <cstdint>
#include <optional>

#include "glyph_canvas.h"

namespace fontgen {

// The glyphs this system draws itself instead of taking them from the console
// font, for cells 14 or 8 pixels tall: the box-drawing characters and the
// four pointing triangles, drawn by code, and small hand-made bitmaps for the
// characters the fonts have no glyph for or show as some other character.
// Gives nothing for a code the font's glyph serves.
std::optional<GlyphRows> drawnGlyph(std::uint8_t code, int heightPx);

}  // namespace fontgen
