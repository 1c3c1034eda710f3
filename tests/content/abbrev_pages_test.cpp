#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "content/abbrev_section.h"
#include "content/frame_styles.h"
#include "support/content_checks.h"

namespace medref {
namespace {

using testing::expectLineAt;
using testing::expectPrintableWithin;
using testing::lastColumn;
using testing::where;

std::string pageName(int number) {
    return "abbrev page " + std::to_string(number);
}

const Page& page(int number) {
    return AbbrevPages.at(static_cast<std::size_t>(number - 1));
}

struct Shape {
    int number;
    const FrameStyle* frame;
    int firstRow;
    int lineCount;
    int column;
    int shiftRow;  // rows from here on start, both entries, one column further right
    int secondEntryColumn;
};

constexpr int NoShift = 26;  // past the last row

constexpr Shape Shapes[] = {
    {1, &AbbrevPageFrame, 3, 21, 4, NoShift, 42}, {2, &AbbrevPageFrameTall, 3, 20, 4, NoShift, 41},
    {3, &AbbrevPageFrame, 4, 20, 4, 17, 40},      {4, &AbbrevPageFrame, 4, 20, 5, NoShift, 41},
    {5, &AbbrevPageFrame, 4, 20, 5, NoShift, 42}, {6, &AbbrevPageFrame, 4, 20, 5, NoShift, 45},
    {7, &AbbrevPageFrame, 4, 20, 5, NoShift, 43}, {8, &AbbrevPageFrame, 4, 20, 5, NoShift, 44},
    {9, &AbbrevPageFrame, 4, 20, 5, NoShift, 42}, {10, &AbbrevPageFrame, 4, 19, 5, NoShift, 44},
};

// The lines every page is anchored by, exactly as stored.
constexpr testing::StoredLine Anchors[] = {
    {1, 3, 4, "Ab = antibody                         AB = abnormal"},
    {1, 23, 4, "BFP = biological false positive       bid = twice a day"},
    {2, 3, 4, " bil = bilateral                     bin = twice a night"},
    {2, 8, 4, "c = with                             CA = calcium, cancer"},
    {2, 22, 4, "COH = carbon hydrate                 contra = against"},
    {3, 4, 4, "CPE = cytopathic effect             CPK = creatine phosphokinase"},
    {3, 16, 4, "DR = digital radiography            D/S = dextrose in saline"},
    {3, 17, 5, "DSD = dry                           DTs = delirium tremens"},
    {3, 23, 5, "EHD = electrohemodynamics           EIA = enzyme immunoassay"},
    {4, 4, 5, "EKG = electrocardiogram             EMG = eletronystagmography"},
    {4, 23, 5, "HCL = hairy cell leukemia           hct = hematocrit"},
    {5, 4, 5, "Hg = mercury                         HO = hyperbaric oxygen"},
    {5, 23, 5, "LBP = low back pain                  LDL = low-density liprotiens"},
    {6, 4, 5, "LE = left eye                           LHF = left sided heart faiure"},
    {6, 23, 5, "Nt = neutralization                      NTG = nitroglycerin"},
    {7, 4, 5, "N&V = nausea & vomiting               NVA = near visual acuity"},
    {7, 23, 5, "PWP = pulmonary wedge pressure        Px = prognosis"},
    {8, 4, 5, "q = every                              qh = every day"},
    {8, 23, 5, "SALD = serum aldolase                  sc = subcutaneous"},
    {9, 4, 5, "SCA = sickle cell anemia             SCD = sudden cardic death"},
    {9, 23, 5, "TDT = tone decay test                TEN = toxic epidermal necrolysis"},
    {10, 4, 5, "THR = total hip replacement            TIA = transient ischemic attack"},
    {10, 22, 5, "WB = whole blood                       WBC = white blood count"},
};

// Stored lines whose second entry sits off their page's column.
constexpr struct {
    int page;
    int row;
} OffColumn[] = {{6, 23}};

bool isOffColumn(int pageNumber, int row) {
    for (const auto& c : OffColumn) {
        if (c.page == pageNumber && c.row == row) return true;
    }
    return false;
}

// A line read as its two entries and where the second one starts.
struct Split {
    std::size_t leadingBlanks = 0;
    std::string_view left;
    std::string_view right;
    std::size_t rightOffset = 0;
    std::size_t gap = 0;
};

Split split(std::string_view text) {
    Split s;
    s.leadingBlanks = text.find_first_not_of(' ');
    if (s.leadingBlanks == std::string_view::npos) return {};
    const std::size_t gapAt = text.find("  ", s.leadingBlanks);
    if (gapAt == std::string_view::npos) return s;
    s.left = text.substr(s.leadingBlanks, gapAt - s.leadingBlanks);
    s.rightOffset = text.find_first_not_of(' ', gapAt);
    if (s.rightOffset == std::string_view::npos) return s;
    s.gap = s.rightOffset - gapAt;
    s.right = text.substr(s.rightOffset);
    return s;
}

std::string_view abbreviation(std::string_view entry) {
    return entry.substr(0, entry.find(" = "));
}

// Entries file by their letters and digits whatever the case, so "N&V" reads
// as "NV" and "D/S" as "DS".
std::string sortKey(std::string_view entry) {
    std::string key;
    for (char ch : abbreviation(entry)) {
        if (std::isalnum(static_cast<unsigned char>(ch))) {
            key += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        }
    }
    return key;
}

// Every entry of the section in reading order: left then right, row by row.
std::vector<std::vector<std::string_view>> entriesByPage() {
    std::vector<std::vector<std::string_view>> pages;
    for (const Page& p : AbbrevPages) {
        auto& entries = pages.emplace_back();
        for (const TextLine& line : p.lines) {
            const Split s = split(line.text);
            entries.push_back(s.left);
            entries.push_back(s.right);
        }
    }
    return pages;
}

TEST(AbbrevPagesTest, EachPageHasItsFrameRowsColumnsAndHold) {
    for (const Shape& shape : Shapes) {
        const Page& p = page(shape.number);
        const std::string name = pageName(shape.number);
        EXPECT_EQ(p.frame, shape.frame) << name;
        EXPECT_EQ(p.overlay, nullptr) << name;
        EXPECT_EQ(p.ending.kind, PageEnding::Kind::Hold) << name;
        EXPECT_EQ(p.ending.holdSeconds, 10) << name;
        EXPECT_EQ(p.ending.destination, PageDestination::SectionMenu) << name;
        ASSERT_EQ(p.lines.size(), static_cast<std::size_t>(shape.lineCount)) << name;
        for (std::size_t i = 0; i < p.lines.size(); ++i) {
            const TextLine& line = p.lines[i];
            EXPECT_EQ(line.row, shape.firstRow + static_cast<int>(i)) << where(name, line);
            const int column = line.row >= shape.shiftRow ? shape.column + 1 : shape.column;
            EXPECT_EQ(line.column, column) << where(name, line);
        }
    }
}

TEST(AbbrevPagesTest, AnchorLinesAreStoredExactly) {
    testing::expectStoredLines("abbreviation", AbbrevPages, Anchors);
}

TEST(AbbrevPagesTest, EveryLineHoldsTwoEntriesWithTheSecondAtThePageColumn) {
    for (const Shape& shape : Shapes) {
        const std::string name = pageName(shape.number);
        for (const TextLine& line : page(shape.number).lines) {
            const Split s = split(line.text);
            const std::size_t lead = (shape.number == 2 && line.row <= 7) ? 1 : 0;
            EXPECT_EQ(s.leadingBlanks, lead) << where(name, line);
            EXPECT_GE(s.gap, 2u) << where(name, line);
            for (std::string_view entry : {s.left, s.right}) {
                const std::size_t eq = entry.find(" = ");
                EXPECT_TRUE(eq != std::string_view::npos && eq > 0 && eq + 3 < entry.size())
                    << where(name, line) << " entry \"" << entry << "\"";
            }
            const int second =
                line.row >= shape.shiftRow ? shape.secondEntryColumn + 1 : shape.secondEntryColumn;
            if (!isOffColumn(shape.number, line.row)) {
                EXPECT_EQ(line.column + static_cast<int>(s.rightOffset), second)
                    << where(name, line);
            }
        }
    }
}

TEST(AbbrevPagesTest, LinesStayInsideTheInnerRectangleButOne) {
    for (int n = 1; n <= 10; ++n) {
        expectPrintableWithin(pageName(n), page(n), 77);
        for (const TextLine& line : page(n).lines) {
            if (n == 7 && line.row == 18) {
                EXPECT_EQ(lastColumn(line), 77) << where(pageName(n), line);
            } else {
                EXPECT_LE(lastColumn(line), 76) << where(pageName(n), line);
            }
        }
    }
}

TEST(AbbrevPagesTest, EntriesRunAlphabeticallyAcrossTheSection) {
    const auto pages = entriesByPage();
    std::string_view previous;
    for (std::size_t n = 0; n < pages.size(); ++n) {
        for (std::string_view entry : pages[n]) {
            EXPECT_LE(sortKey(previous), sortKey(entry))
                << pageName(static_cast<int>(n) + 1) << ": \"" << previous << "\" before \""
                << entry << "\"";
            previous = entry;
        }
    }
}

TEST(AbbrevPagesTest, NoAbbreviationAppearsTwice) {
    std::set<std::string_view> seen;
    std::size_t count = 0;
    for (const auto& entries : entriesByPage()) {
        for (std::string_view entry : entries) {
            ++count;
            EXPECT_TRUE(seen.insert(abbreviation(entry)).second) << "\"" << entry << "\"";
        }
    }
    EXPECT_EQ(count, 400u);
}

}  // namespace
}  // namespace medref
