#pragma once

#include <cstdint>
#include <vector>

namespace fontgen {

// One glyph's rows as they go into the tables: a byte per pixel row, bit 7
// the leftmost of the eight pixels.
using GlyphRows = std::vector<std::uint8_t>;

// An eight-pixel-wide cell to draw a glyph in by rectangles. Rectangles are
// given by inclusive corners and clipped to the cell, so a caller can name
// "from the edge to the centre" without minding the last pixel.
class GlyphCanvas {
  public:
    explicit GlyphCanvas(int heightPx) : rows_(static_cast<std::size_t>(heightPx), 0) {}

    int heightPx() const { return static_cast<int>(rows_.size()); }

    void fill(int x0, int y0, int x1, int y1) { paint(x0, y0, x1, y1, true); }
    void erase(int x0, int y0, int x1, int y1) { paint(x0, y0, x1, y1, false); }

    const GlyphRows& rows() const { return rows_; }

  private:
    void paint(int x0, int y0, int x1, int y1, bool on) {
        for (int y = y0 < 0 ? 0 : y0; y <= y1 && y < heightPx(); ++y) {
            for (int x = x0 < 0 ? 0 : x0; x <= x1 && x < 8; ++x) {
                const auto bit = static_cast<std::uint8_t>(0x80u >> x);
                auto& row = rows_[static_cast<std::size_t>(y)];
                row = static_cast<std::uint8_t>(on ? row | bit : row & ~bit);
            }
        }
    }

    GlyphRows rows_;
};

}  // namespace fontgen
