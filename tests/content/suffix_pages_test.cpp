#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/frame_styles.h"
#include "content/suffix_section.h"
#include "support/content_checks.h"

namespace medref {
namespace {

using testing::expectLineAt;
using testing::expectPrintableWithin;
using testing::where;

std::string pageName(std::size_t index) {
    return "suffix page " + std::to_string(index + 1);
}

// The stored lines that must stand exactly where they are, spacing included.
constexpr testing::StoredLine StoredLines[] = {
    {1, 4, 8, "A- = away from                         ADIP / O = Fat"},
    {1, 18, 8, "-AGO = Attack                       ANGI/O = Blood or lymph vessels."},
    {1, 20, 8, "ARTHR/O = Joint                        BRADY = Slow"},
    {2, 4, 8, "BURS/O = Sack or fluid near a joint                   BRACHY- short"},
    {2, 20, 8, "DE- = from, not, lack of                 DENDR/O = resembling a tree"},
    {3, 4, 8, "-DESIS = bind, tie together               DIA- = through, between"},
    {3, 20, 8, "-GENIC = producing, forming               -GLOBIN = protein "},
    {4, 4, 8, "-GOGUE = make flow                         GON/E = seed"},
    {4, 20, 8, "PHIL/O = to like to love, attraqction     PLIC/o = fold or ridge"},
    {5, 6, 8, "PY/O = pus                                RE- = back, again"},
    {5, 10, 8, "SEPS/O = infection                        SUB- = under, less ,below"},
    {5, 14, 35, "The End"},
};

TEST(SuffixPages, StoredLinesStandAtTheirCells) {
    testing::expectStoredLines("suffix", SuffixPages, StoredLines);
}

TEST(SuffixPages, FramesRowsAndEndings) {
    for (std::size_t i = 0; i < SuffixPages.size(); ++i) {
        const Page& page = SuffixPages[i];
        const bool low = i == 4;
        EXPECT_EQ(page.frame, low ? &SuffixPageFrameLow : &SuffixPageFrame) << pageName(i);
        EXPECT_EQ(page.overlay, nullptr) << pageName(i);
        EXPECT_EQ(page.ending.kind, PageEnding::Kind::Hold) << pageName(i);
        EXPECT_EQ(page.ending.holdSeconds, 15) << pageName(i);
        EXPECT_EQ(page.ending.destination, PageDestination::SectionMenu) << pageName(i);

        std::vector<std::pair<int, int>> cells;
        for (const TextLine& line : page.lines) cells.emplace_back(line.row, line.column);
        const std::vector<std::pair<int, int>> expected =
            low ? std::vector<std::pair<int, int>>{{6, 8}, {8, 8}, {10, 8}, {14, 35}}
                : std::vector<std::pair<int, int>>{{4, 8},  {6, 8},  {8, 8},  {10, 8}, {12, 8},
                                                   {14, 8}, {16, 8}, {18, 8}, {20, 8}};
        EXPECT_EQ(cells, expected) << pageName(i);
        expectPrintableWithin(pageName(i), page, 75);
    }
}

struct Entry {
    std::string text;
    int column;
};

// An entry line holds two entries; the second begins after the first run of
// two or more blanks.
std::pair<Entry, Entry> splitLine(const TextLine& line) {
    const std::string_view text = line.text;
    const std::size_t gap = text.find("  ");
    if (gap == std::string_view::npos) return {{std::string(text), line.column}, {"", 0}};
    const std::size_t second = text.find_first_not_of(' ', gap);
    if (second == std::string_view::npos) return {{std::string(text), line.column}, {"", 0}};
    return {{std::string(text.substr(0, gap)), line.column},
            {std::string(text.substr(second)), line.column + static_cast<int>(second)}};
}

bool isEntryLine(const TextLine& line) {
    return line.text != "The End";
}

// Stored lines whose second entry stands elsewhere than the first line's.
const std::set<std::pair<int, int>> MisalignedStoredLines = {{1, 18}, {1, 20}, {2, 20}, {4, 20}};

TEST(SuffixPages, TwoEntriesALineSecondAlignedWithTheFirstLine) {
    for (std::size_t i = 0; i < SuffixPages.size(); ++i) {
        const int page = static_cast<int>(i) + 1;
        const int alignedColumn = splitLine(SuffixPages[i].lines.front()).second.column;
        for (const TextLine& line : SuffixPages[i].lines) {
            if (!isEntryLine(line)) continue;
            const auto [left, right] = splitLine(line);
            ASSERT_FALSE(right.text.empty()) << where(pageName(i), line);
            for (const Entry& entry : {left, right}) {
                EXPECT_TRUE(entry.text.find(" = ") != std::string::npos ||
                            entry.text == "BRACHY- short")
                    << where(pageName(i), line) << " entry \"" << entry.text << "\"";
            }
            if (!MisalignedStoredLines.contains({page, line.row})) {
                EXPECT_EQ(right.column, alignedColumn) << where(pageName(i), line);
            }
        }
    }
}

// The word part as it sorts: letters only, upper case, so that "-ABLE",
// "ARTHR/O" and "ADIP / O" sort as ABLE, ARTHRO and ADIPO.
std::string sortKey(const std::string& entry) {
    const std::size_t equals = entry.find('=');
    const std::string part =
        entry.substr(0, equals != std::string::npos ? equals : entry.find(' '));
    std::string key;
    for (char ch : part) {
        if (std::isalpha(static_cast<unsigned char>(ch))) {
            key += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        }
    }
    return key;
}

TEST(SuffixPages, WordPartsAlphabeticalAcrossPagesAndUnique) {
    // Stored entries that stand out of alphabetical order.
    const std::set<std::string> outOfOrder = {"ADIPO", "BRACHY"};
    std::set<std::string> seen;
    std::string previous;
    std::string previousWhere;
    for (std::size_t i = 0; i < SuffixPages.size(); ++i) {
        for (const TextLine& line : SuffixPages[i].lines) {
            if (!isEntryLine(line)) continue;
            const auto [left, right] = splitLine(line);
            for (const Entry& entry : {left, right}) {
                const std::string key = sortKey(entry.text);
                EXPECT_FALSE(key.empty()) << where(pageName(i), line);
                EXPECT_TRUE(seen.insert(key).second)
                    << "repeated " << key << " at " << where(pageName(i), line);
                if (outOfOrder.contains(key)) continue;
                EXPECT_LT(previous, key)
                    << key << " at " << where(pageName(i), line) << " after " << previousWhere;
                previous = key;
                previousWhere = where(pageName(i), line);
            }
        }
    }
    EXPECT_EQ(seen.size(), 78u);  // 4 pages of 9 lines and 3 lines, two entries each
}

}  // namespace
}  // namespace medref
