// Display modes, colours, the cursor, printing, wrapping and scrolling.

#include "screen/fatal_error.h"
#include "support/screen_fixture.h"

namespace medref {
namespace {

using testing::ScreenTest;

TEST_F(ScreenTest, FirstSelectionOfModeNineGivesABlackSurfaceAndColourFifteen) {
    EXPECT_FALSE(screen.mode().has_value());
    screen.setMode(9);
    EXPECT_EQ(screen.surface().widthPx(), 640);
    EXPECT_EQ(screen.surface().heightPx(), 350);
    EXPECT_EQ(countPixels(0), 640u * 350u);
    EXPECT_EQ(screen.cursorCell(), (TextCell{1, 1}));
    screen.printLine(7, 32, "THE");
    EXPECT_EQ(cellColours(7, 32), (std::vector<int>{0, 15}));
}

TEST_F(ScreenTest, SelectingTheModeInForceKeepsTheScreenButResetsColoursAndPen) {
    screen.setMode(9);
    screen.drawFigure("BM 10,10 C2 R100");
    screen.setTextColour(4);
    screen.setMode(9);
    EXPECT_EQ(observer.modes.size(), 1u) << "the display is not switched again";
    EXPECT_EQ(countPixels(2), 101u) << "figures stay without a clear";
    EXPECT_EQ(screen.pen().x, 320);
    EXPECT_EQ(screen.pen().y, 175);
    EXPECT_EQ(screen.textColour(), 15) << "the colour set before setMode is lost";
    EXPECT_EQ(screen.pen().colour, 15);
}

TEST_F(ScreenTest, ClearKeepsTheTextColourAndCentresTheLastPoint) {
    screen.setMode(9);
    screen.setTextColour(4);
    screen.drawFigure("BM 5,5");
    screen.clear();
    EXPECT_EQ(screen.textColour(), 4);
    EXPECT_EQ(screen.pen().x, 320);
    EXPECT_EQ(screen.pen().y, 175);
    screen.setTextColour(16 + 4);  // mode 9 reduces colours with AND 15
    EXPECT_EQ(screen.textColour(), 4);
}

TEST_F(ScreenTest, ModeOneStraightFromModeNinePrintsWhiteOnBlackInEightByEightCells) {
    screen.setMode(9);
    screen.drawFigure("BM 0,0 C3 R600");
    screen.setMode(1);
    EXPECT_EQ(screen.surface().widthPx(), 320);
    EXPECT_EQ(screen.surface().heightPx(), 200);
    EXPECT_EQ(countPixels(0), 320u * 200u) << "the menu disappears";
    screen.printLine(10, 8, "YOU");
    // The first glyph's cell has its top-left pixel at (56, 72).
    bool glyphPixel = false;
    for (int y = 72; y < 80; ++y) {
        for (int x = 56; x < 64; ++x) {
            const int c = screen.surface().at(x, y);
            EXPECT_TRUE(c == 0 || c == 3);
            glyphPixel = glyphPixel || c == 3;
        }
    }
    EXPECT_TRUE(glyphPixel);
    EXPECT_EQ(screen.cells().at(10, 8).foreground, 15) << "colour 3 of mode 1 shows white";
}

TEST_F(ScreenTest, TextModeColoursApplyToWhatIsPrintedAfterThem) {
    screen.setMode(9);
    screen.setMode(0);
    screen.printLine(10, 6, "You entered an incorrect number!");
    const Cell& first = screen.cells().at(10, 6);
    EXPECT_EQ(first.code, 'Y');
    EXPECT_EQ(first.foreground, 7);
    EXPECT_EQ(first.background, 0);
    EXPECT_EQ(rowText(10, 6, 32), "You entered an incorrect number!");
    EXPECT_EQ(screen.cells().at(10, 38).hasText, false);

    screen.setTextColour(11, 0);
    screen.printLine(11, 1, "cyan");
    EXPECT_EQ(screen.cells().at(11, 1).foreground, 11);

    screen.setTextColour(0, 0);
    EXPECT_EQ(screen.cells().at(11, 1).foreground, 11) << "text already shown keeps its colours";
    screen.setTextColour(20, 9);  // blinking red on blue (9 keeps its low three bits)
    screen.printLine(12, 1, "b");
    EXPECT_EQ(screen.cells().at(12, 1).foreground, 4);
    EXPECT_TRUE(screen.cells().at(12, 1).blink);
    EXPECT_EQ(screen.cells().at(12, 1).background, 1);
    screen.setTextColour(0, 0);
    screen.clear();
    for (int row = 1; row <= 25; ++row) {
        for (int column = 1; column <= 80; ++column) {
            ASSERT_EQ(screen.cells().at(row, column).background, 0);
            ASSERT_EQ(screen.cells().at(row, column).code, ' ');
        }
    }
}

struct BadCall {
    const char* what;
    int mode;
    void (*call)(Screen&);
};

TEST_F(ScreenTest, OutOfRangeCallsAreFatalErrorFive) {
    const BadCall cases[] = {
        {"row 26", 9, [](Screen& s) { s.placeCursor(26, 1); }},
        {"row 0", 9, [](Screen& s) { s.placeCursor(0, 1); }},
        {"column 0", 9, [](Screen& s) { s.placeCursor(1, 0); }},
        {"column 81 in mode 9", 9, [](Screen& s) { s.placeCursor(1, 81); }},
        {"column 41 in mode 1", 1, [](Screen& s) { s.placeCursor(1, 41); }},
        {"mode 2", 9, [](Screen& s) { s.setMode(2); }},
        {"foreground 32 in mode 0", 0, [](Screen& s) { s.setTextColour(32, 0); }},
        {"background 16 in mode 0", 0, [](Screen& s) { s.setTextColour(7, 16); }},
        {"a figure in mode 0", 0, [](Screen& s) { s.drawFigure("U"); }},
        {"a fill in mode 0", 0, [](Screen& s) { s.fillRegion(-1, -1, 2, 3); }},
        {"a hold of -1 s", 9, [](Screen& s) { s.hold(-1); }},
        {"a hold of 86401 s", 9, [](Screen& s) { s.hold(86401); }},
    };
    for (const BadCall& c : cases) {
        OffscreenBackend b;
        Screen s(b);
        s.setMode(c.mode);
        try {
            c.call(s);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const FatalError& e) {
            EXPECT_EQ(e.number, 5) << c.what;
        }
    }
    for (int mode : {0, 1, 9}) {
        OffscreenBackend b;
        Screen s(b);
        s.setMode(mode);
        EXPECT_NO_THROW(s.placeCursor(25, 2)) << "mode " << mode;
    }
}

TEST_F(ScreenTest, PrintedTextIsAnOpaqueBoxOverAFilledRegion) {
    screen.setMode(9);
    screen.fillRegion(0, 0, 9, 3);  // no border anywhere: the whole surface
    screen.printLine(3, 35, " Main Menu ");
    for (int y = 28; y <= 41; ++y) {
        for (int x = 272; x <= 359; ++x) {
            const int c = screen.surface().at(x, y);
            ASSERT_TRUE(c == 0 || c == 15) << x << "," << y;
        }
    }
    EXPECT_EQ(screen.surface().at(271, 30), 9);
    EXPECT_EQ(screen.surface().at(360, 30), 9);
    EXPECT_EQ(screen.cursorCell(), (TextCell{4, 1}));
}

TEST_F(ScreenTest, TextsFollowTheFitAndWrapRules) {
    screen.setMode(9);
    screen.placeCursor(9, 4);
    screen.printText(std::string(75, 'x'));
    EXPECT_EQ(screen.cursorCell(), (TextCell{9, 79}));
    EXPECT_TRUE(screen.cells().at(9, 78).hasText);
    EXPECT_FALSE(screen.cells().at(9, 79).hasText);

    screen.placeCursor(3, 75);
    screen.printText("0123456789");  // does not fit: starts on the next row
    EXPECT_EQ(rowText(4, 1, 10), "0123456789");
    EXPECT_FALSE(screen.cells().at(3, 75).hasText);

    screen.placeCursor(5, 1);
    screen.printText(std::string(80, 'a') + "b");  // longer than a row: no fit step
    EXPECT_EQ(screen.cells().at(5, 80).code, 'a');
    EXPECT_EQ(screen.cells().at(6, 1).code, 'b');
}

TEST_F(ScreenTest, EndLineScrollsRowsOneToTwentyFourFromTheBottomRows) {
    screen.setMode(9);
    screen.printLine(2, 1, "two");
    screen.placeCursor(25, 1);
    screen.printText("twentyfive");
    screen.placeCursor(23, 1);
    screen.endLine();
    EXPECT_EQ(screen.cursorCell(), (TextCell{24, 1}));
    EXPECT_EQ(rowText(2, 1, 3), "two") << "no scroll from row 23";

    for (int row : {24, 25}) {
        screen.placeCursor(24, 1);
        screen.printText("bottom");
        screen.placeCursor(row, 5);
        screen.endLine();
        EXPECT_EQ(screen.cursorCell(), (TextCell{24, 1})) << "from row " << row;
        EXPECT_EQ(rowText(23, 1, 6), "bottom") << "from row " << row;
        EXPECT_FALSE(screen.cells().at(24, 1).hasText) << "row 24 freed";
        EXPECT_EQ(rowText(25, 1, 10), "twentyfive") << "row 25 never scrolls";
    }
}

TEST_F(ScreenTest, AFullBottomRowLeavesTheScrollPendingUntilTheNextEndLine) {
    screen.setMode(9);
    screen.printLine(10, 1, "ten");
    screen.placeCursor(24, 1);
    screen.printText(std::string(80, 'z'));
    EXPECT_EQ(screen.cursorCell(), (TextCell{24, 1}));
    EXPECT_TRUE(screen.scrollPending());
    EXPECT_EQ(rowText(10, 1, 3), "ten") << "no scroll yet";
    screen.endLine();
    EXPECT_EQ(rowText(9, 1, 3), "ten") << "exactly one scroll";
    EXPECT_EQ(rowText(23, 1, 3), "zzz");
    EXPECT_EQ(screen.cursorCell(), (TextCell{24, 1}));

    screen.placeCursor(24, 1);
    screen.printText(std::string(80, 'y'));
    screen.placeCursor(24, 1);  // cancels the pending scroll
    EXPECT_FALSE(screen.scrollPending());
    screen.printText("w");
    EXPECT_EQ(rowText(9, 1, 3), "ten");
    EXPECT_EQ(rowText(24, 1, 2), "wy");
}

TEST_F(ScreenTest, ScrollingMovesPixelsAndClearsRowTwentyFour) {
    screen.setMode(9);
    screen.drawFigure("BM 0,20 C5 R639");   // a drawing on text row 2 (y 14 to 27)
    screen.drawFigure("BM 0,330 C6 R639");  // row 24 (y 322 to 335)
    screen.drawFigure("BM 0,340 C7 R639");  // row 25
    screen.placeCursor(24, 1);
    screen.endLine();
    EXPECT_EQ(screen.surface().at(100, 6), 5) << "moved up one cell height";
    EXPECT_EQ(screen.surface().at(100, 316), 6);
    EXPECT_EQ(screen.surface().at(100, 330), 0) << "row 24 becomes colour 0";
    EXPECT_EQ(screen.surface().at(100, 340), 7) << "row 25 is not touched";
}

}  // namespace
}  // namespace medref
