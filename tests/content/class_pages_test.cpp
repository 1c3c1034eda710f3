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

using testing::expectLineAt;
using testing::expectPrintableWithin;
using testing::where;

constexpr int LastTextColumn = 78;

struct QuotedLine {
    int page;  // 1-based, as the menu numbers it
    int row;
    std::string_view text;
};

// The stored lines, misspellings and irregular dashes included.
constexpr QuotedLine Quoted[] = {
    {1, 4, "ACETAMINOPHEN, ANACIN-3, TYLENOL----NONNARCOTIC, ANALGESIC, ANTIPYRETIC"},
    {1, 7, "AFRIN, OXYMETAZOLINE HYDROCLORIDE--DECONGESTANT, VASOCONSTRICTOR"},
    {1, 22, "AZATHIOPRINE, IMURAN---- IMMUNSUPPRESSIVE"},
    {2, 4, "BACTRIM, SEPTRA, CO-TRIMOXAZOLE+TRIMETHOPRIMSOL----ANTIBIOTIC"},
    {2, 23, "CARAFATE, SUCRAFATE----ANTIULCER AGENT"},
    {3, 4, "CARDIZEM, DILTIAZEM HYDROCHLORIDE----ANTIANGINAL"},
    {3, 23, "COGENTIN, BENZTROPINE----ANTIDYSKINETIC"},
    {4, 4, "COLASE, DOCUSATE SODIUM, DIOCTO, REGUTOL----EMOLLIENT LAXATIVE"},
    {4, 14, "DECADRON, DEXAMETHASONE---(SYSTEMIC), ANTI-INFLAMMATORY, IMMUNOSUPPRESSANT"},
    {4, 23, "DIGEL, MALLOX, RIOPAN----ANTIACID"},
    {5, 4, "DILATIN, PHENYTOIN SODIUM----ANTI-CONVULSANT"},
    {5, 23, "FERROUS SULFATE, SLOW-FE, FEOSOL, MOL-IRON----HEMATINIC"},
    {6, 4, "FLEXERIL, CYCLOBENZAPRINE----TRICYCIC ANTIDEPRESSANT, MUSCLE RELAXANT"},
    {6, 23, "IMFERON, IRON DEXTRAN----HEMATINIC"},
    {7, 4, "IMIPRAMINE HYDROCHLORIDE, TOFRANIL----ANTIDEPRESSANT"},
    {7, 23, "LANOXIN, DIGOXIN, LANOXICAPS----CARDIAC GLYCOSIDE"},
    {8, 4, "LEVODOPA, DOPAR, LEVOPA----ANTIPARKINSONISM AGENT"},
    {8, 23, "MICATIN, MICONAZOLE NITRATE----ANTIFUNGAL"},
    {9, 4, "MICRONASE, GLYDURIDE, DIABETA----ORAL ANTIDIABETIC AGENT"},
    {9, 23, "NETROMYCIN, NETILMICINSULFATE----ANTIBIOTIC"},
    {10, 4, "NORPACE, DISOPYRAMIDE PHOSPHATE----ANTIARRYTHMIC"},
    {10, 23, "PERCOCET, OXYCET, TYLOX----NARCOTIC ANALGESIC (CONTROLLED SUBSTANCE)"},
    {11, 4, "PERCODAN, OXYCODONE----NARCOTIC ANALGESIC (CONTROLLED SUBSTANCE)"},
    {11, 5, "PERICOLACE, DIOCTO, D.D.S., PERI-DOS, REGULASE, LAXATIVE, STOOL SOFTNER"},
    {11, 23, "RESTROIL, TEMAZEPAM----SEDATIVE, HYPNOTIC"},
    {12, 4, "RETIN A, VITAMIN A, PROVITAMIN A----ANTIACNE, ANTICANCER"},
    {12, 23, "TALWIN, PETAZOCINE HYDROCLORIDE, FORTRAL----NARCOTIC ANALGESIC"},
    {13, 4, "TAVIST, TAVIST 1, CLENASTINE FURNARATE----ANTIHISTIME"},
    {13, 23, "VIBRAMYCIN, DOXYCYCLINE, DOXY-200----TETRACYCLINE ANTIBIOTIC"},
    {14, 4, "VIRAZOLE, RIBAVIRIN----ANTIVIRAL AGENT"},
    {14, 23, "ZYLOPRIM, ALLOPURINOL----ANTIGOUT AGENT"},
};

std::string pageName(std::size_t index) {
    return "class page " + std::to_string(index + 1);
}

bool isQuoted(std::string_view text) {
    return std::any_of(std::begin(Quoted), std::end(Quoted),
                       [text](const QuotedLine& q) { return q.text == text; });
}

bool lessIgnoringCase(std::string_view a, std::string_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) <
               std::toupper(static_cast<unsigned char>(y));
    });
}

// The drug names of a line: everything before its run of dashes, split at
// the commas. The one line without dashes is all names and classes.
std::vector<std::string_view> drugNames(std::string_view text) {
    std::string_view names = text.substr(0, text.find("--"));
    std::vector<std::string_view> out;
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

TEST(ClassPages, QuotedLinesStandAtTheirRows) {
    for (const QuotedLine& q : Quoted) {
        expectLineAt(pageName(q.page - 1), ClassPages[q.page - 1], q.row, 5, q.text);
    }
}

// Only the DECADRON line reaches the last usable column.
TEST(ClassPages, OnlyTheLongestLineReachesColumn78) {
    for (std::size_t i = 0; i < ClassPages.size(); ++i) {
        for (const TextLine& line : ClassPages[i].lines) {
            const bool isDecadron = line.text.starts_with("DECADRON,");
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
        EXPECT_EQ(count, it == allowed.end() ? 1 : it->second) << name;
    }
}

TEST(ClassPages, UnquotedLinesSeparateNamesFromClassesWithFourDashes) {
    for (std::size_t i = 0; i < ClassPages.size(); ++i) {
        for (const TextLine& line : ClassPages[i].lines) {
            if (isQuoted(line.text)) continue;
            const std::size_t dashes = line.text.find("----");
            ASSERT_NE(dashes, std::string_view::npos) << where(pageName(i), line);
            EXPECT_GT(dashes, 0u) << where(pageName(i), line);
            EXPECT_EQ(line.text.find("-----"), std::string_view::npos) << where(pageName(i), line);
            EXPECT_EQ(line.text.find("----", dashes + 4), std::string_view::npos)
                << where(pageName(i), line);
            EXPECT_LT(dashes + 4, line.text.size()) << where(pageName(i), line);
        }
    }
}

}  // namespace
}  // namespace medref
