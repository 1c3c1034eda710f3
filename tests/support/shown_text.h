#pragma once

// What a screen shows as text, for golden tests: the page drawn by the
// drawing sequence on the off-screen backend, then rows 1 to 25 of the cell
// grid, each without the blanks at its right end, one line a row. Frames and
// fills are pixels and do not show here; every printed character does, at
// its place.

#include <string>
#include <string_view>

#include "content/drawing.h"
#include "content/page.h"
#include "screen/backends/offscreen/backend.h"
#include "screen/screen.h"

namespace medref::testing {

inline std::string shownText(const Page& page) {
    OffscreenBackend backend;
    Screen screen(backend);
    drawScreen(screen, *page.frame, page.overlay, page.lines);
    std::string out;
    for (int row = 1; row <= screen.cells().rows(); ++row) {
        std::string line;
        for (int column = 1; column <= screen.cells().columns(); ++column) {
            line += static_cast<char>(screen.cells().at(row, column).code);
        }
        line.erase(line.find_last_not_of(' ') + 1);
        out += line + "\n";
    }
    return out;
}

// A golden literal written from its first line break on, so that rows line
// up in the source: R"(
// row 1
// ...)".
inline std::string golden(std::string_view text) {
    return std::string(text.substr(text.front() == '\n' ? 1 : 0));
}

// A page and what its screen shows, for a table of golden pages.
struct ShownPage {
    std::string_view name;
    const Page& page;
    std::string_view shown;  // written as for golden()
};

}  // namespace medref::testing
