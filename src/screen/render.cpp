#include "screen/render.h"

#include <cstddef>

#include "screen/glyphs.h"
#include "screen/mode_facts.h"

namespace medref {

namespace {

void renderTextMode(const DisplayView& view, bool blinkVisible, Surface& out) {
    for (int row = 1; row <= view.cells.rows(); ++row) {
        for (int column = 1; column <= view.cells.columns(); ++column) {
            const Cell& cell = view.cells.at(row, column);
            const bool marked =
                view.inputMark && *view.inputMark == TextCell{.row = row, .column = column};
            std::uint8_t fg = cell.foreground;
            std::uint8_t bg = cell.background;
            if (cell.blink && !blinkVisible) {
                fg = bg;
            }
            if (marked) {
                fg = static_cast<std::uint8_t>(15 - fg);
                bg = static_cast<std::uint8_t>(15 - bg);
            }
            const auto glyph = glyph8x14(cell.code);
            for (int dy = 0; dy < 14; ++dy) {
                std::uint8_t* px =
                    out.row((row - 1) * 14 + dy) + static_cast<std::ptrdiff_t>(column - 1) * 8;
                for (int dx = 0; dx < 8; ++dx) {
                    px[dx] = (glyph[dy] & (0x80 >> dx)) != 0 ? fg : bg;
                }
            }
        }
    }
}

}  // namespace

Surface renderStandardColours(const DisplayView& view, bool blinkVisible) {
    const ModeFacts& f = factsOf(view.mode);
    Surface out(f.widthPx, f.heightPx, 0);
    if (!f.graphics) {
        renderTextMode(view, blinkVisible, out);
        return out;
    }
    for (int y = 0; y < f.heightPx && y < view.surface.heightPx(); ++y) {
        const std::uint8_t* in = view.surface.row(y);
        std::uint8_t* px = out.row(y);
        for (int x = 0; x < f.widthPx && x < view.surface.widthPx(); ++x) {
            px[x] = standardColour(view.mode, in[x]);
        }
    }
    return out;
}

}  // namespace medref
