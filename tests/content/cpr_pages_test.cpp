// The CPR, diabetic and laboratory pages: records, the fixed layout of the
// prose pages, the stored lines, and the lab values table inside its grid.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "content/cpr_section.h"
#include "content/frame_styles.h"
#include "support/content_checks.h"
#include "support/shown_text.h"

namespace medref {
namespace {

using testing::expectLineAt;
using testing::expectPrintableWithin;
using testing::where;

struct NamedPage {
    std::string_view name;
    const Page& page;
};

const NamedPage AllPages[] = {
    {"CprDiabeticPage", CprDiabeticPage},
    {"LabTestsPages[0]", LabTestsPages[0]},
    {"LabTestsPages[1]", LabTestsPages[1]},
    {"LabValuesPage", LabValuesPage},
};

TEST(CprPages, RecordsHaveTheirFramesAndEndings) {
    struct Case {
        const NamedPage& named;
        const FrameStyle* frame;
        const FrameStyle* overlay;
        std::size_t lineCount;
        PageEnding::Kind kind;
        int holdSeconds;
    };
    const Case cases[] = {
        {AllPages[0], &CprPageFrame, nullptr, 14, PageEnding::Kind::Hold, 10},
        {AllPages[1], &CprPageFrame, nullptr, 16, PageEnding::Kind::ContinuePrompt, 0},
        {AllPages[2], &CprPageFrameHigh, nullptr, 13, PageEnding::Kind::Hold, 10},
        {AllPages[3], &CprPageFrame, &LabValuesGrid, 16, PageEnding::Kind::Hold, 10},
    };
    for (const Case& c : cases) {
        const Page& p = c.named.page;
        EXPECT_EQ(p.frame, c.frame) << c.named.name;
        EXPECT_EQ(p.overlay, c.overlay) << c.named.name;
        EXPECT_EQ(p.lines.size(), c.lineCount) << c.named.name;
        EXPECT_EQ(p.ending.kind, c.kind) << c.named.name;
        if (c.kind == PageEnding::Kind::Hold) {
            EXPECT_EQ(p.ending.holdSeconds, c.holdSeconds) << c.named.name;
            EXPECT_EQ(p.ending.destination, PageDestination::SectionMenu) << c.named.name;
        }
    }
}

TEST(CprPages, SequenceReadsTheTwoLabTestPagesInOrder) {
    EXPECT_EQ(LabTestsSequence.name, "LabTestsSequence");
    ASSERT_EQ(LabTestsSequence.pages.size(), 2u);
    EXPECT_EQ(&LabTestsSequence.pages[0], &LabTestsPages[0]);
    EXPECT_EQ(&LabTestsSequence.pages[1], &LabTestsPages[1]);
}

struct Placement {
    int row;
    int column;
    int length;
};

// Every prose line's row, column and length, in printing order; rows not
// listed stay empty.
const std::vector<Placement> CprDiabeticLayout = {
    {4, 4, 70},  {5, 7, 68},  {6, 7, 47},  {8, 4, 68},  {9, 7, 28},  {11, 3, 74}, {13, 15, 48},
    {15, 4, 59}, {17, 5, 67}, {19, 3, 73}, {20, 5, 71}, {21, 5, 62}, {22, 5, 68}, {23, 5, 37},
};
const std::vector<Placement> LabTests1Layout = {
    {4, 4, 70},  {5, 6, 69},  {6, 6, 39},  {8, 4, 71},  {9, 6, 69},  {10, 6, 68},
    {11, 6, 42}, {13, 4, 65}, {14, 6, 64}, {15, 6, 60}, {17, 4, 63}, {18, 6, 64},
    {20, 4, 62}, {21, 6, 67}, {22, 6, 62}, {23, 6, 22},
};
const std::vector<Placement> LabTests2Layout = {
    {4, 4, 70},  {5, 6, 65},  {6, 6, 68},  {7, 6, 20},  {9, 4, 75},  {10, 6, 63}, {12, 4, 73},
    {13, 6, 70}, {14, 6, 73}, {15, 6, 24}, {17, 4, 66}, {18, 6, 71}, {19, 6, 69},
};

TEST(CprPages, ProseLinesFillTheirFixedPlaces) {
    const std::pair<const NamedPage&, const std::vector<Placement>&> pages[] = {
        {AllPages[0], CprDiabeticLayout},
        {AllPages[1], LabTests1Layout},
        {AllPages[2], LabTests2Layout},
    };
    for (const auto& [named, layout] : pages) {
        ASSERT_EQ(named.page.lines.size(), layout.size()) << named.name;
        for (std::size_t i = 0; i < layout.size(); ++i) {
            const TextLine& line = named.page.lines[i];
            EXPECT_EQ(line.row, layout[i].row) << where(named.name, line);
            EXPECT_EQ(line.column, layout[i].column) << where(named.name, line);
            EXPECT_EQ(static_cast<int>(line.text.size()), layout[i].length)
                << where(named.name, line);
        }
    }
}

TEST(CprPages, StoredLinesStandAtTheirPlaces) {
    struct Case {
        const NamedPage& named;
        int row;
        int column;
        std::string_view text;
    };
    const Case cases[] = {
        {AllPages[0], 4, 4,
         "1 PERSON CPR: Check carotid pulse (LOOK, FEEL, LISTEN) Tilt head, give"},
        {AllPages[0], 11, 3,
         "NORMAL BLOOD PRESSURE IS 140/90 TO 90/60  NORMAL PULSE  60-80 beats/minute"},
        {AllPages[0], 13, 15, "PULSE ABOVE 140 MEANS DANGER AND POSSIBLE STROKE"},
        {AllPages[0], 23, 5, "crackers and cheese for slow peaking."},
        {AllPages[1], 4, 4,
         " BUN: BUN is known as blood urea nitrogen, it is one of waste products"},
        {AllPages[1], 6, 6, "by the amount of protein in your diet. "},
        {AllPages[1], 8, 4,
         "CREATININE: It is another one of the waste products. A sudden elevation"},
        {AllPages[1], 23, 6, "affected by your diet."},
        {AllPages[2], 4, 4,
         "PHOSPHOROUS/CALCIUM: These two work together to build strong bones. If"},
        {AllPages[2], 9, 4,
         "BLOOD SUGAR: Is glucose and is used by cells of the body to produce energy."},
        {AllPages[2], 17, 4, "CHOLESTEROL/TRIGLYCERIDES: Cholesterol and triglycerides are fatty"},
        {AllPages[2], 19, 6,
         "disease. These levels are affected by your diet, heredity and stress."},
    };
    for (const Case& c : cases) {
        expectLineAt(c.named.name, c.named.page, c.row, c.column, c.text);
    }
}

// Each lab topic opens at column 4 with its name and a colon, in this order;
// every other line of the page continues the topic above it at column 6.
TEST(CprPages, LabTopicsOpenInOrderAndContinueIndented) {
    const std::pair<const NamedPage&, std::vector<std::string_view>> pages[] = {
        {AllPages[1], {" BUN:", "CREATININE:", "ALBUMIN:", "PROTEIN INTAKE:", "POTASSIUM:"}},
        {AllPages[2],
         {"PHOSPHOROUS/CALCIUM:", "BLOOD SUGAR:", "FLUID GAINS:", "CHOLESTEROL/TRIGLYCERIDES:"}},
    };
    for (const auto& [named, topics] : pages) {
        std::vector<std::string_view> opened;
        for (const TextLine& line : named.page.lines) {
            if (line.column == 4) {
                opened.push_back(line.text.substr(0, line.text.find(':') + 1));
            } else {
                EXPECT_EQ(line.column, 6) << where(named.name, line);
            }
        }
        EXPECT_EQ(opened, topics) << named.name;
    }
}

// Each test's name and range on one row, as the screen shows them.
TEST(CprPages, LabValuesShowTheWholeTable) {
    EXPECT_EQ(testing::shownText(LabValuesPage), testing::golden(R"(

                                  LAB VALUES


                               TEST             RANGE

                             ALBUMIN          3.5 - 5.0

                             PROTIEN INTAKE   .8 - 1.4

                             POTASSIUM        3.5 - 6.0

                             PHOSPHORUS       3.5 - 6.0

                             CALCIUM          8.5 - 11.5

                             BLOOD SUGAR      70 - 180

                             FLUID GAINS      < 3 KG






)"));
}

// The grid's columns span x 220-360 and 360-460, its lines y 80 and 280; a
// cell at (row, column) covers x from (column - 1) * 8 and y from (row - 1) * 14.
TEST(CprPages, LabValuesSitInsideTheGridColumns) {
    for (const TextLine& line : LabValuesPage.lines.subspan(2)) {
        const int leftPx = (line.column - 1) * 8;
        const int rightPx = (line.column - 1 + static_cast<int>(line.text.size())) * 8 - 1;
        const bool isName = line.column < 45;
        EXPECT_GT(leftPx, isName ? 220 : 360) << where("LabValuesPage", line);
        EXPECT_LT(rightPx, isName ? 360 : 460) << where("LabValuesPage", line);
        EXPECT_GT((line.row - 1) * 14, 80) << where("LabValuesPage", line);
        EXPECT_LT(line.row * 14 - 1, 280) << where("LabValuesPage", line);
    }
}

// Text stays in the cells the page's rectangle wholly encloses; only the lab
// values title stands above the frame.
TEST(CprPages, TextStaysInsideTheFrame) {
    struct Bounds {
        int firstRow, lastRow, firstColumn, lastColumn;
    };
    const Bounds cprFrame{4, 23, 3, 78};
    const Bounds highFrame{3, 22, 3, 78};
    const std::pair<const NamedPage&, Bounds> pages[] = {
        {AllPages[0], cprFrame},
        {AllPages[1], cprFrame},
        {AllPages[2], highFrame},
        {AllPages[3], cprFrame},
    };
    for (const auto& [named, bounds] : pages) {
        expectPrintableWithin(named.name, named.page, 78);
        for (const TextLine& line : named.page.lines) {
            if (line.text == "LAB VALUES") {
                continue;
            }
            EXPECT_GE(line.row, bounds.firstRow) << where(named.name, line);
            EXPECT_LE(line.row, bounds.lastRow) << where(named.name, line);
            EXPECT_GE(line.column, bounds.firstColumn) << where(named.name, line);
            EXPECT_LE(testing::lastColumn(line), bounds.lastColumn) << where(named.name, line);
        }
    }
}

TEST(CprPages, NoProseLineRepeats) {
    std::set<std::string_view> seen;
    for (const NamedPage& named : std::span(AllPages).first(3)) {
        for (const TextLine& line : named.page.lines) {
            EXPECT_TRUE(seen.insert(line.text).second) << where(named.name, line);
        }
    }
}

}  // namespace
}  // namespace medref
