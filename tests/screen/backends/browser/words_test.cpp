#include "screen/backends/browser/words.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace medref {
namespace {

struct Printed {
    int row;
    int column;
    std::string_view codes;  // code page 437
    bool hasText = true;     // false: a cell the graphics modes did not print
};

struct WordsCase {
    const char* name;
    ScreenMode mode;
    std::vector<Printed> printed;
    std::string expected;  // rows 1 to 4
};

CellGrid gridOf(const std::vector<Printed>& printed) {
    CellGrid grid(20, 4);
    for (const Printed& p : printed) {
        for (std::size_t i = 0; i < p.codes.size(); ++i) {
            Cell& cell = grid.at(p.row, p.column + static_cast<int>(i));
            cell.code = static_cast<std::uint8_t>(p.codes[i]);
            cell.hasText = p.hasText;
        }
    }
    return grid;
}

TEST(BrowserWords, OneLineARowWithoutFrameArt) {
    const std::vector<WordsCase> cases{
        {"graphics rows keep their place",
         ScreenMode::Graphics16,
         {{1, 3, "MENU"}, {3, 2, "(1) = CPR"}},
         "  MENU\n\n (1) = CPR\n"},
        {"graphics cells without printed text are blank",
         ScreenMode::Graphics16,
         {{2, 1, "ghost", false}, {2, 8, "seen"}},
         "\n       seen\n\n"},
        {"text mode reads every cell", ScreenMode::Text, {{4, 1, "ALL", false}}, "\n\n\nALL"},
        {"box drawing and blocks become blanks",
         ScreenMode::Text,
         {{1, 1, "\xC9\xCD\xCD\xBB"},
          {2, 1,
           "\xBA"
           "Hi\xBA"},
          {3, 1, "\xB0\xDB"}},
         "\n Hi\n\n"},
        {"rules of one repeated character go",
         ScreenMode::Graphics16,
         {{1, 1, "-----"}, {2, 2, "= = ="}, {3, 1, "--"}, {4, 1, "-=-=-"}},
         "\n\n--\n-=-=-"},
        {"words beside a rule stay",
         ScreenMode::Graphics16,
         {{1, 1, "---- NOTE ----"}},
         "---- NOTE ----\n\n\n"},
        {"code page 437 letters to UTF-8",
         ScreenMode::Graphics16,
         {{1, 1, "caf\x82 \x81 \xE3"}},
         "caf\xC3\xA9 \xC3\xBC \xCF\x80\n\n\n"},
        {"the prompt and what was typed",
         ScreenMode::Graphics16,
         {{4, 1, " Your request is? 12"}},
         "\n\n\n Your request is? 12"},
    };
    for (const WordsCase& c : cases) {
        EXPECT_EQ(browserWords(c.mode, gridOf(c.printed)), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace medref
