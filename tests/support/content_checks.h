#pragma once

// Checks shared by the tests of the content tables. Each reports the page and
// line it is looking at, so one failure names the entry to fix.

#include <gtest/gtest.h>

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

}  // namespace medref::testing
