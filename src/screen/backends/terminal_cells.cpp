#include "screen/backends/terminal_cells.h"

#include <algorithm>
#include <array>

#include "screen/glyphs.h"
#include "screen/mode_facts.h"

namespace medref {

namespace {

constexpr int MaxCellPx = 16;

// Pixels of one cell: which are part of a line, which of an area.
struct CellPixels {
    int widthPx = 0;
    int heightPx = 0;
    std::array<std::array<std::uint8_t, MaxCellPx>, MaxCellPx> colour{};
    std::array<std::array<bool, MaxCellPx>, MaxCellPx> thin{};
    std::array<int, 256> areaCount{};
    std::array<int, 256> thinCount{};
};

// A pixel belongs to an area when it is a corner of a 2x2 square of its own
// colour; a line one pixel wide, straight, bent or diagonal, has none. The
// squares may reach into the neighbouring cells, so an area that only
// touches this cell's edge still counts as one.
bool inSquare(const Surface& s, int x, int y, std::uint8_t c) {
    for (int ay = y - 1; ay <= y; ++ay) {
        for (int ax = x - 1; ax <= x; ++ax) {
            if (s.contains(ax, ay) && s.contains(ax + 1, ay + 1) && s.at(ax, ay) == c &&
                s.at(ax + 1, ay) == c && s.at(ax, ay + 1) == c && s.at(ax + 1, ay + 1) == c) {
                return true;
            }
        }
    }
    return false;
}

CellPixels readCell(const Surface& s, int left, int top, int w, int h) {
    CellPixels p;
    p.widthPx = std::min(w, MaxCellPx);
    p.heightPx = std::min(h, MaxCellPx);
    for (int y = 0; y < p.heightPx; ++y) {
        for (int x = 0; x < p.widthPx; ++x) {
            const std::uint8_t c = s.at(left + x, top + y);
            const bool thin = !inSquare(s, left + x, top + y, c);
            p.colour[y][x] = c;
            p.thin[y][x] = thin;
            ++(thin ? p.thinCount : p.areaCount)[c];
        }
    }
    return p;
}

// The area colour. Black is the cleared screen, so a filled colour that
// covers a quarter of the cell's area wins over it: the fill is what makes a
// frame recognisable in a grid this coarse.
std::uint8_t backgroundOf(const CellPixels& p) {
    const auto& area = p.areaCount;
    int total = 0;
    for (int n : area) {
        total += n;
    }
    if (total == 0) {
        return static_cast<std::uint8_t>(std::max_element(p.thinCount.begin(), p.thinCount.end()) -
                                         p.thinCount.begin());
    }
    const auto best = std::max_element(area.begin(), area.end()) - area.begin();
    if (best != 0) {
        return static_cast<std::uint8_t>(best);
    }
    const auto filled = std::max_element(area.begin() + 1, area.end()) - area.begin();
    return area[filled] * 4 >= total ? static_cast<std::uint8_t>(filled) : 0;
}

bool isLinePixel(const Surface& s, int x, int y, std::uint8_t c) {
    return s.contains(x, y) && s.at(x, y) == c && !inSquare(s, x, y, c);
}

// Where the line leaves the cell: a side is crossed where a line pixel on the
// cell's edge has a line pixel beside it in the neighbouring cell. Two
// crossings of one side with a gap between them make a double line.
struct Crossings {
    bool left = false;
    bool right = false;
    bool up = false;
    bool down = false;
    bool doubleAcross = false;  // the horizontal line is double
    bool doubleDown = false;    // the vertical line is double
};

// Crossings of one side: walks its edge pixels (i from 0 to length - 1) and
// counts separate groups of crossing points.
template <typename Crossing>
int crossingGroups(int length, Crossing crosses) {
    int groups = 0;
    bool inGroup = false;
    for (int i = 0; i < length; ++i) {
        const bool on = crosses(i);
        groups += on && !inGroup ? 1 : 0;
        inGroup = on;
    }
    return groups;
}

Crossings crossingsOf(const Surface& s, int left, int top, int w, int h, std::uint8_t c) {
    const int right = left + w - 1;
    const int bottom = top + h - 1;
    const auto across = [&](int edgeX, int outsideX) {
        return crossingGroups(h, [&](int i) {
            return isLinePixel(s, edgeX, top + i, c) && isLinePixel(s, outsideX, top + i, c);
        });
    };
    const auto downward = [&](int edgeY, int outsideY) {
        return crossingGroups(w, [&](int i) {
            return isLinePixel(s, left + i, edgeY, c) && isLinePixel(s, left + i, outsideY, c);
        });
    };
    const int l = across(left, left - 1);
    const int r = across(right, right + 1);
    const int u = downward(top, top - 1);
    const int d = downward(bottom, bottom + 1);
    return {l > 0, r > 0, u > 0, d > 0, l > 1 || r > 1, u > 1 || d > 1};
}

// Box-drawing characters by the sides a line leaves through: bit 0 left,
// bit 1 right, bit 2 up, bit 3 down; one table for each mix of single and
// double lines.
using BoxTable = std::array<char32_t, 16>;
constexpr BoxTable SingleBox{U'·', U'─', U'─', U'─', U'│', U'┘', U'└', U'┴',
                             U'│', U'┐', U'┌', U'┬', U'│', U'┤', U'├', U'┼'};
constexpr BoxTable DoubleAcrossBox{U'·', U'═', U'═', U'═', U'│', U'╛', U'╘', U'╧',
                                   U'│', U'╕', U'╒', U'╤', U'│', U'╡', U'╞', U'╪'};
constexpr BoxTable DoubleDownBox{U'·', U'─', U'─', U'─', U'║', U'╜', U'╙', U'╨',
                                 U'║', U'╖', U'╓', U'╥', U'║', U'╢', U'╟', U'╫'};
constexpr BoxTable DoubleBox{U'·', U'═', U'═', U'═', U'║', U'╝', U'╚', U'╩',
                             U'║', U'╗', U'╔', U'╦', U'║', U'╣', U'╠', U'╬'};

// A line that stays inside the cell (a diagonal, a short stroke) is shown by
// its direction.
char32_t insideLine(const CellPixels& p, std::uint8_t c) {
    int minX = p.widthPx, maxX = -1, minY = p.heightPx, maxY = -1;
    long sx = 0, sy = 0, sxy = 0, n = 0;
    for (int y = 0; y < p.heightPx; ++y) {
        for (int x = 0; x < p.widthPx; ++x) {
            if (!p.thin[y][x] || p.colour[y][x] != c) {
                continue;
            }
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
            sx += x;
            sy += y;
            sxy += x * y;
            ++n;
        }
    }
    if (minY == maxY) {
        return U'─';
    }
    if (minX == maxX) {
        return U'│';
    }
    const long covariance = n * sxy - sx * sy;
    return covariance > 0 ? U'╲' : (covariance < 0 ? U'╱' : U'·');
}

char32_t lineCharacter(const Surface& s, const CellPixels& p, int left, int top, std::uint8_t c) {
    const Crossings x = crossingsOf(s, left, top, p.widthPx, p.heightPx, c);
    const int arms = (x.left ? 1 : 0) | (x.right ? 2 : 0) | (x.up ? 4 : 0) | (x.down ? 8 : 0);
    if (arms == 0) {
        return insideLine(p, c);
    }
    const BoxTable& table = x.doubleAcross ? (x.doubleDown ? DoubleBox : DoubleAcrossBox)
                                           : (x.doubleDown ? DoubleDownBox : SingleBox);
    return table[static_cast<std::size_t>(arms)];
}

}  // namespace

TerminalCell summariseCell(const Surface& surface, int leftPx, int topPx, int widthPx,
                           int heightPx) {
    const CellPixels p = readCell(surface, leftPx, topPx, widthPx, heightPx);
    const std::uint8_t background = backgroundOf(p);
    const auto line = std::max_element(p.thinCount.begin(), p.thinCount.end());
    // A lone pixel is not worth a character.
    if (*line < 2) {
        return {U' ', background, background, false};
    }
    const auto lineColour = static_cast<std::uint8_t>(line - p.thinCount.begin());
    return {lineCharacter(surface, p, leftPx, topPx, lineColour), lineColour, background, false};
}

namespace {

TerminalCell textCell(const Cell& cell) {
    const char32_t ch = cell.code == 0 ? U' ' : unicodeOf(cell.code);
    return {ch, static_cast<std::uint8_t>(cell.foreground & 15),
            static_cast<std::uint8_t>(cell.background & 15), cell.blink};
}

void summariseGraphics(const DisplayView& view, TerminalPicture& out) {
    const ModeFacts& f = factsOf(view.mode);
    const int offset = (TerminalPicture::Columns - f.columns) / 2;
    for (int row = 1; row <= f.rows; ++row) {
        for (int column = 1; column <= f.columns; ++column) {
            TerminalCell& target = out.at(row, column + offset);
            const Cell& cell = view.cells.at(row, column);
            if (cell.hasText) {
                target = textCell(cell);
                continue;
            }
            target = summariseCell(view.surface, (column - 1) * f.cellWidthPx,
                                   (row - 1) * f.cellHeightPx, f.cellWidthPx, f.cellHeightPx);
            target.foreground = standardColour(view.mode, target.foreground);
            target.background = standardColour(view.mode, target.background);
        }
    }
}

}  // namespace

TerminalPicture terminalPicture(const DisplayView& view) {
    TerminalPicture out;
    if (factsOf(view.mode).graphics) {
        summariseGraphics(view, out);
        return out;
    }
    const int rows = std::min(view.cells.rows(), TerminalPicture::Rows);
    const int columns = std::min(view.cells.columns(), TerminalPicture::Columns);
    for (int row = 1; row <= rows; ++row) {
        for (int column = 1; column <= columns; ++column) {
            out.at(row, column) = textCell(view.cells.at(row, column));
        }
    }
    return out;
}

}  // namespace medref
