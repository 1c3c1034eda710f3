#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "content/category_section.h"
#include "content/frame_styles.h"
#include "support/content_checks.h"

namespace medref {
namespace {

using testing::expectLineAt;
using testing::expectPrintableWithin;
using testing::where;

std::string pageName(std::size_t index) {
    return "category page " + std::to_string(index + 1);
}

// The stored lines that must stand exactly where they are, blanks included.
constexpr testing::StoredLine StoredLines[] = {
    {1, 1, 30, " Med categories "},
    {1, 3, 3, "ACE INHIBITORS = Drugs that interfere with the action of a substance "},
    {1, 22, 3, "ANTIDEPRESSANTS = Prevents or relieves the effects of depression. The most"},
    {2, 3, 3, "ANTIHISTIMINE = A drug that counter acts the effects of histimine. They"},
    {2, 20, 5, "the effects of the stomachs acid."},
    {3, 3, 3, "ANTIARRHYTHMICS = Drugs that are used to control irregularities of the"},
    {3, 4, 5, "heart beat.                                                        "},
    {3, 21, 5, "reducing the heart beat rate. They are used as Antihypertensives"},
    {4, 3, 3, "CALCIUM CHANNEL BLOCKERS = This group of drugs slow down the calcium "},
    {4, 15, 3, "EMETIC = A drug that promotes vomiting."},
    {4, 21, 5, "stream."},
    {5, 3, 3, "IMMUNOSUPPRESIVES = Drugs that prevent or reduce the bodys normal reaction"},
    {5, 21, 3, "SCABICIDES = A drug that is caustic to the itch mites (arachnid)."},
    {6, 3, 3, "SEDATIVE = Drug that produces a calming, relaxing or soothing effect on "},
    {6, 12, 5, "disorders. "},
    {6, 18, 35, "The End"},
};

TEST(CategoryPages, StoredLinesStandAtTheirCells) {
    testing::expectStoredLines("category", CategoryPages, StoredLines);
}

TEST(CategoryPages, FramesEndingsAndLineCounts) {
    constexpr std::size_t LineCounts[] = {14, 13, 14, 13, 11, 9};
    for (std::size_t i = 0; i < CategoryPages.size(); ++i) {
        const Page& page = CategoryPages[i];
        EXPECT_EQ(page.frame, &CategoryPageFrame) << pageName(i);
        EXPECT_EQ(page.overlay, nullptr) << pageName(i);
        EXPECT_EQ(page.lines.size(), LineCounts[i]) << pageName(i);
        const bool last = i + 1 == CategoryPages.size();
        EXPECT_EQ(page.ending.kind,
                  last ? PageEnding::Kind::Hold : PageEnding::Kind::ContinuePrompt)
            << pageName(i);
        if (last) {
            EXPECT_EQ(page.ending.holdSeconds, 10);
            EXPECT_EQ(page.ending.destination, PageDestination::MainMenu);
        }
    }
    EXPECT_EQ(CategorySequence.name, "CategorySequence");
    EXPECT_EQ(CategorySequence.pages.data(), CategoryPages.data());
    EXPECT_EQ(CategorySequence.pages.size(), CategoryPages.size());
}

TEST(CategoryPages, PrintableAndInsideTheFrame) {
    for (std::size_t i = 0; i < CategoryPages.size(); ++i) {
        expectPrintableWithin(pageName(i), CategoryPages[i], 78);
        int previousRow = 0;
        for (const TextLine& line : CategoryPages[i].lines) {
            EXPECT_GT(line.row, previousRow) << where(pageName(i), line);
            EXPECT_GE(line.column, 3) << where(pageName(i), line);
            previousRow = line.row;
        }
    }
}

struct Entry {
    std::string name;
    int firstRow;
    int lastRow;
};

// Splits a page into its entries: a line at column 3 opens one, lines at
// column 5 on the rows right below continue it. Other lines are the title and
// the closing line, returned apart.
std::vector<Entry> entriesOf(std::size_t index, std::vector<TextLine>& others) {
    std::vector<Entry> entries;
    for (const TextLine& line : CategoryPages[index].lines) {
        if (line.column == 3) {
            const std::size_t equals = line.text.find(" = ");
            EXPECT_NE(equals, std::string_view::npos) << where(pageName(index), line);
            entries.push_back({std::string(line.text.substr(0, equals)), line.row, line.row});
        } else if (line.column == 5) {
            if (entries.empty() || entries.back().lastRow + 1 != line.row) {
                ADD_FAILURE() << "continuation without its entry: " << where(pageName(index), line);
                continue;
            }
            entries.back().lastRow = line.row;
        } else {
            others.push_back(line);
        }
    }
    return entries;
}

TEST(CategoryPages, EntriesInOrderOneEmptyRowApart) {
    const std::vector<std::string> expectedNames = {"ACE INHIBITORS",
                                                    "ANTINEOPLASTIC",
                                                    "ANTITUSSIVES",
                                                    "ANTHELMINTICS",
                                                    "ANTISPASMODIC",
                                                    "ANTIBIOTICS",
                                                    "ANTILIPEMICS",
                                                    "ANTIDEPRESSANTS",
                                                    "ANTIHISTIMINE",
                                                    "ANTIINFLAMMATORY",
                                                    "ANTIMETICS",
                                                    "ANTIVIRAL",
                                                    "ANALGESICS",
                                                    "ANTIACIDS",
                                                    "ANTIARRHYTHMICS",
                                                    "ANTITIVIRALS",
                                                    "BARBITURATES",
                                                    "BENZODIAZEPINES",
                                                    "BRONCHODILATORS",
                                                    "BETA BLOCKERS",
                                                    "CALCIUM CHANNEL BLOCKERS",
                                                    "CHOLINERGICS",
                                                    "DIURETIC",
                                                    "DECONGESTANTS",
                                                    "EMETIC",
                                                    "EXPECTORANTS",
                                                    "HEMATINICS",
                                                    "IMMUNOSUPPRESIVES",
                                                    "MIOTICS",
                                                    "MYDRIATICS",
                                                    "NITRITATES",
                                                    "OXYTOCICS",
                                                    "PSYCHOTROPIC",
                                                    "PHENOTHIAZINES",
                                                    "SALICYLATES",
                                                    "SCABICIDES",
                                                    "SEDATIVE",
                                                    "TRANQUILIZERS",
                                                    "VASODILATOR"};
    struct Shape {
        std::size_t entries;
        int lastRow;
        std::vector<int> otherRows;  // title or closing line
    };
    const Shape shapes[] = {{8, 22, {1}}, {6, 20, {}}, {6, 21, {}},
                            {7, 21, {}},  {9, 21, {}}, {3, 12, {18}}};

    std::vector<std::string> names;
    for (std::size_t i = 0; i < CategoryPages.size(); ++i) {
        std::vector<TextLine> others;
        const std::vector<Entry> entries = entriesOf(i, others);
        ASSERT_EQ(entries.size(), shapes[i].entries) << pageName(i);
        EXPECT_EQ(entries.front().firstRow, 3) << pageName(i);
        EXPECT_EQ(entries.back().lastRow, shapes[i].lastRow) << pageName(i);
        for (std::size_t e = 0; e < entries.size(); ++e) {
            const int size = entries[e].lastRow - entries[e].firstRow + 1;
            EXPECT_TRUE(size >= 1 && size <= 4) << pageName(i) << " " << entries[e].name;
            if (e > 0) {
                EXPECT_EQ(entries[e].firstRow, entries[e - 1].lastRow + 2)
                    << pageName(i) << " " << entries[e].name;
            }
            names.push_back(entries[e].name);
        }
        std::vector<int> otherRows;
        for (const TextLine& line : others) otherRows.push_back(line.row);
        EXPECT_EQ(otherRows, shapes[i].otherRows) << pageName(i);
    }
    EXPECT_EQ(names, expectedNames);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
}

}  // namespace
}  // namespace medref
