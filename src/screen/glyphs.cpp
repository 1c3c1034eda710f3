#include "screen/glyphs.h"

#include "screen/glyph_code_page.h"
#include "screen/glyph_tables.h"

namespace medref {

namespace {

// Characters that terminals and keyboards commonly send for a glyph that code
// page 437 also stands for, under a second Unicode name (the German sharp s
// doubles as beta, the micro sign as mu). They only widen what a typed key
// can match; unicodeOf keeps giving the one standard character.
struct Alias {
    char32_t ch;
    int code;
};
constexpr Alias Aliases[] = {
    {U'β', 0xE1},       // Greek small beta, drawn as ß
    {U'\u2211', 0xE4},  // n-ary summation sign ∑
    {U'μ', 0xE6},       // Greek small mu, drawn as µ
    {U'\u2126', 0xEA},  // ohm sign Ω
    {U'ϕ', 0xED},       // Greek phi symbol
    {U'∅', 0xED},       // empty set
    {U'∈', 0xEE},       // element of
};

}  // namespace

std::span<const std::uint8_t, 14> glyph8x14(std::uint8_t code) {
    return glyph_tables::Glyphs8x14[code];
}

std::span<const std::uint8_t, 8> glyph8x8(std::uint8_t code) {
    return glyph_tables::Glyphs8x8[code];
}

char32_t unicodeOf(std::uint8_t code) {
    return CodePage437Unicode[code];
}

int codePage437Of(char32_t ch) {
    // ASCII keeps its own codes, control characters included, so a typed
    // Enter or Backspace is never mistaken for one of the pictures.
    if (ch < 0x80) {
        return static_cast<int>(ch);
    }
    for (int code = 1; code < 256; ++code) {
        if (CodePage437Unicode[code] == ch) {
            return code;
        }
    }
    for (const Alias& alias : Aliases) {
        if (alias.ch == ch) {
            return alias.code;
        }
    }
    return -1;
}

}  // namespace medref
