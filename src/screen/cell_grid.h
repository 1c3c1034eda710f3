#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>
#include <vector>

namespace medref {

// One character cell. In text mode this is the whole display; in the graphics
// modes the grid records which cells carry printed text (the pixels hold the
// picture), so that a backend that can show only characters can still read
// every text line exactly.
struct Cell {
    std::uint8_t code = ' ';
    std::uint8_t foreground = 7;  // 0 to 15 (standard palette; mode 1 already mapped)
    std::uint8_t background = 0;  // 0 to 7
    bool blink = false;
    bool hasText = false;  // graphics modes: a character was printed here
    friend bool operator==(const Cell&, const Cell&) = default;
};

static_assert(std::is_trivially_copyable_v<Cell>);

class CellGrid {
  public:
    CellGrid() : CellGrid(80, 25) {}
    CellGrid(int columns, int rows)
        : columns_(columns), rows_(rows), cells_(static_cast<std::size_t>(columns) * rows) {}

    int columns() const { return columns_; }
    int rows() const { return rows_; }

    // Row and column counted from 1, as everywhere on the screen.
    Cell& at(int row, int column) { return cells_[index(row, column)]; }
    const Cell& at(int row, int column) const { return cells_[index(row, column)]; }

    void resize(int columns, int rows, const Cell& blank) {
        columns_ = columns;
        rows_ = rows;
        cells_.resize(static_cast<std::size_t>(columns) * rows);
        fill(blank);
    }
    // By doubling block copies: a cell is six bytes, and a sanitized build
    // makes a call of every cell's copy in a plain fill.
    void fill(const Cell& blank) {
        if (cells_.empty()) {
            return;
        }
        cells_.front() = blank;
        for (std::size_t done = 1; done < cells_.size();) {
            const std::size_t n = std::min(done, cells_.size() - done);
            std::memcpy(&cells_[done], cells_.data(), n * sizeof(Cell));
            done += n;
        }
    }

    // Rows 2 to lastRow move up one row and lastRow becomes blank; row 1 is
    // dropped and the rows below lastRow stay. Row by row, so that no copy
    // overlaps: a sanitized build moves overlapping bytes one at a time.
    void scrollUp(int lastRow, const Cell& blank) {
        const auto width = static_cast<std::size_t>(columns_);
        for (int row = 1; row < lastRow; ++row) {
            std::memcpy(&at(row, 1), &at(row + 1, 1), width * sizeof(Cell));
        }
        std::fill_n(&at(lastRow, 1), width, blank);  // one row: eighty copies at most
    }

    // Every cell, row after row.
    std::span<const Cell> all() const { return cells_; }

    // Whether any cell blinks: a display needs a blink phase only then.
    bool anyBlinking() const {
        for (const Cell& cell : cells_) {
            if (cell.blink) {
                return true;
            }
        }
        return false;
    }

  private:
    std::size_t index(int row, int column) const {
        return static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(columns_) +
               static_cast<std::size_t>(column - 1);
    }

    int columns_;
    int rows_;
    std::vector<Cell> cells_;
};

}  // namespace medref
