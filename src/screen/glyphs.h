#pragma once

#include <cstdint>
#include <span>

namespace medref {

// Code page 437 glyph bitmaps, generated at build time from the system's
// console fonts (with the few glyphs those fonts lack drawn by hand).
// One byte per pixel row, bit 7 the leftmost pixel.
std::span<const std::uint8_t, 14> glyph8x14(std::uint8_t code);
std::span<const std::uint8_t, 8> glyph8x8(std::uint8_t code);

// The Unicode character that a code page 437 code stands for: the standard
// table, with the usual pictures for codes 1 to 31 and the house for 127.
// Code 0 gives U+0000.
char32_t unicodeOf(std::uint8_t code);

// The code page 437 code of a Unicode character, or -1 when it has none.
// ASCII (U+0000 to U+007F) maps to itself, so typed control keys keep their
// codes; the pictures of codes 1 to 31 and 127 map back to those codes too.
int codePage437Of(char32_t ch);

}  // namespace medref
