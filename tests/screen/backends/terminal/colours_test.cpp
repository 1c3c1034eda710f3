// The colours a terminal draws each cell in, on terminals of 8 colours
// (TERM=xterm, TERM=screen) and of 16 or more: whatever a cell shows must
// not be drawn in its own background colour.

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "navigation/program.h"
#include "navigation/tour.h"
#include "screen/backends/offscreen/backend.h"
#include "screen/backends/terminal/palette.h"
#include "screen/backends/terminal/picture.h"
#include "screen/screen_observer.h"

namespace medref {
namespace {

// Standard colours: 3 cyan, 11 light cyan, 1 blue, 9 light blue, 6 brown,
// 14 yellow, 7 light grey, 8 dark grey, 15 white. ANSI numbers: 0 black,
// 1 red, 2 green, 3 yellow, 4 blue, 5 magenta, 6 cyan, 7 white.
TEST(TerminalCellColours, KeepsAFoldedForegroundOffItsBackground) {
    struct Case {
        std::uint8_t foreground = 0, background = 0;
        int terminalColours = 0;
        TerminalCellColours want;
    };
    const Case cases[] = {
        // 16 colours and more: each its own.
        {11, 3, 16, {{14, false}, {6, false}}},
        {11, 3, 256, {{14, false}, {6, false}}},
        {15, 1, 16, {{15, false}, {4, false}}},
        // 8 colours, no clash: folded as before.
        {15, 1, 8, {{7, true}, {4, false}}},
        {14, 0, 8, {{3, true}, {0, false}}},
        {3, 0, 8, {{6, false}, {0, false}}},
        // 8 colours, a bright foreground on its own dark form: the nearest
        // other colour, still bold.
        {11, 3, 8, {{7, true}, {6, false}}},
        {14, 6, 8, {{7, true}, {3, false}}},
        {9, 1, 8, {{6, true}, {4, false}}},
        {15, 7, 8, {{6, true}, {7, false}}},
        // Dark grey and light grey both become light grey.
        {8, 7, 8, {{3, true}, {7, false}}},
        {7, 8, 8, {{6, false}, {7, false}}},
        // The same colour on itself shows nothing by design, and stays so.
        {3, 3, 8, {{6, false}, {6, false}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(terminalCellColours(c.foreground, c.background, c.terminalColours), c.want)
            << int{c.foreground} << " on " << int{c.background} << " with " << c.terminalColours
            << " colours";
    }
}

// Every screen of the tour, at every moment it holds or prompts, shown on
// a terminal of each kind.
class CellsSeen final : public ScreenObserver {
  public:
    void onScreen(const ScreenIdentity& screen) override { name_ = screen.name; }
    void onHold(int, std::int64_t, const DisplayView& view) override { check(view); }
    void onPrompt(PromptKind, TextCell, const DisplayView& view) override { check(view); }

    int screens = 0;
    std::set<std::string> names;

  private:
    void check(const DisplayView& view) {
        const std::string name(name_);
        ++screens;
        names.insert(name);
        const TerminalPicture picture = terminalPicture(view);
        for (int terminalColours : {8, 16}) {
            int hidden = 0;
            std::ostringstream first;
            for (int row = 1; row <= TerminalPicture::Rows; ++row) {
                for (int column = 1; column <= TerminalPicture::Columns; ++column) {
                    const TerminalCell& cell = picture.at(row, column);
                    if (cell.character == U' ') {
                        continue;
                    }
                    const TerminalCellColours c =
                        terminalCellColours(cell.foreground, cell.background, terminalColours);
                    if (c.foreground.number == c.background.number) {
                        if (hidden++ == 0) {
                            first << "row " << row << " column " << column << ", colour "
                                  << int{cell.foreground} << " on " << int{cell.background};
                        }
                    }
                }
            }
            EXPECT_EQ(hidden, 0) << name << " with " << terminalColours << " colours: " << hidden
                                 << " cells drawn in their background colour, the first at "
                                 << first.str();
        }
    }

    std::string_view name_ = "(no screen yet)";
};

TEST(TerminalCellColours, EveryTourScreenShowsEveryCellAtEightAndSixteenColours) {
    OffscreenBackend backend(parseKeyScript(tourKeys()));
    CellsSeen seen;
    runProgram(backend, &seen);
    EXPECT_GT(seen.screens, 90);
    for (const char* name : {"class-menu", "class-page-01", "abbrev-menu", "hotline"}) {
        EXPECT_EQ(seen.names.count(name), 1u) << name << " is not in the tour";
    }
}

}  // namespace
}  // namespace medref
