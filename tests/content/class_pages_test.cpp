/*
 * Checks the table of drug classification pages: the frame and ending of each page, the place of
 * its lines, their alphabetical order and the form of their text. Each test walks ClassPages by
 * itself and shares only constants and small helpers with the others, so no test depends on
 * another having run. Page indexes start at 0 in the loops, but pageName counts from 1 in failure
 * messages.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "content/class_section.h"
#include "content/frame_styles.h"
#include "support/content_checks.h"

namespace medref {
namespace {

using testing::expectPrintableWithin;
using testing::where;

constexpr int LastTextColumn = 78;

std::string pageName(std::size_t index) {
    return "class page " + std::to_string(index + 1);
}

// The casts matter, as std::toupper is undefined for a negative char. Equal texts give false, so
// the order test below rejects a line that repeats the one before it.
bool lessIgnoringCase(std::string_view a, std::string_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) <
               std::toupper(static_cast<unsigned char>(y));
    });
}

// The drug names of a line: everything before its run of dashes, split at
// the commas. The one line without dashes is all names and classes.
std::vector<std::string_view> drugNames(std::string_view text) {
    // Without dashes find returns npos, and substr then takes the whole text.
    std::string_view names = text.substr(0, text.find("--"));
    std::vector<std::string_view> out;
    // For "A, B" the first pass keeps A and moves start to 3; the next finds no comma, so min
    // gives the size 4, B is kept and start becomes 6, which ends the loop.
    for (std::size_t start = 0; start <= names.size();) {
        const std::size_t comma = std::min(names.find(", ", start), names.size());
        out.push_back(names.substr(start, comma - start));
        start = comma + 2;
    }
    return out;
}

TEST(ClassPages, EveryPageIsHeldTenSecondsInTheClassFrameThenTheMenu) {
    for (std::size_t i = 0; i < ClassPages.size(); ++i) {
        const Page& page = ClassPages[i];
        EXPECT_EQ(page.frame, &ClassPageFrame) << pageName(i);
        EXPECT_EQ(page.overlay, nullptr) << pageName(i);
        EXPECT_EQ(page.ending.kind, PageEnding::Kind::Hold) << pageName(i);
        EXPECT_EQ(page.ending.holdSeconds, 10) << pageName(i);
        EXPECT_EQ(page.ending.destination, PageDestination::SectionMenu) << pageName(i);
    }
}

TEST(ClassPages, LinesFillRowsFromFourAtColumnFiveWithinTheFrame) {
    std::size_t menuPageLines = 0;
    for (std::size_t i = 0; i < ClassPages.size(); ++i) {
        const Page& page = ClassPages[i];
        // The first page has 19 lines and the others 20; over 13 pages that is 19 + 12 * 20 = 259,
        // the sum checked at the end.
        ASSERT_EQ(page.lines.size(), i == 0 ? 19u : 20u) << pageName(i);
        for (std::size_t j = 0; j < page.lines.size(); ++j) {
            EXPECT_EQ(page.lines[j].row, 4 + static_cast<int>(j))
                << where(pageName(i), page.lines[j]);
            EXPECT_EQ(page.lines[j].column, 5) << where(pageName(i), page.lines[j]);
        }
        expectPrintableWithin(pageName(i), page, LastTextColumn);
        if (i < 13) menuPageLines += page.lines.size();
    }
    EXPECT_EQ(menuPageLines, 259u);
}

// Only the DECADRON line reaches the last usable column.
TEST(ClassPages, OnlyTheLongestLineReachesColumn78) {
    for (std::size_t i = 0; i < ClassPages.size(); ++i) {
        for (const TextLine& line : ClassPages[i].lines) {
            const bool isDecadron = line.text.starts_with("DECADRON,");
            // Comparing the two truths checks both directions: the DECADRON line must end at
            // column 78, and another line that ends there fails.
            EXPECT_EQ(testing::lastColumn(line) == LastTextColumn, isDecadron)
                << where(pageName(i), line);
        }
    }
}

// Pages follow one another through the alphabet, so a line out of order, or
// on the wrong page, shows up against its neighbour.
TEST(ClassPages, LinesRunAlphabeticallyThroughAllPages) {
    const TextLine* previous = nullptr;
    for (std::size_t i = 0; i < ClassPages.size(); ++i) {
        for (const TextLine& line : ClassPages[i].lines) {
            if (previous != nullptr) {
                EXPECT_TRUE(lessIgnoringCase(previous->text, line.text))
                    << where(pageName(i), line) << " after \"" << previous->text << "\"";
            }
            // Kept across the page loop, so the last line of one page is compared with the first
            // of the next.
            previous = &line;
        }
    }
}

TEST(ClassPages, NoDrugNameRepeats) {
    // Both docusate lines of the stored text name DIOCTO.
    const std::map<std::string_view, int> allowed{{"DIOCTO", 2}};
    std::map<std::string_view, int> seen;
    for (const Page& page : ClassPages) {
        for (const TextLine& line : page.lines) {
            for (std::string_view name : drugNames(line.text)) ++seen[name];
        }
    }
    for (const auto& [name, count] : seen) {
        const auto it = allowed.find(name);
        // A name outside the allowed list must occur once; DIOCTO must occur exactly twice, so a
        // count of one fails as well.
        EXPECT_EQ(count, it == allowed.end() ? 1 : it->second) << name;
    }
}

TEST(ClassPages, UnquotedLinesSeparateNamesFromClassesWithFourDashes) {
    for (std::size_t i = 0; i < ClassPages.size(); ++i) {
        for (const TextLine& line : ClassPages[i].lines) {
            if (line.origin == LineOrigin::Quoted) continue;
            const std::size_t dashes = line.text.find("----");
            ASSERT_NE(dashes, std::string_view::npos) << where(pageName(i), line);
            EXPECT_GT(dashes, 0u) << where(pageName(i), line);
            EXPECT_EQ(line.text.find("-----"), std::string_view::npos) << where(pageName(i), line);
            // The search starts behind the first run, since a find from the start would meet that
            // run again.
            EXPECT_EQ(line.text.find("----", dashes + 4), std::string_view::npos)
                << where(pageName(i), line);
            EXPECT_LT(dashes + 4, line.text.size()) << where(pageName(i), line);
        }
    }
}

}  // namespace
}  // namespace medref
