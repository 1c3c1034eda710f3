#include "drawn_glyphs.h"

#include <array>
#include <string_view>

#include "box_drawing.h"
#include "pointers.h"

namespace fontgen {

namespace {

// A bitmap drawn by hand, one string per pixel row, '#' for a lit pixel.
template <std::size_t HeightPx>
struct HandGlyph {
    std::uint8_t code;
    std::array<std::string_view, HeightPx> rows;
};

// The 14-row font has no glyph at all for ₧ ⌐ ∞ ∩ ≡ ⁿ, and a blank one for ¶.
// These follow its style: two-pixel upright strokes, one-pixel bars.
// clang-format off
constexpr HandGlyph<14> Hand8x14[] = {
    {0x14,  // ¶
     {"........",
      "........",
      ".#######",
      "##.##.##",
      "##.##.##",
      "##.##.##",
      ".####.##",
      "...##.##",
      "...##.##",
      "...##.##",
      "...##.##",
      "...##.##",
      "........",
      "........"}},
    {0x9E,  // ₧
     {"........",
      "........",
      "#####...",
      "##..##..",
      "##..##..",
      "#####...",
      "##...##.",
      "##..####",
      "##...##.",
      "##...##.",
      "##...##.",
      "##....##",
      "........",
      "........"}},
    {0xA9,  // ⌐
     {"........",
      "........",
      "........",
      "........",
      "........",
      "........",
      "........",
      "#######.",
      "##......",
      "##......",
      "##......",
      "........",
      "........",
      "........"}},
    {0xEC,  // ∞
     {"........",
      "........",
      "........",
      "........",
      "........",
      "........",
      ".##..##.",
      "##.##.##",
      "##.##.##",
      "##.##.##",
      ".##..##.",
      "........",
      "........",
      "........"}},
    {0xEF,  // ∩
     {"........",
      "........",
      "........",
      "........",
      ".#####..",
      "##...##.",
      "##...##.",
      "##...##.",
      "##...##.",
      "##...##.",
      "##...##.",
      "##...##.",
      "........",
      "........"}},
    {0xF0,  // ≡
     {"........",
      "........",
      "........",
      "........",
      "#######.",
      "........",
      "........",
      "#######.",
      "........",
      "........",
      "#######.",
      "........",
      "........",
      "........"}},
    {0xFC,  // ⁿ
     {"........",
      "##.###..",
      ".##..##.",
      ".##..##.",
      ".##..##.",
      ".##..##.",
      "........",
      "........",
      "........",
      "........",
      "........",
      "........",
      "........",
      "........"}},
};
// clang-format on

// The 8-row font has no glyph for ₧ ⌐ ∞ ∩ ≡, and its Unicode table sends
// most of the Greek letters and ε to glyphs of other characters (α shows as
// ß, Γ as ├, Ω as ┘, φ as ÷, and so on), so those are drawn here as well.
// clang-format off
constexpr HandGlyph<8> Hand8x8[] = {
    {0x9E,  // ₧
     {"####....",
      "##.##...",
      "####..#.",
      "##...###",
      "##....#.",
      "##....#.",
      "##.....#",
      "........"}},
    {0xA9,  // ⌐
     {"........",
      "........",
      "........",
      "#######.",
      "##......",
      "##......",
      "........",
      "........"}},
    {0xE0,  // α
     {"........",
      "........",
      ".###.##.",
      "##.###..",
      "##..#...",
      "##.###..",
      ".###.##.",
      "........"}},
    {0xE2,  // Γ
     {"#######.",
      ".##...#.",
      ".##.....",
      ".##.....",
      ".##.....",
      ".##.....",
      "####....",
      "........"}},
    {0xE3,  // π
     {"........",
      "........",
      "#######.",
      ".##.##..",
      ".##.##..",
      ".##.##..",
      ".##.##..",
      "........"}},
    {0xE4,  // Σ
     {"#######.",
      "##...##.",
      ".##.....",
      "..##....",
      ".##.....",
      "##...##.",
      "#######.",
      "........"}},
    {0xE5,  // σ
     {"........",
      "........",
      ".#######",
      "##.##...",
      "##.##...",
      "##.##...",
      ".###....",
      "........"}},
    {0xE7,  // τ
     {"........",
      "........",
      ".######.",
      "##.##...",
      "...##...",
      "...##...",
      "....##..",
      "........"}},
    {0xE8,  // Φ
     {"..####..",
      "...##...",
      ".######.",
      "##.##.##",
      ".######.",
      "...##...",
      "..####..",
      "........"}},
    {0xE9,  // Θ
     {"..###...",
      ".##.##..",
      "##...##.",
      "#######.",
      "##...##.",
      ".##.##..",
      "..###...",
      "........"}},
    {0xEA,  // Ω
     {".#####..",
      "##...##.",
      "##...##.",
      "##...##.",
      ".##.##..",
      ".##.##..",
      "###.###.",
      "........"}},
    {0xEB,  // δ
     {"..####..",
      ".##.....",
      "..##....",
      ".#####..",
      "##..##..",
      "##..##..",
      ".####...",
      "........"}},
    {0xEC,  // ∞
     {"........",
      "........",
      ".##..##.",
      "##.##.##",
      "##.##.##",
      ".##..##.",
      "........",
      "........"}},
    {0xED,  // φ
     {"........",
      "...##...",
      ".######.",
      "##.##.##",
      "##.##.##",
      ".######.",
      "...##...",
      "...##..."}},
    {0xEE,  // ε
     {"........",
      "........",
      ".#####..",
      "##......",
      ".####...",
      "##......",
      ".#####..",
      "........"}},
    {0xEF,  // ∩
     {"........",
      ".#####..",
      "##...##.",
      "##...##.",
      "##...##.",
      "##...##.",
      "##...##.",
      "........"}},
    {0xF0,  // ≡
     {"........",
      "#######.",
      "........",
      "#######.",
      "........",
      "#######.",
      "........",
      "........"}},
};
// clang-format on

template <std::size_t HeightPx, std::size_t Count>
constexpr bool wellFormed(const HandGlyph<HeightPx> (&glyphs)[Count]) {
    for (const auto& glyph : glyphs) {
        for (std::string_view row : glyph.rows) {
            if (row.size() != 8 || row.find_first_not_of("#.") != std::string_view::npos) {
                return false;
            }
        }
    }
    return true;
}
static_assert(wellFormed(Hand8x14), "every row is eight pixels of '#' and '.'");
static_assert(wellFormed(Hand8x8), "every row is eight pixels of '#' and '.'");

template <std::size_t HeightPx, std::size_t Count>
std::optional<GlyphRows> handGlyph(const HandGlyph<HeightPx> (&glyphs)[Count], std::uint8_t code) {
    for (const auto& glyph : glyphs) {
        if (glyph.code != code) {
            continue;
        }
        GlyphRows rows;
        for (std::string_view row : glyph.rows) {
            std::uint8_t bits = 0;
            for (char pixel : row) {
                bits = static_cast<std::uint8_t>((bits << 1) | (pixel == '#' ? 1 : 0));
            }
            rows.push_back(bits);
        }
        return rows;
    }
    return std::nullopt;
}

// The row of a single horizontal box line: the row the fonts' own line glyphs
// use, so the drawn lines sit where a reader of these fonts expects them.
int boxLineRow(int heightPx) {
    return heightPx == 14 ? 7 : 4;
}

}  // namespace

std::optional<GlyphRows> drawnGlyph(std::uint8_t code, int heightPx) {
    if (auto box = drawBoxGlyph(code, heightPx, boxLineRow(heightPx))) {
        return box;
    }
    if (auto pointer = drawPointer(code, heightPx)) {
        return pointer;
    }
    return heightPx == 14 ? handGlyph(Hand8x14, code) : handGlyph(Hand8x8, code);
}

}  // namespace fontgen
