// The hot-line page: its record, every stored line, and the two-column layout.

#include "content/hotline_page.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string_view>

#include "content/frame_styles.h"
#include "support/content_checks.h"

namespace medref {
namespace {

using testing::where;

TEST(HotlinePage, IsHeldFifteenSecondsThenTheMainMenu) {
    EXPECT_EQ(HotlinePage.frame, &HotlineFrame);
    EXPECT_EQ(HotlinePage.overlay, nullptr);
    EXPECT_EQ(HotlinePage.ending.kind, PageEnding::Kind::Hold);
    EXPECT_EQ(HotlinePage.ending.holdSeconds, 15);
    EXPECT_EQ(HotlinePage.ending.destination, PageDestination::MainMenu);
}

TEST(HotlinePage, EveryLineIsStoredInOrder) {
    const TextLine expected[] = {
        {2, 22, "NATIONAL MEDICAL HOTLINE PHONE NUMBERS"},
        {5, 7, "AIDS  800-462-1884                     AIDS  800-342-AIDS"},
        {6, 7, "ACNE  800-235-ACNE                     ALCOHOL  800-ALCOHOL"},
        {7, 7, "ALZHEIMERS  800-621-379                ANOREXIA  (201)836-1800"},
        {8, 7, "BLINDNESS  800-424-8666                BULIMIA  (201)838-1800"},
        {9, 7, "CANCER  800-4 CANCER                   CHILD ABUSE  800-442-4553"},
        {10, 7, "CYSTIC FIBROSIS  800-FIGHT-CF          DIABETES  800-223-1138"},
        {11, 7, "DIVING ACC  (919)684-8111              DRUG ABUSE   800-662-HELP"},
        {12, 7, "EXPERIMENTAL DRUGS  800-822-7422       HEARING HDCP  800-442-8574"},
        {13, 7, "HEART  800-241-6993                    HEMOPHILIA  (212)219-8180"},
        {14, 7, "KIDNEY  800-638-8299                   LUPUS  800-558-121"},
        {15, 7, "MEDICARE  800-462-9306                 MEDIC ALERT  800-344-3226"},
        {16, 7, "MISSING CHILDREN  800-843-5681         PARKINSONS  800-327-4545"},
        {17, 7, "PESTICIDES  800-858-7378               RESPIRATORY  800-222-LUNG"},
        {18, 7, "ORGAN DONATION  800-528-2871         SEXUAL ADDICATION  800-622-949"},
        {19, 7, "SNAKE ANTIVENIN  800-522-4611          SPINAL BIFIDA  800-621-3141"},
        {20, 7, "SURGERY 800-638-6833"},
    };
    ASSERT_EQ(HotlinePage.lines.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const TextLine& line = HotlinePage.lines[i];
        EXPECT_EQ(line.row, expected[i].row) << where("HotlinePage", expected[i]);
        EXPECT_EQ(line.column, expected[i].column) << where("HotlinePage", expected[i]);
        EXPECT_EQ(line.text, expected[i].text) << where("HotlinePage", expected[i]);
    }
}

// Where the second entry of a line starts: after the first run of four or more
// blanks (a name and its number are never that far apart), or 0 for none.
int secondEntryColumn(const TextLine& line) {
    const std::size_t gap = line.text.find("    ");
    if (gap == std::string_view::npos) {
        return 0;
    }
    return line.column + static_cast<int>(line.text.find_first_not_of(' ', gap));
}

TEST(HotlinePage, SecondEntriesLineUpExceptOnRow18) {
    for (const TextLine& line : HotlinePage.lines.subspan(1)) {
        const int expected = line.row == 18 ? 44 : line.row == 20 ? 0 : 46;
        EXPECT_EQ(secondEntryColumn(line), expected) << where("HotlinePage", line);
    }
}

// The frame's inside holds rows 3 to 22 and columns 5 to 75; the title alone
// stands on row 2, across the frame's top edge.
TEST(HotlinePage, TextStaysInsideTheFrame) {
    testing::expectPrintableWithin("HotlinePage", HotlinePage, 73);
    for (const TextLine& line : HotlinePage.lines.subspan(1)) {
        EXPECT_GE(line.row, 3) << where("HotlinePage", line);
        EXPECT_LE(line.row, 22) << where("HotlinePage", line);
        EXPECT_GE(line.column, 5) << where("HotlinePage", line);
    }
}

}  // namespace
}  // namespace medref
