#pragma once

// Checks shared by the tests of the content tables. Each reports the page and
// line it is looking at, so one failure names the entry to fix.

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>

#include "content/page.h"

namespace medref::testing {

inline std::string where(std::string_view page, const TextLine& line) {
    return std::string(page) + " row " + std::to_string(line.row) + " col " +
           std::to_string(line.column) + " \"" + std::string(line.text) + "\"";
}

inline int lastColumn(const TextLine& line) {
    return line.column + static_cast<int>(line.text.size()) - 1;
}

// Every character printable ASCII, and the line ending by maxLastColumn.
inline void expectPrintableWithin(std::string_view page, const Page& p, int maxLastColumn) {
    for (const TextLine& line : p.lines) {
        for (char ch : line.text) {
            EXPECT_TRUE(ch >= 32 && ch <= 126) << where(page, line);
        }
        EXPECT_LE(lastColumn(line), maxLastColumn) << where(page, line);
    }
}

// The page has a line at (row, column) with exactly this text.
inline void expectLineAt(std::string_view page, const Page& p, int row, int column,
                         std::string_view text) {
    for (const TextLine& line : p.lines) {
        if (line.row == row) {
            EXPECT_EQ(line.column, column) << where(page, line);
            EXPECT_EQ(line.text, text) << where(page, line);
            return;
        }
    }
    ADD_FAILURE() << page << ": no line on row " << row;
}

// A stored line at its page (counted from 1), row and column.
struct StoredLine {
    int page;
    int row;
    int column;
    std::string_view text;
};

// Every stored line stands at its place in the section's pages.
inline void expectStoredLines(std::string_view section, std::span<const Page> pages,
                              std::span<const StoredLine> lines) {
    for (const StoredLine& q : lines) {
        ASSERT_LE(static_cast<std::size_t>(q.page), pages.size()) << section << " page " << q.page;
        expectLineAt(std::string(section) + " page " + std::to_string(q.page),
                     pages[static_cast<std::size_t>(q.page - 1)], q.row, q.column, q.text);
    }
}

}  // namespace medref::testing
