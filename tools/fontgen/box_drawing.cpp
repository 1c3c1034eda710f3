#include "box_drawing.h"

#include <array>

namespace fontgen {

namespace {

enum class Line : std::uint8_t { None, Single, Double };

// Which arms leave the centre of the cell, and in which style. Up and down
// always share a style, as do left and right.
struct BoxGlyph {
    std::uint8_t code;
    Line up, down, left, right;
};

constexpr Line N = Line::None;
constexpr Line S = Line::Single;
constexpr Line D = Line::Double;

constexpr BoxGlyph BoxGlyphs[] = {
    {0xB3, S, S, N, N},  // │
    {0xB4, S, S, S, N},  // ┤
    {0xB5, S, S, D, N},  // ╡
    {0xB6, D, D, S, N},  // ╢
    {0xB7, N, D, S, N},  // ╖
    {0xB8, N, S, D, N},  // ╕
    {0xB9, D, D, D, N},  // ╣
    {0xBA, D, D, N, N},  // ║
    {0xBB, N, D, D, N},  // ╗
    {0xBC, D, N, D, N},  // ╝
    {0xBD, D, N, S, N},  // ╜
    {0xBE, S, N, D, N},  // ╛
    {0xBF, N, S, S, N},  // ┐
    {0xC0, S, N, N, S},  // └
    {0xC1, S, N, S, S},  // ┴
    {0xC2, N, S, S, S},  // ┬
    {0xC3, S, S, N, S},  // ├
    {0xC4, N, N, S, S},  // ─
    {0xC5, S, S, S, S},  // ┼
    {0xC6, S, S, N, D},  // ╞
    {0xC7, D, D, N, S},  // ╟
    {0xC8, D, N, N, D},  // ╚
    {0xC9, N, D, N, D},  // ╔
    {0xCA, D, N, D, D},  // ╩
    {0xCB, N, D, D, D},  // ╦
    {0xCC, D, D, N, D},  // ╠
    {0xCD, N, N, D, D},  // ═
    {0xCE, D, D, D, D},  // ╬
    {0xCF, S, N, D, D},  // ╧
    {0xD0, D, N, S, S},  // ╨
    {0xD1, N, S, D, D},  // ╤
    {0xD2, N, D, S, S},  // ╥
    {0xD3, D, N, N, S},  // ╙
    {0xD4, S, N, N, D},  // ╘
    {0xD5, N, S, N, D},  // ╒
    {0xD6, N, D, N, S},  // ╓
    {0xD7, D, D, S, S},  // ╫
    {0xD8, S, S, D, D},  // ╪
    {0xD9, S, N, S, N},  // ┘
    {0xDA, N, S, N, S},  // ┌
};

constexpr std::uint8_t FirstBoxCode = 0xB3;
constexpr std::uint8_t LastBoxCode = 0xDA;

constexpr bool codesRunInOrder() {
    int expected = FirstBoxCode;
    for (const BoxGlyph& glyph : BoxGlyphs) {
        if (glyph.code != expected++) {
            return false;
        }
    }
    return expected == LastBoxCode + 1;
}
static_assert(codesRunInOrder(), "one entry per box-drawing code, in code order");

// Columns of the vertical lines: a single line is two pixels wide at 3 and 4;
// a double line is two such lines at 2-3 and 5-6 with column 4 between them.
constexpr int SingleLeftCol = 3;
constexpr int SingleRightCol = 4;
constexpr int LeftLineFirstCol = 2;
constexpr int LeftLineLastCol = 3;
constexpr int RightLineFirstCol = 5;
constexpr int RightLineLastCol = 6;
constexpr int GapCol = 4;

Line styleOf(Line a, Line b) {
    return a != Line::None ? a : b;
}

// A double arm is drawn as one thick bar reaching across the centre to the
// far side of the crossing lines, then split by clearing the gap between its
// two lines from the cell's edge to the centre. Where two double arms meet,
// each one's gap cuts the other's bar, which leaves the inner and outer
// corners of the double lines without any special case.
void drawDoubleArms(GlyphCanvas& canvas, const BoxGlyph& g, int lineRow) {
    const int last = canvas.heightPx() - 1;
    const Line across = styleOf(g.left, g.right);
    const Line along = styleOf(g.up, g.down);
    const int top = lineRow - 1;
    const int bottom = lineRow + 1;
    const bool doubleAcross = across == Line::Double;
    const bool doubleAlong = along == Line::Double;
    if (g.up == Line::Double) {
        canvas.fill(LeftLineFirstCol, 0, RightLineLastCol, doubleAcross ? bottom : lineRow);
    }
    if (g.down == Line::Double) {
        canvas.fill(LeftLineFirstCol, doubleAcross ? top : lineRow, RightLineLastCol, last);
    }
    if (g.left == Line::Double) {
        canvas.fill(0, top, doubleAlong ? RightLineLastCol : SingleRightCol, bottom);
    }
    if (g.right == Line::Double) {
        canvas.fill(doubleAlong ? LeftLineFirstCol : SingleLeftCol, top, 7, bottom);
    }

    if (g.up == Line::Double) {
        canvas.erase(GapCol, 0, GapCol, lineRow);
    }
    if (g.down == Line::Double) {
        canvas.erase(GapCol, lineRow, GapCol, last);
    }
    if (g.left == Line::Double) {
        canvas.erase(0, lineRow, GapCol, lineRow);
    }
    if (g.right == Line::Double) {
        canvas.erase(GapCol, lineRow, 7, lineRow);
    }
}

// Where a single arm stops. It runs straight through when the opposite arm is
// there too; against a double line that runs on past it, it stops at the
// nearer of the two lines (╢, ╧); at a double corner it reaches the farther
// one, so that both lines of the corner are closed (╖, ╕).
struct Reach {
    int nearEnd;  // stop at the nearer double line
    int farEnd;   // stop at the farther double line
    int singleEnd;
};

int singleArmEnd(Line crossing, bool crossingRunsOn, const Reach& reach) {
    if (crossing == Line::Double) {
        return crossingRunsOn ? reach.nearEnd : reach.farEnd;
    }
    return reach.singleEnd;
}

void drawSingleArms(GlyphCanvas& canvas, const BoxGlyph& g, int lineRow) {
    const int last = canvas.heightPx() - 1;
    const Line across = styleOf(g.left, g.right);
    const Line along = styleOf(g.up, g.down);
    const bool acrossRunsOn = g.left != Line::None && g.right != Line::None;
    const bool alongRunsOn = g.up != Line::None && g.down != Line::None;
    const int top = lineRow - 1;
    const int bottom = lineRow + 1;

    if (g.up == Line::Single) {
        const int end = g.down != Line::None
                            ? last
                            : singleArmEnd(across, acrossRunsOn, {top, bottom, lineRow});
        canvas.fill(SingleLeftCol, 0, SingleRightCol, end);
    }
    if (g.down == Line::Single) {
        const int start =
            g.up != Line::None ? 0 : singleArmEnd(across, acrossRunsOn, {bottom, top, lineRow});
        canvas.fill(SingleLeftCol, start, SingleRightCol, last);
    }
    if (g.left == Line::Single) {
        const int end = g.right != Line::None
                            ? 7
                            : singleArmEnd(along, alongRunsOn,
                                           {LeftLineLastCol, RightLineLastCol, SingleRightCol});
        canvas.fill(0, lineRow, end, lineRow);
    }
    if (g.right == Line::Single) {
        const int start = g.left != Line::None
                              ? 0
                              : singleArmEnd(along, alongRunsOn,
                                             {RightLineFirstCol, LeftLineFirstCol, SingleLeftCol});
        canvas.fill(start, lineRow, 7, lineRow);
    }
}

}  // namespace

std::optional<GlyphRows> drawBoxGlyph(std::uint8_t code, int heightPx, int lineRowPx) {
    if (code < FirstBoxCode || code > LastBoxCode) {
        return std::nullopt;
    }
    const BoxGlyph& glyph = BoxGlyphs[code - FirstBoxCode];
    GlyphCanvas canvas(heightPx);
    // Single arms go last: where one crosses a double line's gap (╪, ╫) it
    // must stay whole.
    drawDoubleArms(canvas, glyph, lineRowPx);
    drawSingleArms(canvas, glyph, lineRowPx);
    return canvas.rows();
}

}  // namespace fontgen
