#pragma once

#include <array>
#include <cstdint>

namespace medref::glyph_tables {

// The finished glyph bitmaps of all 256 codes, one byte per pixel row with
// bit 7 the leftmost pixel. They are defined in a source the font generator
// writes into the build tree, so no font file is read when the program runs.
extern const std::array<std::array<std::uint8_t, 14>, 256> Glyphs8x14;
extern const std::array<std::array<std::uint8_t, 8>, 256> Glyphs8x8;

}  // namespace medref::glyph_tables
