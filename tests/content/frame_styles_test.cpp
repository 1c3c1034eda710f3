// Every frame style drawn by the drawing sequence, checked against pixel
// probes and the size of the region its fill colours.

#include "content/frame_styles.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "content/drawing.h"
#include "screen/backends/offscreen/backend.h"

namespace medref {
namespace {

struct Probe {
    int x;
    int y;
    int colour;
};

struct FrameCase {
    const FrameStyle* style;
    int endX;  // where the outline ends: LastPoint before the fill
    int endY;
    long filledPixels;  // pixels of the fill colour afterwards; -1: not checked
    std::vector<Probe> probes;
};

// Single rectangles: the fill colours everything outside (w + 1) x (h + 1).
constexpr long outside(int w, int h) {
    return 640L * 350L - (w + 1L) * (h + 1L);
}
// Double rectangles: the band between the outer one's inside and the inner one.
constexpr long band(int w, int h) {
    return (w - 1L) * (h - 1L) - (w - 9L) * (h - 9L);
}

std::vector<FrameCase> frameCases() {
    return {
        {&TitleFrame, 140, 60, outside(380, 200), {{139, 59, 9}, {300, 150, 0}, {140, 60, 2}}},
        {&MainMenuFrame,
         120,
         50,
         127004,
         {{119, 49, 9},
          {531, 200, 9},
          {300, 286, 9},
          {121, 51, 0},
          {300, 284, 0},
          {120, 50, 3},
          {530, 285, 3}}},
        {&AbbrevMenuFrame,
         165,
         41,
         4640,
         {{164, 40, 11}, {162, 200, 11}, {498, 283, 11}, {159, 35, 0}, {166, 42, 0}}},
        {&AbbrevPageFrame, 15, 25, band(610, 320), {{14, 24, 11}, {9, 19, 0}, {16, 26, 0}}},
        {&AbbrevPageFrameTall, 15, 15, band(610, 310), {{14, 14, 11}, {12, 5, 0}, {300, 325, 0}}},
        {&CategoryPageFrame, 10, 20, outside(620, 300), {{9, 19, 1}, {300, 100, 0}, {5, 345, 1}}},
        {&CprMenuFrame, 150, 115, 185159, {{149, 114, 8}, {300, 200, 0}, {150, 115, 3}}},
        {&CprPageFrame, 10, 30, outside(620, 300), {{9, 29, 8}, {300, 25, 8}, {300, 100, 0}}},
        {&CprPageFrameHigh, 10, 15, outside(620, 300), {{9, 14, 8}, {300, 320, 8}, {300, 20, 0}}},
        {&ClassMenuFrame,
         595,
         45,
         -1,
         {{594, 44, 11},
          {300, 60, 0},
          {300, 150, 0},
          {598, 200, 0},
          {300, 268, 0},
          {610, 200, 11}}},
        {&ClassPageFrame, 12, 26, outside(620, 300), {{11, 25, 11}, {300, 100, 0}, {635, 5, 11}}},
        {&SuffixMenuFrame,
         595,
         45,
         -1,
         {{300, 60, 0}, {300, 150, 0}, {215, 85, 2}, {300, 85, 2}, {405, 85, 2}, {594, 44, 4}}},
        {&SuffixPageFrame,
         605,
         16,
         -1,
         {{604, 15, 4}, {300, 100, 0}, {607, 200, 0}, {300, 309, 0}, {612, 200, 4}}},
        {&SuffixPageFrameLow,
         605,
         20,
         -1,
         {{604, 19, 4}, {300, 100, 0}, {607, 200, 0}, {300, 313, 0}, {300, 18, 4}}},
        {&HotlineFrame,
         600,
         18,
         -1,
         {{602, 200, 0}, {300, 311, 0}, {607, 200, 2}, {300, 316, 2}, {599, 17, 2}}},
    };
}

long count(const Surface& s, int colour) {
    return std::count(s.pixels().begin(), s.pixels().end(), static_cast<std::uint8_t>(colour));
}

TEST(FrameStyles, EachStyleDrawsItsOutlineAndFillsItsRegion) {
    for (const FrameCase& c : frameCases()) {
        const FrameStyle& style = *c.style;
        OffscreenBackend backend;
        Screen screen(backend);
        screen.setMode(9);
        screen.clear();
        screen.setMode(9);
        screen.drawFigure(style.moveFigure);
        screen.drawFigure(style.outlineFigure);
        EXPECT_EQ(screen.pen().x, c.endX) << style.name;
        EXPECT_EQ(screen.pen().y, c.endY) << style.name;
        drawFrame(screen, style);
        EXPECT_EQ(screen.pen().x, c.endX - 1) << style.name << ": the seed";
        EXPECT_EQ(screen.pen().y, c.endY - 1) << style.name << ": the seed";
        EXPECT_EQ(screen.textColour(), style.textColour.value_or(15)) << style.name;
        if (c.filledPixels >= 0) {
            EXPECT_EQ(count(screen.surface(), *style.fillColour), c.filledPixels) << style.name;
        }
        for (const Probe& p : c.probes) {
            EXPECT_EQ(screen.surface().at(p.x, p.y), p.colour)
                << style.name << " at (" << p.x << ", " << p.y << ")";
        }
    }
}

TEST(FrameStyles, TheFillNeverEntersTheShadowBands) {
    // The bands under and right of the rectangle hold only black and the
    // frame's own diagonal strokes; a fill that also spread across corners
    // would leak into them.
    OffscreenBackend backend;
    Screen screen(backend);
    drawFrame(screen, HotlineFrame);
    long black = 0;
    for (int y = 309; y <= 312; ++y) {
        for (int x = 31 + (y - 308); x <= 604; ++x) {
            ASSERT_NE(screen.surface().at(x, y), 2) << x << "," << y;
            black += screen.surface().at(x, y) == 0;
        }
    }
    for (int y = 19 + 1; y <= 308; ++y) {
        for (int x = 601; x <= 604; ++x) {
            if (x - 600 < y - 18) {  // below the top-right diagonal
                ASSERT_NE(screen.surface().at(x, y), 2) << x << "," << y;
            }
        }
    }
    EXPECT_GT(black, 4 * 560);
}

TEST(FrameStyles, TheLabValuesGridLiesOverTheFilledPageFrame) {
    OffscreenBackend backend;
    Screen screen(backend);
    drawFrame(screen, CprPageFrame);
    screen.drawFigure(LabValuesGrid.moveFigure);
    screen.drawFigure(LabValuesGrid.outlineFigure);
    for (int y = 80; y <= 280; ++y) {
        for (int x : {220, 360, 460}) {
            EXPECT_EQ(screen.surface().at(x, y), 3) << x << "," << y;
        }
    }
    for (int x = 220; x <= 460; ++x) {
        for (int y : {80, 280}) {
            EXPECT_EQ(screen.surface().at(x, y), 3) << x << "," << y;
        }
    }
    EXPECT_EQ(screen.surface().at(290, 180), 0);
    EXPECT_EQ(screen.surface().at(410, 180), 0);
    EXPECT_EQ(screen.surface().at(5, 5), 8);
    EXPECT_EQ(screen.pen().x, 460);
    EXPECT_EQ(screen.pen().y, 80);
}

}  // namespace
}  // namespace medref

namespace medref {
namespace {

// Whether any pixel of the cell holds the colour.
bool cellHolds(const Surface& surface, int row, int column, int colour) {
    for (int y = (row - 1) * 14; y < row * 14; ++y) {
        for (int x = (column - 1) * 8; x < column * 8; ++x) {
            if (surface.row(y)[x] == colour) {
                return true;
            }
        }
    }
    return false;
}

// The columns a style declares as inside are exactly those its outline
// leaves clear across the middle of the frame: none of them is crossed, and
// the columns on either side are (unless the side is the last column any
// text may reach).
TEST(FrameStyles, TheInsideColumnsAreThoseTheOutlineLeavesClear) {
    for (const FrameStyle* style : AllFrameStyles) {
        if (!style->fillColour) {
            continue;  // an overlay, with no lines of its own
        }
        OffscreenBackend backend;
        Screen screen(backend);
        drawFrame(screen, *style);
        const Surface& surface = screen.surface();
        int top = surface.heightPx();
        int bottom = -1;
        for (int y = 0; y < surface.heightPx(); ++y) {
            for (int x = 0; x < surface.widthPx(); ++x) {
                if (surface.row(y)[x] == style->borderColour) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        const int middleRow = (top + bottom) / 2 / 14 + 1;
        for (int column = style->inside.first; column <= style->inside.last; ++column) {
            EXPECT_FALSE(cellHolds(surface, middleRow, column, style->borderColour))
                << style->name << ": the outline crosses column " << column;
        }
        EXPECT_TRUE(cellHolds(surface, middleRow, style->inside.first - 1, style->borderColour))
            << style->name << ": column " << style->inside.first - 1 << " is clear too";
        if (style->inside.last < TextColumns{}.last) {
            EXPECT_TRUE(cellHolds(surface, middleRow, style->inside.last + 1, style->borderColour))
                << style->name << ": column " << style->inside.last + 1 << " is clear too";
        }
    }
}

// The last row a style lets text take is the last one its bottom edge leaves
// clear: the row under it holds the edge, across the middle of the frame.
TEST(FrameStyles, TheLastRowIsTheLastAboveTheBottomEdge) {
    for (const FrameStyle* style : AllFrameStyles) {
        if (!style->fillColour) {
            continue;  // an overlay, with no lines of its own
        }
        OffscreenBackend backend;
        Screen screen(backend);
        drawFrame(screen, *style);
        const int middleColumn = (style->inside.first + style->inside.last) / 2;
        EXPECT_FALSE(cellHolds(screen.surface(), style->lastRow, middleColumn, style->borderColour))
            << style->name << ": the bottom edge crosses row " << style->lastRow;
        EXPECT_TRUE(
            cellHolds(screen.surface(), style->lastRow + 1, middleColumn, style->borderColour))
            << style->name << ": row " << style->lastRow + 1 << " is clear of the bottom edge too";
    }
}

struct FitCase {
    const char* name = nullptr;
    TextLine line;
    bool fits = false;
};

TEST(FitsFrame, TakesOnlyLinesWithTextInsideTheColumnsAndAboveTheBottomEdge) {
    const FrameStyle& frame = AbbrevMenuFrame;  // columns 22 to 61, rows to 20
    const FitCase cases[] = {
        {"a line inside", {20, 22, "(20)=Quit", LineOrigin::Quoted}, true},
        {"a line on the bottom edge", {21, 22, "(20)=Quit", LineOrigin::Quoted}, false},
        {"a line left of the frame", {10, 21, "(20)=Quit", LineOrigin::Quoted}, false},
        {"a line past the right edge", {10, 55, "(20)=Quit", LineOrigin::Quoted}, false},
        {"the empty line a forgotten entry leaves", {}, false},
        {"a line at row 0", {0, 22, "(20)=Quit", LineOrigin::Quoted}, false},
    };
    for (const FitCase& c : cases) {
        const TextLine lines[] = {c.line};
        EXPECT_EQ(fitsFrame(lines, frame), c.fits) << c.name;
    }
}

}  // namespace
}  // namespace medref
