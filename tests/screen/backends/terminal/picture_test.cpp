#include "screen/backends/terminal/picture.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <string>

#include "content/drawing.h"
#include "content/frame_styles.h"
#include "content/program_screens.h"
#include "navigation/main_menu.h"
#include "navigation/program.h"
#include "navigation/tour.h"
#include "screen/backends/offscreen/backend.h"
#include "screen/backends/terminal/frame_reader.h"
#include "screen/screen.h"
#include "screen/screen_observer.h"

namespace medref {
namespace {

std::string describe(const GraphicsCell& c) {
    return std::string(c.line ? "line" : "area") + " arms " + std::to_string(c.arms) +
           (c.doubleAcross ? " double across" : "") + (c.doubleDown ? " double down" : "") +
           " colour " + std::to_string(c.colour) + " on " + std::to_string(c.background);
}

// Three by three cells of 8x14 pixels; the case looks at the middle one, so
// its lines can run on into the neighbours as they do on a screen.
struct CellCase {
    const char* name;
    std::function<void(Surface&)> draw;
    GraphicsCell expected;
    std::vector<bool> masked = std::vector<bool>(9, false);
    int cell = 4;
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

constexpr std::uint8_t L = GraphicsCell::Left, R = GraphicsCell::Right, U = GraphicsCell::Up,
                       D = GraphicsCell::Down;

GraphicsCell line(std::uint8_t arms, std::uint8_t colour, std::uint8_t background,
                  bool vertical = false) {
    GraphicsCell c;
    c.line = true;
    c.arms = arms;
    c.vertical = vertical;
    c.colour = colour;
    c.background = background;
    return c;
}
GraphicsCell area(std::uint8_t background) {
    GraphicsCell c;
    c.background = background;
    return c;
}
GraphicsCell doubled(GraphicsCell c, bool across) {
    (across ? c.doubleAcross : c.doubleDown) = true;
    return c;
}

TEST(ReadGraphicsCells, ShowsAreasAsColoursAndLinesAsTheirCells) {
    const CellCase cases[] = {
        {"filled", [](Surface& s) { s.fill(9); }, area(9)},
        {"empty", [](Surface&) {}, area(0)},
        {"a stray pixel", [](Surface& s) { s.set(12, 20, 3); }, area(0)},
        {"a quarter of fill wins over black", [](Surface& s) { rows(s, 0, 17, 9); }, area(9)},
        {"less than a quarter gives way to black", [](Surface& s) { rows(s, 0, 16, 9); }, area(0)},
        {"an edge stands on the filled side",
         [](Surface& s) {
             rows(s, 26, 41, 9);
             hline(s, 0, 23, 25, 3);
         },
         line(L | R, 3, 9)},
        {"vertical edge", [](Surface& s) { vline(s, 8, 0, 41, 3); }, line(U | D, 3, 0, true)},
        {"top left corner",
         [](Surface& s) {
             hline(s, 11, 23, 18, 3);
             vline(s, 11, 18, 41, 3);
         },
         line(R | D, 3, 0)},
        {"a corner in the cell's last pixel column",
         [](Surface& s) {
             hline(s, 0, 15, 18, 3);
             vline(s, 15, 18, 41, 3);
         },
         line(L | D, 3, 0)},
        {"grid junction",
         [](Surface& s) {
             hline(s, 0, 23, 20, 3);
             vline(s, 8, 20, 41, 3);
         },
         line(L | R | D, 3, 0)},
        {"two lines with a filled band between are one double line on the band",
         [](Surface& s) {
             hline(s, 0, 23, 20, 1);
             rows(s, 21, 24, 11);
             hline(s, 0, 23, 25, 1);
         },
         doubled(line(L | R, 1, 11), true)},
        {"a double line whose inner line lies in the next cell is drawn at the outer one",
         [](Surface& s) {
             hline(s, 0, 23, 12, 1);
             rows(s, 13, 16, 11);
             hline(s, 2, 21, 17, 1);
         },
         area(0)},
        {"... where it stands on the band",
         [](Surface& s) {
             hline(s, 0, 23, 12, 1);
             rows(s, 13, 16, 11);
             hline(s, 2, 21, 17, 1);
         },
         doubled(line(L | R, 1, 11), true), std::vector<bool>(9, false), 1},
        {"a shadow a few pixels outside an edge is taken for the surround",
         [](Surface& s) {
             s.fill(2);
             for (int y = 0; y < 42; ++y) {
                 hline(s, 0, 13, y, 0);
             }
             vline(s, 9, 0, 41, 4);
             vline(s, 14, 0, 41, 4);
         },
         line(U | D, 4, 2, true)},
        {"... and the shadow's own cell is surround",
         [](Surface& s) {
             s.fill(2);
             for (int y = 0; y < 42; ++y) {
                 hline(s, 0, 17, y, 0);
             }
             vline(s, 13, 0, 41, 4);
             vline(s, 18, 0, 41, 4);
         },
         area(2), std::vector<bool>(9, false), 5},
        {"a line that runs into printed text goes on under it",
         [](Surface& s) { vline(s, 12, 0, 41, 3); },
         line(U | D, 3, 0, true),
         {false, false, false, false, false, false, false, true, false}},
    };
    for (const CellCase& c : cases) {
        Surface s(24, 42);
        c.draw(s);
        const std::vector<GraphicsCell> got = readGraphicsCells(s, {3, 3, 8, 14}, c.masked);
        const GraphicsCell& cell = got[static_cast<std::size_t>(c.cell)];
        EXPECT_EQ(cell, c.expected)
            << c.name << ": got " << describe(cell) << ", want " << describe(c.expected);
    }
}

// The sides a box-drawing character's lines leave through, and their weights.
struct Arms {
    std::uint8_t sides;
    bool doubleAcross;
    bool doubleDown;
};
const std::map<char32_t, Arms>& boxCharacters() {
    static const std::map<char32_t, Arms> table = [] {
        std::map<char32_t, Arms> t;
        const std::u32string order[4] = {U"─│┌┐└┘├┤┬┴┼", U"═│╒╕╘╛╞╡╤╧╪", U"─║╓╖╙╜╟╢╥╨╫",
                                         U"═║╔╗╚╝╠╣╦╩╬"};
        const std::uint8_t sides[11] = {L | R,     U | D,     R | D,        L | D,
                                        R | U,     L | U,     U | D | R,    U | D | L,
                                        L | R | D, L | R | U, L | R | U | D};
        for (int k = 0; k < 4; ++k) {
            for (int i = 0; i < 11; ++i) {
                const bool across = (k == 1 || k == 3) && (sides[i] & (L | R)) != 0;
                const bool down = (k == 2 || k == 3) && (sides[i] & (U | D)) != 0;
                t[order[k][static_cast<std::size_t>(i)]] = {sides[i], across, down};
            }
        }
        return t;
    }();
    return table;
}

// A picture whose frames each read as one clean box: every line that
// leaves a cell arrives in the next one with the same weight (or goes under
// printed text), no edge is doubled by a parallel line in the next cell,
// and a straight stretch of line keeps one colour and one background.
std::string seamsOf(const TerminalPicture& p) {
    std::string faults;
    const auto lineAt = [&](int row, int column) -> const Arms* {
        if (row < 1 || row > TerminalPicture::Rows || column < 1 ||
            column > TerminalPicture::Columns || p.at(row, column).kind != CellKind::Line) {
            return nullptr;
        }
        const auto it = boxCharacters().find(p.at(row, column).character);
        return it == boxCharacters().end() ? nullptr : &it->second;
    };
    const auto textAt = [&](int row, int column) {
        return row >= 1 && row <= TerminalPicture::Rows && column >= 1 &&
               column <= TerminalPicture::Columns && p.at(row, column).kind == CellKind::Printed;
    };
    for (int row = 1; row <= TerminalPicture::Rows; ++row) {
        for (int column = 1; column <= TerminalPicture::Columns; ++column) {
            const TerminalCell& cell = p.at(row, column);
            if (cell.kind != CellKind::Line) {
                continue;
            }
            const std::string where = std::to_string(row) + "," + std::to_string(column) + ": ";
            const Arms* a = lineAt(row, column);
            if (a == nullptr) {
                faults += where + "not a box character\n";
                continue;
            }
            struct Side {
                std::uint8_t arm, opposite;
                int dr, dc;
                bool across;
            };
            for (const Side s : {Side{L, R, 0, -1, true}, Side{R, L, 0, 1, true},
                                 Side{U, D, -1, 0, false}, Side{D, U, 1, 0, false}}) {
                const Arms* n = lineAt(row + s.dr, column + s.dc);
                const bool leaves = (a->sides & s.arm) != 0;
                const bool arrives = n != nullptr && (n->sides & s.opposite) != 0;
                if (leaves && !arrives && !textAt(row + s.dr, column + s.dc)) {
                    faults += where + "a line leaves and goes nowhere\n";
                } else if (!leaves && arrives) {
                    faults += where + "a line arrives and stops\n";
                } else if (leaves && arrives &&
                           (s.across ? a->doubleAcross != n->doubleAcross
                                     : a->doubleDown != n->doubleDown)) {
                    faults += where + "a line changes weight\n";
                } else if (leaves && arrives && n->sides == a->sides &&
                           (a->sides == (L | R) || a->sides == (U | D))) {
                    const TerminalCell& next = p.at(row + s.dr, column + s.dc);
                    if (next.foreground != cell.foreground || next.background != cell.background) {
                        faults += where + "a straight line changes colour\n";
                    }
                }
            }
            const Arms* right = lineAt(row, column + 1);
            if (a->sides == (U | D) && right != nullptr && right->sides == (U | D)) {
                faults += where + "a doubled vertical edge\n";
            }
            const Arms* below = lineAt(row + 1, column);
            if (a->sides == (L | R) && below != nullptr && below->sides == (L | R)) {
                faults += where + "a doubled horizontal edge\n";
            }
        }
    }
    return faults;
}

TEST(TerminalPicture, EveryFrameStyleReadsAsOneCleanBox) {
    for (const FrameStyle* style : AllFrameStyles) {
        OffscreenBackend backend;
        Screen screen(backend);
        drawScreen(screen, *style, nullptr, {});
        const TerminalPicture picture = terminalPicture(screen.view());
        EXPECT_EQ(seamsOf(picture), "") << style->name;
        int lines = 0;
        for (int row = 1; row <= TerminalPicture::Rows; ++row) {
            for (int column = 1; column <= TerminalPicture::Columns; ++column) {
                const TerminalCell& cell = picture.at(row, column);
                if (cell.kind == CellKind::Line) {
                    ++lines;
                    EXPECT_EQ(cell.foreground, style->borderColour)
                        << style->name << " at " << row << "," << column;
                }
            }
        }
        EXPECT_GT(lines, 40) << style->name;
    }
}

// Every screen of the tour, with its text, prompts and notices.
class TourPictures final : public ScreenObserver {
  public:
    void onScreen(const ScreenIdentity& screen) override { shown_ = screen.name; }
    void onHold(int, std::int64_t, const DisplayView& view) override {
        shots.push_back({std::string(shown_), terminalPicture(view)});
    }
    void onPrompt(PromptKind, TextCell, const DisplayView& view) override {
        shots.push_back({std::string(shown_), terminalPicture(view)});
    }
    std::vector<std::pair<std::string, TerminalPicture>> shots;

  private:
    std::string_view shown_;
};

TEST(TerminalPicture, EveryScreenOfTheTourReadsCleanly) {
    TourPictures tour;
    OffscreenBackend backend(parseKeyScript(tourKeys()));
    runProgram(backend, &tour);
    ASSERT_GT(tour.shots.size(), 50u);
    for (const auto& [name, picture] : tour.shots) {
        EXPECT_EQ(seamsOf(picture), "") << name;
    }
}

TEST(TerminalPicture, ShowsTheDoubleFrameOfTheAbbreviationsMenuWhole) {
    OffscreenBackend backend;
    Screen screen(backend);
    drawScreen(screen, AbbrevMenuFrame, nullptr, {});
    const TerminalPicture picture = terminalPicture(screen.view());
    // Outer rectangle (160,36)-(500,286): columns 21 and 63, rows 3 and 21;
    // blue double lines on the light cyan band.
    struct Expect {
        int row = 0, column = 0;
        char32_t character = 0;
    };
    for (const Expect& e :
         {Expect{3, 21, U'╔'}, Expect{3, 63, U'╗'}, Expect{21, 21, U'╚'}, Expect{21, 63, U'╝'},
          Expect{3, 40, U'═'}, Expect{21, 40, U'═'}, Expect{10, 21, U'║'}, Expect{10, 63, U'║'}}) {
        EXPECT_EQ(picture.at(e.row, e.column),
                  (TerminalCell{e.character, 1, 11, false, CellKind::Line}))
            << e.row << "," << e.column;
    }
    EXPECT_EQ(picture.at(10, 62), (TerminalCell{U' ', 0, 0, false, CellKind::Area}));
    EXPECT_EQ(picture.at(10, 64), (TerminalCell{U' ', 0, 0, false, CellKind::Area}));
}

TEST(TerminalPicture, ShowsAFramedScreenWithItsCornersEdgesAndText) {
    OffscreenBackend backend;
    Screen screen(backend);
    drawScreen(screen, MainMenuFrame, nullptr, MainMenuLines);
    const TerminalPicture picture = terminalPicture(screen.view());

    struct Expect {
        int row = 0, column = 0;
        TerminalCell cell;
    };
    // The rectangle (120,50)-(530,285): columns 16 and 67, rows 4 and 21, its
    // lines on the light blue surround all round.
    const Expect expected[] = {
        {4, 16, {U'┌', 3, 9, false, CellKind::Line}},
        {4, 67, {U'┐', 3, 9, false, CellKind::Line}},
        {21, 16, {U'└', 3, 9, false, CellKind::Line}},
        {21, 67, {U'┘', 3, 9, false, CellKind::Line}},
        {4, 30, {U'─', 3, 9, false, CellKind::Line}},
        {21, 30, {U'─', 3, 9, false, CellKind::Line}},
        {10, 16, {U'│', 3, 9, false, CellKind::Line}},
        {10, 67, {U'│', 3, 9, false, CellKind::Line}},
        {1, 1, {U' ', 9, 9, false, CellKind::Area}},
        {12, 40, {U' ', 0, 0, false, CellKind::Area}},
        {3, 35, {U' ', 15, 0, false, CellKind::Printed}},
        {3, 36, {U'M', 15, 0, false, CellKind::Printed}},
        // The first choice's number, wherever the main menu's entries put it.
        {MainMenuLines[1].row,
         MainMenuLines[1].column + 1,
         {U'1', 15, 0, false, CellKind::Printed}},
    };
    for (const Expect& e : expected) {
        EXPECT_EQ(picture.at(e.row, e.column), e.cell) << e.row << "," << e.column;
    }
}

TEST(TerminalPicture, ShowsWhatLiesUnderTheInputMark) {
    // The main menu's prompt, on the light blue surround.
    struct FirstPrompt final : ScreenObserver {
        void onPrompt(PromptKind, TextCell, const DisplayView& view) override {
            if (!mark) {
                mark = view.inputMark;
                picture = terminalPicture(view);
            }
        }
        std::optional<TextCell> mark;
        TerminalPicture picture;
    } prompt;
    OffscreenBackend backend(parseKeyScript(""));
    runProgram(backend, &prompt);
    ASSERT_TRUE(prompt.mark);
    EXPECT_EQ(prompt.picture.at(prompt.mark->row, prompt.mark->column),
              (TerminalCell{U' ', 9, 9, false, CellKind::Area}));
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
    EXPECT_EQ(picture.at(1, 1), (TerminalCell{U'A', 14, 1, true, CellKind::Printed}));
    EXPECT_EQ(picture.at(1, 2), (TerminalCell{U' ', 7, 0, false, CellKind::Area}));
    EXPECT_EQ(picture.at(25, 80), (TerminalCell{U'☺', 15, 4, false, CellKind::Printed}));
    EXPECT_EQ(picture.at(2, 3), (TerminalCell{U'ä', 11, 0, false, CellKind::Printed}));
}

TEST(TerminalPicture, CentresTheFortyColumnsOfModeOne) {
    OffscreenBackend backend;
    Screen screen(backend);
    screen.setMode(ScreenMode::Graphics4);
    screen.printLine(10, 8, "Hi");
    const TerminalPicture picture = terminalPicture(screen.view());
    EXPECT_EQ(picture.at(10, 28).character, U'H');
    EXPECT_EQ(picture.at(10, 29).character, U'i');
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
