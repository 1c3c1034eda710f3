#include "screen/backends/terminal_cells.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/drawing.h"
#include "content/frame_styles.h"
#include "content/program_screens.h"
#include "screen/backends/offscreen_backend.h"
#include "screen/screen.h"

namespace medref {
namespace {

std::string describe(const TerminalCell& c) {
    return "U+" + std::to_string(static_cast<unsigned>(c.character)) + " fg " +
           std::to_string(c.foreground) + " bg " + std::to_string(c.background) +
           (c.blink ? " blinking" : "");
}

// Three by three cells of 8x14 pixels; the case looks at the middle one, so
// its lines can run on into the neighbours as they do on a screen.
struct CellCase {
    const char* name;
    std::function<void(Surface&)> draw;
    TerminalCell expected;
};

void rows(Surface& s, int y0, int y1, std::uint8_t c) {
    for (int y = y0; y <= y1; ++y) {
        for (int x = 0; x < s.widthPx(); ++x) {
            s.set(x, y, c);
        }
    }
}
void hline(Surface& s, int x0, int x1, int y, std::uint8_t c) {
    for (int x = x0; x <= x1; ++x) {
        s.set(x, y, c);
    }
}
void vline(Surface& s, int x, int y0, int y1, std::uint8_t c) {
    for (int y = y0; y <= y1; ++y) {
        s.set(x, y, c);
    }
}

TEST(SummariseCell, ShowsAreasAsColoursAndLinesAsLineDrawing) {
    const CellCase cases[] = {
        {"filled", [](Surface& s) { s.fill(9); }, {U' ', 9, 9}},
        {"empty", [](Surface&) {}, {U' ', 0, 0}},
        {"a stray pixel", [](Surface& s) { s.set(12, 20, 3); }, {U' ', 0, 0}},
        {"top edge of a filled surround",
         [](Surface& s) {
             rows(s, 0, 21, 9);
             hline(s, 0, 23, 22, 3);
         },
         {U'─', 3, 9}},
        {"fill under a quarter of the cell gives way to black",
         [](Surface& s) {
             rows(s, 26, 41, 9);
             hline(s, 0, 23, 25, 3);
         },
         {U'─', 3, 0}},
        {"a quarter of fill wins over black",
         [](Surface& s) {
             rows(s, 0, 17, 9);
             hline(s, 0, 23, 18, 3);
         },
         {U'─', 3, 9}},
        {"vertical edge", [](Surface& s) { vline(s, 8, 0, 41, 3); }, {U'│', 3, 0}},
        {"top left corner",
         [](Surface& s) {
             hline(s, 11, 23, 18, 3);
             vline(s, 11, 18, 41, 3);
         },
         {U'┌', 3, 0}},
        {"top right corner in the cell's last column",
         [](Surface& s) {
             hline(s, 0, 15, 18, 3);
             vline(s, 15, 18, 41, 3);
         },
         {U'┐', 3, 0}},
        {"a line that turns just past the cell",
         [](Surface& s) {
             hline(s, 0, 16, 18, 3);
             vline(s, 16, 18, 41, 3);
         },
         {U'─', 3, 0}},
        {"bottom right corner",
         [](Surface& s) {
             vline(s, 13, 0, 20, 2);
             hline(s, 0, 13, 20, 2);
         },
         {U'┘', 2, 0}},
        {"grid junction",
         [](Surface& s) {
             hline(s, 0, 23, 20, 3);
             vline(s, 8, 20, 41, 3);
         },
         {U'┬', 3, 0}},
        {"double band",
         [](Surface& s) {
             hline(s, 0, 23, 20, 1);
             rows(s, 21, 24, 11);
             hline(s, 0, 23, 25, 1);
         },
         {U'═', 1, 11}},
        {"double corner with its band",
         [](Surface& s) {
             for (int y = 21; y <= 41; ++y) {
                 hline(s, 11, 23, y, 11);
             }
             hline(s, 10, 23, 20, 1);
             vline(s, 10, 20, 41, 1);
             for (int y = 25; y <= 41; ++y) {
                 hline(s, 15, 23, y, 0);
             }
             hline(s, 15, 23, 25, 1);
             vline(s, 15, 25, 41, 1);
         },
         {U'╔', 1, 11}},
        {"diagonal",
         [](Surface& s) {
             s.fill(4);
             for (int i = 0; i < 8; ++i) {
                 s.set(8 + i, 16 + i, 2);
             }
         },
         {U'╲', 2, 4}},
    };
    for (const CellCase& c : cases) {
        Surface s(24, 42);
        c.draw(s);
        const TerminalCell got = summariseCell(s, 8, 14, 8, 14);
        EXPECT_EQ(got, c.expected)
            << c.name << ": got " << describe(got) << ", want " << describe(c.expected);
    }
}

TEST(TerminalPicture, ShowsAFramedScreenWithItsCornersEdgesAndText) {
    OffscreenBackend backend;
    Screen screen(backend);
    drawScreen(screen, MainMenuFrame, nullptr, MainMenuLines);
    const TerminalPicture picture = terminalPicture(screen.view());

    struct Expect {
        int row, column;
        TerminalCell cell;
    };
    // The rectangle (120,50)-(530,285): columns 16 and 67, rows 4 and 21.
    const Expect expected[] = {
        {4, 16, {U'┌', 3, 9}},   {4, 67, {U'┐', 3, 9}},  {21, 16, {U'└', 3, 0}},
        {21, 67, {U'┘', 3, 0}},  {4, 30, {U'─', 3, 9}},  {21, 30, {U'─', 3, 9}},
        {10, 16, {U'│', 3, 0}},  {10, 67, {U'│', 3, 9}}, {1, 1, {U' ', 9, 9}},
        {12, 40, {U' ', 0, 0}},  {3, 35, {U' ', 15, 0}}, {3, 36, {U'M', 15, 0}},
        {19, 31, {U'7', 15, 0}},
    };
    for (const Expect& e : expected) {
        const TerminalCell& got = picture.at(e.row, e.column);
        EXPECT_EQ(got.character, e.cell.character)
            << e.row << "," << e.column << ": " << describe(got);
        EXPECT_EQ(got.foreground, e.cell.foreground)
            << e.row << "," << e.column << ": " << describe(got);
        if (e.cell.character != U'┌' && e.cell.character != U'┐' && e.cell.character != U'└' &&
            e.cell.character != U'┘') {
            EXPECT_EQ(got.background, e.cell.background)
                << e.row << "," << e.column << ": " << describe(got);
        }
    }
}

TEST(TerminalPicture, ShowsTextModeCellsAsTheyAre) {
    Surface surface(640, 350);
    CellGrid cells;
    cells.at(1, 1) = {'A', 14, 1, true, false};
    cells.at(1, 2) = {0, 7, 0, false, false};
    cells.at(25, 80) = {1, 15, 4, false, false};
    cells.at(2, 3) = {132, 11, 0, false, false};
    const TerminalPicture picture =
        terminalPicture({ScreenMode::Text, surface, cells, std::nullopt});
    EXPECT_EQ(picture.at(1, 1), (TerminalCell{U'A', 14, 1, true}));
    EXPECT_EQ(picture.at(1, 2), (TerminalCell{U' ', 7, 0, false}));
    EXPECT_EQ(picture.at(25, 80), (TerminalCell{U'☺', 15, 4, false}));
    EXPECT_EQ(picture.at(2, 3), (TerminalCell{U'ä', 11, 0, false}));
}

TEST(TerminalPicture, CentresTheFortyColumnsOfModeOne) {
    OffscreenBackend backend;
    Screen screen(backend);
    screen.setMode(ScreenMode::Graphics4);
    screen.printLine(10, 8, "Hi");
    const TerminalPicture picture = terminalPicture(screen.view());
    EXPECT_EQ(picture.at(10, 28).character, U'H') << describe(picture.at(10, 28));
    EXPECT_EQ(picture.at(10, 29).character, U'i') << describe(picture.at(10, 29));
    // Mode 1 prints in its colour 3, white.
    EXPECT_EQ(picture.at(10, 28).foreground, 15);
    EXPECT_EQ(picture.at(10, 8), (TerminalCell{U' ', 7, 0, false}));

    // Mode 1's colour 1 is light cyan.
    Surface surface(320, 200, 1);
    CellGrid cells(40, 25);
    const TerminalPicture cyan =
        terminalPicture({ScreenMode::Graphics4, surface, cells, std::nullopt});
    EXPECT_EQ(cyan.at(1, 21), (TerminalCell{U' ', 11, 11, false}));
    EXPECT_EQ(cyan.at(1, 20), (TerminalCell{U' ', 7, 0, false}));
}

}  // namespace
}  // namespace medref
