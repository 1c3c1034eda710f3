#include "screen/backends/terminal/terminal_lines.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>

namespace medref {

namespace {

// Shorter runs are corners of glyph-like shapes or the diagonal strokes that
// join a shadow to its box, not edges.
constexpr int MinRunPx = 4;
// Two parallel runs at most this far apart are one edge drawn twice.
constexpr int MaxPairGapPx = 6;

// A straight run of line pixels: horizontal at y = pos from x = from to to,
// or vertical at x = pos from y = from to to.
struct Run {
    bool vertical = false;
    int pos = 0;
    int from = 0;
    int to = 0;
    std::uint8_t colour = 0;
    bool underMaskBefore = false;  // the pixel before `from` lies in a masked cell
    bool underMaskAfter = false;   // the pixel after `to` does
    // Set while pairing.
    bool dropped = false;
    bool isDouble = false;
    bool backgroundSet = false;
    std::uint8_t background = 0;
    int length() const { return to - from + 1; }
};

// How the area count treats a pixel: as its own colour, not at all (it is
// part of a line), or as another colour (a shadow taken for the surround).
constexpr std::uint8_t OwnColour = 0xFF;
constexpr std::uint8_t NotArea = 0xFE;

using ColourCounts = std::array<int, 16>;

std::uint8_t mostCommon(const ColourCounts& counts) {
    return static_cast<std::uint8_t>(std::max_element(counts.begin(), counts.end()) -
                                     counts.begin());
}

class GraphicsReader {
  public:
    GraphicsReader(const Surface& s, const CellGeometry& g, const std::vector<bool>& masked)
        : s_(s), g_(g), masked_(masked), w_(s.widthPx()), h_(s.heightPx()) {
        columnOf_.resize(static_cast<std::size_t>(w_));
        for (int x = 0; x < w_; ++x) {
            columnOf_[static_cast<std::size_t>(x)] = std::min(x / g.cellWidthPx, g.columns - 1);
        }
        rowOf_.resize(static_cast<std::size_t>(h_));
        for (int y = 0; y < h_; ++y) {
            rowOf_[static_cast<std::size_t>(y)] = std::min(y / g.cellHeightPx, g.rows - 1);
        }
        use_.assign(static_cast<std::size_t>(w_) * static_cast<std::size_t>(h_), OwnColour);
        maskRows_.assign(static_cast<std::size_t>(g.rows) * static_cast<std::size_t>(w_), 0);
        for (int r = 0; r < g.rows; ++r) {
            for (int c = 0; c < g.columns; ++c) {
                const int left = c * g.cellWidthPx;
                if (masked[static_cast<std::size_t>(r) * static_cast<std::size_t>(g.columns) +
                           static_cast<std::size_t>(c)] &&
                    left < w_) {
                    std::memset(maskRows_.data() +
                                    static_cast<std::size_t>(r) * static_cast<std::size_t>(w_) +
                                    static_cast<std::size_t>(left),
                                1, static_cast<std::size_t>(std::min(g.cellWidthPx, w_ - left)));
                }
            }
        }
    }

    std::vector<GraphicsCell> read() {
        findHorizontalRuns();
        findVerticalRuns();
        pairRuns();
        for (Run& run : runs_) {
            if (!run.dropped) {
                markRun(run, NotArea);
                if (!run.backgroundSet) {
                    run.background = nonBlack(sideColour(run, -1), sideColour(run, +1));
                }
            }
        }
        std::vector<GraphicsCell> cells(static_cast<std::size_t>(g_.columns) *
                                        static_cast<std::size_t>(g_.rows));
        for (const Run& run : runs_) {
            if (!run.dropped) {
                drawRun(run, cells);
            }
        }
        fillBackgrounds(cells);
        return cells;
    }

  private:
    // One byte per pixel of a pixel row: 1 where a masked cell covers it.
    const std::uint8_t* maskRow(int y) const {
        return maskRows_.data() + static_cast<std::size_t>(rowOf_[static_cast<std::size_t>(y)]) *
                                      static_cast<std::size_t>(w_);
    }
    bool maskedAt(int x, int y) const { return maskRow(y)[x] != 0; }

    // Pixels with another colour on both sides (across the given
    // neighbours), outside masked cells: where lines can be. Written so that
    // the compiler can do a row at a time in vector registers.
    bool thinPixels(const std::uint8_t* row, const std::uint8_t* a, const std::uint8_t* b,
                    const std::uint8_t* mask, std::uint8_t* out) const {
        std::uint8_t any = 0;
        for (int x = 0; x < w_; ++x) {
            const std::uint8_t t = static_cast<std::uint8_t>((row[x] != a[x]) & (row[x] != b[x]) &
                                                             (mask[x] == 0) & (row[x] != 0));
            out[x] = t;
            any |= t;
        }
        return any != 0;
    }
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(w_) +
               static_cast<std::size_t>(x);
    }

    // A run counts when most of its pixels have other colours on both sides;
    // the rest are where other lines of its colour cross or meet it. Black is
    // the cleared screen and never a frame's colour.
    void keepRun(Run run, int thinPixels) {
        if (run.colour != 0 && run.length() >= MinRunPx && thinPixels * 3 >= run.length() * 2) {
            runs_.push_back(run);
        }
    }

    void findHorizontalRuns() {
        const std::vector<std::uint8_t> none(static_cast<std::size_t>(w_), 0xFF);
        std::vector<std::uint8_t> thin(static_cast<std::size_t>(w_));
        for (int y = 0; y < h_; ++y) {
            const std::uint8_t* row = s_.row(y);
            const std::uint8_t* above = y > 0 ? s_.row(y - 1) : nullptr;
            const std::uint8_t* below = y + 1 < h_ ? s_.row(y + 1) : nullptr;
            // Most rows hold no line at all.
            if (!thinPixels(row, above != nullptr ? above : none.data(),
                            below != nullptr ? below : none.data(), maskRow(y), thin.data())) {
                continue;
            }
            int x = 0;
            while (x < w_) {
                if (maskedAt(x, y)) {
                    ++x;
                    continue;
                }
                const std::uint8_t c = row[x];
                const int start = x;
                int thinCount = 0;
                while (x < w_ && row[x] == c && !maskedAt(x, y)) {
                    thinCount +=
                        (above == nullptr || above[x] != c) && (below == nullptr || below[x] != c)
                            ? 1
                            : 0;
                    ++x;
                }
                keepRun({false, y, start, x - 1, c, start > 0 && maskedAt(start - 1, y),
                         x < w_ && maskedAt(x, y)},
                        thinCount);
            }
        }
    }

    // First the columns that can hold a vertical line at all, a row at a
    // time; then those columns one by one.
    void findVerticalRuns() {
        const auto width = static_cast<std::size_t>(w_);
        std::vector<std::uint8_t> candidate(width, 0);
        std::vector<std::uint8_t> thin(width);
        std::vector<std::uint8_t> left(width), right(width);
        for (int y = 0; y < h_; ++y) {
            const std::uint8_t* row = s_.row(y);
            // The neighbours on the left and on the right, as rows of their own.
            left[0] = 0xFF;
            std::memcpy(left.data() + 1, row, width - 1);
            std::memcpy(right.data(), row + 1, width - 1);
            right[width - 1] = 0xFF;
            thinPixels(row, left.data(), right.data(), maskRow(y), thin.data());
            for (std::size_t x = 0; x < width; ++x) {
                candidate[x] |= thin[x];
            }
        }
        for (int x = 0; x < w_; ++x) {
            if (candidate[static_cast<std::size_t>(x)] != 0) {
                findRunsInColumn(x);
            }
        }
    }

    void findRunsInColumn(int x) {
        int y = 0;
        while (y < h_) {
            if (maskedAt(x, y)) {
                ++y;
                continue;
            }
            const std::uint8_t c = s_.at(x, y);
            const int start = y;
            int thin = 0;
            while (y < h_ && s_.at(x, y) == c && !maskedAt(x, y)) {
                thin += (x == 0 || s_.at(x - 1, y) != c) && (x + 1 == w_ || s_.at(x + 1, y) != c)
                            ? 1
                            : 0;
                ++y;
            }
            keepRun({true, x, start, y - 1, c, start > 0 && maskedAt(x, start - 1),
                     y < h_ && maskedAt(x, y)},
                    thin);
        }
    }

    std::uint8_t pixelAcross(const Run& run, int pos, int along) const {
        return run.vertical ? s_.at(pos, along) : s_.at(along, pos);
    }
    bool maskedAcross(const Run& run, int pos, int along) const {
        return run.vertical ? maskedAt(pos, along) : maskedAt(along, pos);
    }
    bool insideAcross(const Run& run, int pos) const {
        return pos >= 0 && pos < (run.vertical ? w_ : h_);
    }

    // The most common colour of the pixels lying parallel to the run at the
    // given offsets across it (first to last), over [from, to] along it.
    std::uint8_t bandColour(const Run& run, int first, int last, int from, int to) const {
        ColourCounts counts{};
        bool any = false;
        for (int pos = run.pos + first; pos <= run.pos + last; ++pos) {
            if (!insideAcross(run, pos)) {
                continue;
            }
            for (int along = from; along <= to; ++along) {
                if (!maskedAcross(run, pos, along)) {
                    ++counts[pixelAcross(run, pos, along) & 15];
                    any = true;
                }
            }
        }
        return any ? mostCommon(counts) : 0;
    }
    std::uint8_t sideColour(const Run& run, int side) const {
        return bandColour(run, side, side, run.from, run.to);
    }

    static std::uint8_t nonBlack(std::uint8_t a, std::uint8_t b) { return a != 0 ? a : b; }

    void markRun(const Run& run, std::uint8_t use) {
        for (int along = run.from; along <= run.to; ++along) {
            use_[run.vertical ? index(run.pos, along) : index(along, run.pos)] = use;
        }
    }
    // Between two parallel runs (exclusive), over [from, to] along them.
    void markBand(const Run& a, const Run& b, int from, int to, std::uint8_t use) {
        for (int pos = a.pos + 1; pos < b.pos; ++pos) {
            for (int along = from; along <= to; ++along) {
                use_[a.vertical ? index(pos, along) : index(along, pos)] = use;
            }
        }
    }

    void pairRuns() {
        for (std::size_t i = 0; i < runs_.size(); ++i) {
            for (std::size_t j = i + 1; j < runs_.size(); ++j) {
                Run& p = runs_[i];
                Run& q = runs_[j];
                if (p.dropped || q.dropped || p.vertical != q.vertical || p.colour != q.colour) {
                    continue;
                }
                Run& a = p.pos < q.pos ? p : q;  // the one above, or on the left
                Run& b = p.pos < q.pos ? q : p;
                const int gap = b.pos - a.pos;
                const int from = std::max(a.from, b.from);
                const int to = std::min(a.to, b.to);
                if (gap < 2 || gap > MaxPairGapPx ||
                    (to - from + 1) * 2 < std::min(a.length(), b.length())) {
                    continue;
                }
                pair(a, b, from, to);
            }
        }
    }

    void pair(Run& a, Run& b, int from, int to) {
        const std::uint8_t before = bandColour(a, -1, -1, from, to);
        const std::uint8_t after = bandColour(b, +1, +1, from, to);
        const std::uint8_t band = bandColour(a, 1, b.pos - a.pos - 1, from, to);
        if (band != before && band != after) {
            // A double edge: the outer run is the longer one.
            Run& outer = a.length() >= b.length() ? a : b;
            Run& inner = &outer == &a ? b : a;
            outer.isDouble = true;
            outer.backgroundSet = true;
            outer.background = band;
            // Where the inner line's end meets the outer's, text over it
            // hides the edge of both; anywhere else it cuts the inner alone.
            outer.underMaskBefore =
                outer.underMaskBefore ||
                (inner.underMaskBefore && inner.from - outer.from <= MaxPairGapPx);
            outer.underMaskAfter = outer.underMaskAfter ||
                                   (inner.underMaskAfter && outer.to - inner.to <= MaxPairGapPx);
            inner.dropped = true;
            markRun(inner, NotArea);
            markBand(a, b, from, to, NotArea);
        } else if (band == before && band != after) {
            absorbShadow(a, b, from, to, after);
        } else if (band == after && band != before) {
            absorbShadow(b, a, from, to, before);
        }
    }

    // The shadow and the band between it and the edge become the surround.
    void absorbShadow(Run& edge, Run& shadow, int from, int to, std::uint8_t surround) {
        shadow.dropped = true;
        markRun(shadow, surround);
        const Run& a = edge.pos < shadow.pos ? edge : shadow;
        const Run& b = edge.pos < shadow.pos ? shadow : edge;
        markBand(a, b, from, to, surround);
        // The edge stands on the surround, as the box's other edges do.
        const int away = shadow.pos > edge.pos ? -1 : +1;
        edge.backgroundSet = true;
        edge.background = nonBlack(sideColour(edge, away), surround);
    }

    void drawRun(const Run& run, std::vector<GraphicsCell>& cells) const {
        const int cellAlong = run.vertical ? g_.cellHeightPx : g_.cellWidthPx;
        const int cellAcross = run.vertical ? g_.cellWidthPx : g_.cellHeightPx;
        const int limit = run.vertical ? g_.rows - 1 : g_.columns - 1;
        const int across =
            std::min(run.pos / cellAcross, run.vertical ? g_.columns - 1 : g_.rows - 1);
        const int first = std::min(run.from / cellAlong, limit);
        const int last = std::min(run.to / cellAlong, limit);
        const std::uint8_t before = run.vertical ? GraphicsCell::Up : GraphicsCell::Left;
        const std::uint8_t after = run.vertical ? GraphicsCell::Down : GraphicsCell::Right;
        for (int k = first; k <= last; ++k) {
            const int row = run.vertical ? k : across;
            const int column = run.vertical ? across : k;
            GraphicsCell& cell =
                cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(g_.columns) +
                      static_cast<std::size_t>(column)];
            if (!cell.line) {
                cell.colour = run.colour;
                cell.vertical = run.vertical;
            }
            cell.line = true;
            cell.arms |= (k > first || run.underMaskBefore ? before : 0) |
                         (k < last || run.underMaskAfter ? after : 0);
            (run.vertical ? cell.doubleDown : cell.doubleAcross) |= run.isDouble;
            cell.background = nonBlack(cell.background, run.background);
        }
    }

    // Area cells take the most common colour of their pixels, except that a
    // filled colour covering a quarter of the cell wins over black: the fill
    // is what makes a frame's shape recognisable in a grid this coarse.
    // Cells of one colour, by far the most, are told at a glance.
    void fillBackgrounds(std::vector<GraphicsCell>& cells) const {
        for (int r = 0; r < g_.rows; ++r) {
            for (int c = 0; c < g_.columns; ++c) {
                const std::size_t i =
                    static_cast<std::size_t>(r) * static_cast<std::size_t>(g_.columns) +
                    static_cast<std::size_t>(c);
                if (!cells[i].line && !masked_[i]) {
                    cells[i].background = areaColour(c * g_.cellWidthPx, r * g_.cellHeightPx);
                }
            }
        }
    }

    std::uint8_t areaColour(int left, int top) const {
        const int right = std::min(left + g_.cellWidthPx, w_);
        const int bottom = std::min(top + g_.cellHeightPx, h_);
        const std::uint8_t first = s_.at(left, top);
        bool uniform = true;
        for (int y = top; y < bottom && uniform; ++y) {
            const std::uint8_t* row = s_.row(y);
            const std::uint8_t* use = use_.data() + index(0, y);
            std::uint8_t differs = 0;
            for (int x = left; x < right; ++x) {
                differs |= static_cast<std::uint8_t>((row[x] != first) | (use[x] != OwnColour));
            }
            uniform = differs == 0;
        }
        if (uniform) {
            return first & 15;
        }
        ColourCounts n{};
        int total = 0;
        for (int y = top; y < bottom; ++y) {
            const std::uint8_t* row = s_.row(y);
            const std::uint8_t* use = use_.data() + index(0, y);
            for (int x = left; x < right; ++x) {
                if (use[x] != NotArea) {
                    ++n[(use[x] == OwnColour ? row[x] : use[x]) & 15];
                    ++total;
                }
            }
        }
        const std::uint8_t best = mostCommon(n);
        if (best != 0 || total == 0) {
            return best;
        }
        const auto filled =
            static_cast<std::uint8_t>(std::max_element(n.begin() + 1, n.end()) - n.begin());
        return n[filled] * 4 >= total ? filled : 0;
    }

    const Surface& s_;
    CellGeometry g_;
    const std::vector<bool>& masked_;
    int w_;
    int h_;
    std::vector<int> columnOf_;
    std::vector<int> rowOf_;
    std::vector<std::uint8_t> use_;
    std::vector<std::uint8_t> maskRows_;
    std::vector<Run> runs_;
};

}  // namespace

std::vector<GraphicsCell> readGraphicsCells(const Surface& surface, const CellGeometry& grid,
                                            const std::vector<bool>& masked) {
    return GraphicsReader(surface, grid, masked).read();
}

}  // namespace medref
