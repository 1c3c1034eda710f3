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
#include "support/shown_text.h"

namespace medref {
namespace {

using testing::where;

std::string pageName(std::size_t index) {
    return "suffix page " + std::to_string(index + 1);
}

// Each page as its screen shows it: every line's text at its row and column.
const testing::ShownPage Shown[] = {
    {"suffix page 1", SuffixPages[0], R"(



       A- = away from                         ADIP / O = Fat

       AB- = away from                        ABDOMIN/O = abdomen

       -ABLE = capable of, able to            -AC = pertaining to

       ACOUS/O = hearing                      ACR/O = extremities, top

       -ACUSIS = hearing                      AD- = toward

       ADEN/O = gland                         ADREN/O = adrenal gland

       AER/O = air, gas                       AGGLUTIN/O = clumping

       -AGO = Attack                       ANGI/O = Blood or lymph vessels.

       ARTHR/O = Joint                        BRADY = Slow





)"},
    {"suffix page 2", SuffixPages[1], R"(



       BURS/O = Sack or fluid near a joint                   BRACHY- short

       CARDI/O = heart                                       CARP/O = wrist

       CEPHAL/O = head                                       CHIR/O = hand

       CHONDR/O = cartilage                                  COL/O = colon

       CONTRA- = against, opposite                           COST/O = rib

       CRANI/O = skull                                       CRY/O = cold

       CUTANE/O = skin                                       CYAN/O = blue

       CYST/O = urinary bladder, sac                         CYT/O = cell

       DE- = from, not, lack of                 DENDR/O = resembling a tree





)"},
    {"suffix page 3", SuffixPages[2], R"(



       -DESIS = bind, tie together               DIA- = through, between

       DORS/O = back                             -DYNIA = pain

       DYS- = bad, painful, difficult            -ECTOMY = surgical removal

       -EMESIS = vomiting                        -EMIA = blood condition

       ENCEPHAL/O = brain                        ENDO- = within

       ENTER/O = intestines                      EPI- = upon, above

       ERYTHR/O = red                            EU- = good, normal

       FIBR/O = fiber, fibrous tissue            GASTR/O = stomach

       -GENIC = producing, forming               -GLOBIN = protein





)"},
    {"suffix page 4", SuffixPages[3], R"(



       -GOGUE = make flow                         GON/E = seed

       GYNEC/O = woman, female                    HEMAT/O = blood

       HEPAT/O = liver                            HYDR/O = water

       HYPER- = above, excessive                  HYPO- = below, deficient

       -ITIS = inflammation                       LEUK/O = white

       -LOGY = study of                           MY/O = muscle

       NEPHR/O = kidney                           NEUR/O = nerve

       -OMA = tumor, mass                         OSTE/O = bone

       PHIL/O = to like to love, attraqction     PLIC/o = fold or ridge





)"},
    {"suffix page 5", SuffixPages[4], R"(





       PY/O = pus                                RE- = back, again

       RHIN/O = nose                             -RRHEA = flow, discharge

       SEPS/O = infection                        SUB- = under, less ,below



                                  The End











)"},
};

TEST(SuffixPages, EachPageShowsItsLinesAtTheirPlaces) {
    for (const testing::ShownPage& p : Shown) {
        EXPECT_EQ(testing::shownText(p.page), testing::golden(p.shown)) << p.name;
    }
}

TEST(SuffixPages, FramesAndEndings) {
    for (std::size_t i = 0; i < SuffixPages.size(); ++i) {
        const Page& page = SuffixPages[i];
        const bool low = i == 4;
        EXPECT_EQ(page.frame, low ? &SuffixPageFrameLow : &SuffixPageFrame) << pageName(i);
        EXPECT_EQ(page.overlay, nullptr) << pageName(i);
        EXPECT_EQ(page.ending.kind, PageEnding::Kind::Hold) << pageName(i);
        EXPECT_EQ(page.ending.holdSeconds, 15) << pageName(i);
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
    if (gap == std::string_view::npos) {
        return {{std::string(text), line.column}, {"", 0}};
    }
    const std::size_t second = text.find_first_not_of(' ', gap);
    if (second == std::string_view::npos) {
        return {{std::string(text), line.column}, {"", 0}};
    }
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
            if (!isEntryLine(line)) {
                continue;
            }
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
            if (!isEntryLine(line)) {
                continue;
            }
            const auto [left, right] = splitLine(line);
            for (const Entry& entry : {left, right}) {
                const std::string key = sortKey(entry.text);
                EXPECT_FALSE(key.empty()) << where(pageName(i), line);
                EXPECT_TRUE(seen.insert(key).second)
                    << "repeated " << key << " at " << where(pageName(i), line);
                if (outOfOrder.contains(key)) {
                    continue;
                }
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
