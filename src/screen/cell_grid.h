#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// Whether the grid's block moves go without the address sanitizer's checks
// (see CellGrid::moveBytes).
#if defined(__clang__) && defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MEDREF_GRID_UNCHECKED 1
#endif
#endif
#ifndef MEDREF_GRID_UNCHECKED
#define MEDREF_GRID_UNCHECKED 0
#endif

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

// Storage for cells that makes none when the grid grows: the grid fills
// every cell it grows by at once, and making each first was, in a sanitized
// build, a checked store of every byte of every cell. (A Cell is an
// aggregate, so the storage holds cells as soon as it is written.)
template <typename T>
struct UnfilledAllocator : std::allocator<T> {
    UnfilledAllocator() = default;
    template <typename U>
    explicit UnfilledAllocator(const UnfilledAllocator<U>& /*other*/) noexcept {}
    template <typename U>
    void construct(U* /*at*/) noexcept {}
    template <typename U, typename... Args>
    void construct(U* at, Args&&... args) {
        ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
    }
};

class CellGrid {
  public:
    CellGrid() : CellGrid(80, 25) {}
    CellGrid(int columns, int rows)
        : columns_(columns), rows_(rows), cells_(static_cast<std::size_t>(columns) * rows) {
        fill(Cell{});
    }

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
    void fill(const Cell& blank) { fillCells(cells_.data(), cells_.size(), blank); }

    // The codes into the cells from (row, column) on, all on that row, each
    // cell as `printed` with its code.
    void put(int row, int column, std::string_view codes, Cell printed) {
        if (row < 1 || row > rows_ || column < 1 || column > columns_ ||
            codes.size() > static_cast<std::size_t>(columns_ - column + 1)) {
            throw std::out_of_range("a run of characters past the end of its row");
        }
        putCells(&at(row, column), codes.data(), codes.size(), printed);
    }

    // Rows 2 to lastRow move up one row and lastRow becomes blank; row 1 is
    // dropped and the rows below lastRow stay.
    void scrollUp(int lastRow, const Cell& blank) {
        if (lastRow < 1 || lastRow > rows_) {
            throw std::out_of_range("a scroll past the last row of the grid");
        }
        const auto width = static_cast<std::size_t>(columns_);
        Cell* first = cells_.data();
        const std::size_t moved = static_cast<std::size_t>(lastRow - 1) * width;
        moveUp(first, width, moved);
        fillCells(first + moved, width, blank);  // one row: eighty copies at most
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
    // The `count` cells from `width` cells in move there.
    static void moveUp(Cell* first, std::size_t width, std::size_t count) {
#if MEDREF_GRID_UNCHECKED
        moveBytes(reinterpret_cast<unsigned char*>(first),
                  reinterpret_cast<const unsigned char*>(first + width), count * sizeof(Cell));
#else
        // Row by row, so that no copy overlaps: a sanitized build moves
        // overlapping bytes one at a time.
        for (std::size_t done = 0; done < count; done += width) {
            std::memcpy(first + done, first + width + done, std::min(width, count - done) * sizeof(Cell));
        }
#endif
    }

    static void fillCells(Cell* first, std::size_t count, const Cell& blank) {
        if (count == 0) {
            return;
        }
#if MEDREF_GRID_UNCHECKED
        // The first cells one by one, then those bytes over and over.
        const std::size_t head = std::min(count, PatternCells);
        std::fill_n(first, head, blank);
        if (count > head) {
            auto* bytes = reinterpret_cast<unsigned char*>(first);
            repeatPattern(bytes + head * sizeof(Cell), (count - head) * sizeof(Cell), bytes);
        }
#else
        // By doubling block copies: a cell is five bytes, and a sanitized
        // build makes a call of every cell's copy in a plain fill.
        first[0] = blank;
        for (std::size_t done = 1; done < count;) {
            const std::size_t n = std::min(done, count - done);
            std::memcpy(first + done, first, n * sizeof(Cell));
            done += n;
        }
#endif
    }

#if MEDREF_GRID_UNCHECKED
    __attribute__((no_sanitize("address", "undefined"), no_builtin))
#endif
    static void putCells(Cell* cells, const char* codes, std::size_t n, Cell printed) {
        for (std::size_t i = 0; i < n; ++i) {
            printed.code = static_cast<std::uint8_t>(codes[i]);
            cells[i] = printed;
        }
    }

#if MEDREF_GRID_UNCHECKED
    // Under clang's address sanitizer every copy call checks both its
    // ranges and every store in a loop its bytes: a scroll made two dozen
    // such calls, a clear a dozen and a printed run a check of every byte,
    // on every screen, a quarter of the whole-program fuzzer's time. There
    // the moves, fills and runs (putCells) go as plain word moves, without
    // the sanitizers' checks, inside the bounds that the grid has checked
    // itself; no_builtin keeps them from becoming library calls, which the
    // sanitizer would check after all.
    static constexpr std::size_t PatternCells = 8;  // forty bytes, five words
    static_assert(PatternCells * sizeof(Cell) == 40);

    // Forward, 32 bytes at a time when `to` lies that far or more before
    // `from`, as rows moving up do; byte by byte when nearer.
    __attribute__((no_sanitize("address", "undefined"), no_builtin)) static void moveBytes(
        unsigned char* to, const unsigned char* from, std::size_t size) {
        std::size_t i = 0;
        if (from - to >= 32) {
            for (; i + 32 <= size; i += 32) {
                __builtin_memcpy_inline(to + i, from + i, 32);
            }
        }
        for (; i < size; ++i) {
            to[i] = from[i];
        }
    }

    // The pattern's forty bytes over and over, from words held apart from
    // the bytes written.
    __attribute__((no_sanitize("address", "undefined"), no_builtin)) static void repeatPattern(
        unsigned char* to, std::size_t size, const unsigned char* pattern) {
        std::uint64_t w0;
        std::uint64_t w1;
        std::uint64_t w2;
        std::uint64_t w3;
        std::uint64_t w4;
        __builtin_memcpy_inline(&w0, pattern, 8);
        __builtin_memcpy_inline(&w1, pattern + 8, 8);
        __builtin_memcpy_inline(&w2, pattern + 16, 8);
        __builtin_memcpy_inline(&w3, pattern + 24, 8);
        __builtin_memcpy_inline(&w4, pattern + 32, 8);
        std::size_t i = 0;
        for (; i + 40 <= size; i += 40) {
            __builtin_memcpy_inline(to + i, &w0, 8);
            __builtin_memcpy_inline(to + i + 8, &w1, 8);
            __builtin_memcpy_inline(to + i + 16, &w2, 8);
            __builtin_memcpy_inline(to + i + 24, &w3, 8);
            __builtin_memcpy_inline(to + i + 32, &w4, 8);
        }
        for (std::size_t k = 0; i < size; ++i, ++k) {
            to[i] = pattern[k];
        }
    }
#endif

    std::size_t index(int row, int column) const {
        return static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(columns_) +
               static_cast<std::size_t>(column - 1);
    }

    int columns_;
    int rows_;
    std::vector<Cell, UnfilledAllocator<Cell>> cells_;
};

}  // namespace medref
