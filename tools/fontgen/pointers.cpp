#include "pointers.h"

#include <cstdint>

namespace fontgen {

namespace {

// A sideways triangle: its widest row, lengthPx long, at centreRow, narrowing
// evenly to one pixel halfHeight rows above and below.
struct SidewaysShape {
    int centreRow;
    int halfHeight;
    int lengthPx;
};

// An upright triangle: one pixel wide at topRow, widening by two pixels every
// rowsPerStep rows to a base seven pixels wide in columns 0 to 6.
struct UprightShape {
    int topRow;
    int rowsPerStep;
};

struct PointerShapes {
    SidewaysShape sideways;
    UprightShape upright;
};

// Cell pixels are taller than they are wide in the 14-row cells, so there the
// upright triangles climb two rows per step to keep their slope close to the
// sideways ones.
constexpr PointerShapes Pointer8x14 = {{6, 5, 6}, {3, 2}};
constexpr PointerShapes Pointer8x8 = {{3, 3, 7}, {2, 1}};

enum class Pointing : std::uint8_t { Right, Left, Up, Down };

void drawSideways(GlyphCanvas& canvas, const SidewaysShape& s, Pointing way) {
    for (int d = 0; d <= s.halfHeight; ++d) {
        const int width = 1 + (s.lengthPx - 1) * (s.halfHeight - d) / s.halfHeight;
        for (const int row : {s.centreRow - d, s.centreRow + d}) {
            if (way == Pointing::Right) {
                canvas.fill(0, row, width - 1, row);
            } else {
                canvas.fill(s.lengthPx - width, row, s.lengthPx - 1, row);
            }
        }
    }
}

void drawUpright(GlyphCanvas& canvas, const UprightShape& s, Pointing way) {
    constexpr int CentreCol = 3;
    const int rows = 3 * s.rowsPerStep + 1;
    for (int i = 0; i < rows; ++i) {
        const int half = (i + s.rowsPerStep - 1) / s.rowsPerStep;
        const int row = way == Pointing::Up ? s.topRow + i : s.topRow + rows - 1 - i;
        canvas.fill(CentreCol - half, row, CentreCol + half, row);
    }
}

}  // namespace

std::optional<GlyphRows> drawPointer(std::uint8_t code, int heightPx) {
    const PointerShapes& shapes = heightPx == 14 ? Pointer8x14 : Pointer8x8;
    GlyphCanvas canvas(heightPx);
    switch (code) {
        case 0x10:
            drawSideways(canvas, shapes.sideways, Pointing::Right);
            break;
        case 0x11:
            drawSideways(canvas, shapes.sideways, Pointing::Left);
            break;
        case 0x1E:
            drawUpright(canvas, shapes.upright, Pointing::Up);
            break;
        case 0x1F:
            drawUpright(canvas, shapes.upright, Pointing::Down);
            break;
        default:
            return std::nullopt;
    }
    return canvas.rows();
}

}  // namespace fontgen
