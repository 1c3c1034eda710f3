#include "screen/backends/terminal/rows.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "navigation/program.h"
#include "navigation/tour.h"
#include "screen/backends/offscreen/backend.h"
#include "screen/screen_observer.h"

namespace medref {
namespace {

// A picture drawn by rows: ' ' blank on black, '~' blank on blue, '|' a
// vertical edge, '-' a horizontal edge, any other character text.
TerminalPicture pictureOf(const std::vector<std::string>& rows) {
    TerminalPicture p;
    for (int row = 1; row <= TerminalPicture::Rows; ++row) {
        const std::string& r = rows[static_cast<std::size_t>(row - 1)];
        for (int column = 1; column <= TerminalPicture::Columns; ++column) {
            const char c = column <= static_cast<int>(r.size())
                               ? r[static_cast<std::size_t>(column - 1)]
                               : ' ';
            TerminalCell& cell = p.at(row, column);
            switch (c) {
                case ' ':
                    cell = {U' ', 0, 0, false, CellKind::Area};
                    break;
                case '~':
                    cell = {U' ', 9, 9, false, CellKind::Area};
                    break;
                case '|':
                    cell = {U'│', 3, 0, false, CellKind::Line};
                    break;
                case '-':
                    cell = {U'─', 3, 0, false, CellKind::Line};
                    break;
                default:
                    cell = {static_cast<char32_t>(c), 15, 0, false, CellKind::Printed};
            }
        }
    }
    return p;
}

std::vector<int> allBut(std::vector<int> left) {
    std::vector<int> rows;
    for (int row = 1; row <= TerminalPicture::Rows; ++row) {
        if (std::find(left.begin(), left.end(), row) == left.end()) {
            rows.push_back(row);
        }
    }
    return rows;
}

TEST(RowsToShow, LeaveOutWhatMattersLeastFirst) {
    // A box from row 2 to row 22, text on rows 4 to 20; two rows of nothing
    // but the box's sides on rows 3 and 21, and a pair of them on 11 and 12.
    std::vector<std::string> box(25, "");
    box[1] = "  -----";
    for (int r = 3; r <= 21; ++r) {
        box[static_cast<std::size_t>(r - 1)] = "  | x |";
    }
    box[2] = box[10] = box[11] = box[20] = "  |   |";
    box[21] = "  -----";
    box[22] = "Prompt?";
    std::vector<std::string> full(25, "text");
    std::vector<std::string> surround = box;
    surround[0] = surround[23] = surround[24] =
        "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~"
        "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~";
    std::vector<std::string> mixed = box;
    mixed[23] = "~~~ ";  // not one colour: not blank

    struct Case {
        const char* name;
        std::vector<std::string> rows;
        std::optional<int> mark;
        int available;
        std::vector<int> shown;
    };
    const Case cases[] = {
        {"enough rows: all of them", box, 23, 25, allBut({})},
        {"more than enough", box, 23, 40, allBut({})},
        {"blank rows first, the lowest first", box, 23, 24, allBut({25})},
        {"blank rows of the surround colour too", surround, 23, 23, allBut({24, 25})},
        {"a row of two colours is not blank", mixed, 23, 23, allBut({1, 25})},
        {"then a repeated row of sides (12), then the lowest row of sides (21)", box, 23, 21,
         allBut({1, 24, 25, 12})},
        {"", box, 23, 20, allBut({1, 24, 25, 12, 21})},
        {"then edges, after every row of sides", box, 23, 17,
         allBut({1, 24, 25, 12, 21, 11, 3, 22})},
        {"text only when nothing else is left, the input mark last", full, 1, 24, allBut({25})},
        {"", full, 25, 23, allBut({23, 24})},
        {"no rows", box, 23, 0, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rowsToShow(pictureOf(c.rows), c.mark, c.available), c.shown) << c.name;
    }
}

// Every screen of the tour, as the terminal shows it.
struct TourScreen {
    std::string name;
    TerminalPicture picture;
    std::optional<TextCell> mark;
};

class TourRecorder final : public ScreenObserver {
  public:
    void onScreen(const ScreenIdentity& screen) override { shown_ = screen.name; }
    void onHold(int, std::int64_t, const DisplayView& view) override {
        screens.push_back({std::string(shown_), terminalPicture(view), view.inputMark});
    }
    void onPrompt(PromptKind, TextCell, const DisplayView& view) override {
        screens.push_back({std::string(shown_), terminalPicture(view), view.inputMark});
    }
    std::vector<TourScreen> screens;

  private:
    std::string_view shown_;
};

bool rowIsBlank(const TerminalPicture& p, int row) {
    for (int column = 1; column <= TerminalPicture::Columns; ++column) {
        const TerminalCell& cell = p.at(row, column);
        if (cell.kind != CellKind::Area || cell.background != p.at(row, 1).background) {
            return false;
        }
    }
    return true;
}

bool rowHasText(const TerminalPicture& p, int row) {
    for (int column = 1; column <= TerminalPicture::Columns; ++column) {
        if (p.at(row, column).kind == CellKind::Printed) {
            return true;
        }
    }
    return false;
}

// At 24 rows every screen gives up only a blank row; at 23 it keeps every
// row with text and the prompt's row.
TEST(RowsToShow, EveryScreenOfTheTourKeepsItsTextAndPromptIn23And24Rows) {
    TourRecorder tour;
    OffscreenBackend backend(parseKeyScript(tourKeys()));
    runProgram(backend, &tour);
    ASSERT_GT(tour.screens.size(), 50u);
    for (const TourScreen& s : tour.screens) {
        const std::optional<int> markRow = s.mark ? std::optional<int>(s.mark->row) : std::nullopt;
        for (int available : {24, 23}) {
            const std::vector<int> shown = rowsToShow(s.picture, markRow, available);
            ASSERT_EQ(shown.size(), static_cast<std::size_t>(available)) << s.name;
            for (int row = 1; row <= TerminalPicture::Rows; ++row) {
                if (std::find(shown.begin(), shown.end(), row) != shown.end()) {
                    continue;
                }
                EXPECT_FALSE(rowHasText(s.picture, row))
                    << s.name << " in " << available << " rows leaves out text row " << row;
                EXPECT_NE(markRow, row) << s.name << " in " << available << " rows";
                if (available == 24) {
                    EXPECT_TRUE(rowIsBlank(s.picture, row))
                        << s.name << " in 24 rows leaves out row " << row;
                }
            }
        }
    }
}

}  // namespace
}  // namespace medref
