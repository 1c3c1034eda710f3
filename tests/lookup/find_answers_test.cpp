// medref find answers what a person asks: where to call whenever an
// emergency is asked, both spellings, everyday words for the reference's,
// the nearest words when nothing is found, and the order of its answers.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "content/caveat.h"
#include "lookup/everyday_words.h"
#include "lookup/find.h"
#include "lookup_support.h"

namespace medref::lookup {
namespace {

using testing::blocksOf;
using testing::foundLines;
using testing::run;

const std::string Emergency = std::string(ReferenceCaveat[1]) + "\n";

std::string firstLineOf(const std::string& block) {
    return block.substr(0, block.find('\n'));
}

LookupEnvironment aTerminal() {
    LookupEnvironment terminal;
    terminal.stdoutIsTerminal = true;
    terminal.noColour = true;
    return terminal;
}

// Words that speak of an emergency bring where to call whether or not
// anything is found: before the entries on a terminal, on standard error
// in a pipe, so that a script's standard output holds only entries.
TEST(FindAnswers, EmergencyWordsAlwaysSayWhereToCall) {
    struct Case {
        std::vector<std::string_view> arguments;
        int status;
    };
    const Case cases[] = {
        {{"find", "overdose"}, 0},
        {{"find", "chest", "pain"}, 0},
        {{"find", "heart attack"}, 0},
        {{"find", "not", "breathing"}, 0},
        {{"find", "poisoning"}, 0},
        {{"find", "bleeding"}, 0},
        {{"find", "-c", "overdose"}, 0},
        {{"find", "-l", "overdose"}, 0},
        {{"find", "911"}, 0},
        {{"find", "drowned"}, 1},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.arguments.back());
        const LookupOutcome piped = run(c.arguments);
        EXPECT_EQ(piped.status, c.status) << what;
        EXPECT_EQ(piped.out.find(Emergency), std::string::npos) << what;
        ASSERT_GE(piped.err.size(), Emergency.size()) << what;
        EXPECT_TRUE(piped.err.ends_with(Emergency)) << what << ": " << piped.err;
        const LookupOutcome shown = run(c.arguments, aTerminal());
        if (c.status == 0) {
            // Fitted to the terminal's width, an empty line after it.
            const std::size_t end = shown.out.find(".\n\n") + 2;
            std::string first = shown.out.substr(0, end);
            std::replace(first.begin(), first.end() - 1, '\n', ' ');
            EXPECT_EQ(first, Emergency) << what << ": " << shown.out;
            EXPECT_EQ(shown.err, "") << what;
        } else {
            EXPECT_TRUE(shown.err.ends_with(Emergency)) << what;
        }
    }
    for (std::string_view calm : {"prn", "blood pressure", "9111"}) {
        const LookupOutcome o = run({"find", calm}, aTerminal());
        EXPECT_EQ((o.out + o.err).find(Emergency), std::string::npos) << calm;
    }
}

// A number is found whole: "911" is the hot-line page's own word to call
// it, not the "9111" inside a diving number's note.
TEST(FindAnswers, ANumberIsFoundWhole) {
    const LookupOutcome o = run({"find", "911"});
    ASSERT_EQ(o.status, 0) << o.err;
    const std::vector<testing::FoundLine> found = foundLines(o.out);
    ASSERT_EQ(found.size(), 1u) << o.out;
    EXPECT_EQ(found[0].section, "hotline");
    EXPECT_NE(found[0].text.find("(US: 911)"), std::string::npos) << o.out;
    EXPECT_EQ(o.out.find("DIVING"), std::string::npos) << o.out;
    EXPECT_EQ(run({"find", "241"}).status, 0);  // HEART  800-241-6993
}

// The notes are in British spelling; either spelling finds them, and the
// match is marked where it stands.
TEST(FindAnswers, BothSpellingsFindTheSameEntries) {
    struct Case {
        std::string_view american;
        std::string_view british;
        std::string_view first;  // the first entry's first line ends so
    };
    const Case cases[] = {
        {"hyperkalemia", "hyperkalaemia", "POTASSIUM        3.5 - 6.0"},
        {"hemorrhage", "haemorrhage", ""},
        {"edema", "oedema", ""},
    };
    for (const Case& c : cases) {
        const LookupOutcome american = run({"find", c.american});
        const LookupOutcome british = run({"find", c.british});
        ASSERT_EQ(american.status, 0) << c.american << ": " << american.err;
        EXPECT_EQ(american.out, british.out) << c.american;
        if (!c.first.empty()) {
            EXPECT_TRUE(firstLineOf(american.out).ends_with(c.first)) << american.out;
        }
    }
    const LookupOutcome marked = run({"find", "--color=always", "hyperkalemia"});
    EXPECT_NE(marked.out.find("\x1b[01;31mhyperkalaemia\x1b[m"), std::string::npos) << marked.out;
}

// Everyday words find what the reference calls them, first, and each such
// entry says which word it stood for.
TEST(FindAnswers, EverydayWordsFindTheReferencesWords) {
    struct Case {
        std::string_view asked;
        // What the first entry was found as: empty for the words asked,
        // nullopt for either.
        std::optional<std::string_view> meant;
        std::string_view first;  // the start of the first entry's text
        std::string_view second;
    };
    const Case cases[] = {
        {"heart attack", "myocardial infarction", "MI = myocardial infarction", ""},
        {"not breathing", std::nullopt, "1 PERSON CPR:", "2 PERSON CPR:"},
        {"cardiac arrest", "person cpr", "1 PERSON CPR:", "2 PERSON CPR:"},
        {"low sugar", "low blood sugar", "NORMAL FASTING BLOOD SUGAR", ""},
        {"hypoglycemia", "low blood sugar", "NORMAL FASTING BLOOD SUGAR", ""},
        {"stroke", "cva", "CVA = cerebrovascular accident", ""},
        {"high blood pressure", "hypertension", "HTN = hypertension", ""},
        {"fits", "seizure", "Sz = seizure", ""},
        {"seizures", "seizure", "Sz = seizure", ""},
        {"overdose", "", "BARBITURATES =", ""},
        {"allergy", "", "ANTIHISTIMINE =", ""},
    };
    for (const Case& c : cases) {
        const LookupOutcome o = run({"find", c.asked});
        ASSERT_EQ(o.status, 0) << c.asked;
        const std::vector<std::string> blocks = blocksOf(o.out);
        ASSERT_GE(blocks.size(), 2u) << c.asked;
        if (c.meant) {
            const std::string taken =
                "\"" + std::string(c.asked) + "\" taken as \"" + std::string(*c.meant) + "\":";
            EXPECT_EQ(firstLineOf(blocks[0]) == taken, !c.meant->empty())
                << c.asked << ": " << blocks[0];
        }
        const std::vector<testing::FoundLine> first = foundLines(blocks[0]);
        ASSERT_FALSE(first.empty()) << c.asked;
        EXPECT_TRUE(first[0].text.starts_with(c.first)) << c.asked << ": " << first[0].text;
        if (!c.second.empty()) {
            const std::vector<testing::FoundLine> second = foundLines(blocks[1]);
            ASSERT_FALSE(second.empty()) << c.asked;
            EXPECT_TRUE(second[0].text.starts_with(c.second)) << c.asked << ": " << blocks[1];
        }
    }
    // The drugs for a heart attack come before the notes that name one.
    const LookupOutcome heart = run({"find", "heart attack"});
    const std::vector<std::string> blocks = blocksOf(heart.out);
    ASSERT_GE(blocks.size(), 4u);
    for (std::size_t b = 0; b < 4; ++b) {
        EXPECT_TRUE(blocks[b].starts_with("\"heart attack\" taken as")) << blocks[b];
    }
    EXPECT_NE(heart.out.find("taken as \"thrombolytic\":\nclassifications page 12"),
              std::string::npos);
}

// Every word the table asks for is written as a query is folded, or no
// query could ever be it.
TEST(FindAnswers, EverydayWordsAreWrittenAsQueriesAre) {
    for (const EverydayWords& words : everydayWords()) {
        for (std::string_view asked : words.asked) {
            const std::string typed(asked);
            const std::optional<Query> q = makeQuery(std::span<const std::string>(&typed, 1));
            ASSERT_TRUE(q) << asked;
            EXPECT_EQ(q->folded, asked) << asked;
            EXPECT_EQ(everydayWordsFor(*q), &words) << asked;
        }
        for (std::string_view meant : words.meant) {
            EXPECT_EQ(run({"find", meant}).status, 0) << meant << " finds nothing";
        }
    }
}

TEST(FindAnswers, NothingFoundOffersTheNearestWords) {
    struct Case {
        std::string_view typed;
        std::string message;  // standard error
    };
    const Case cases[] = {
        {"q4h", "medref: no line holds 'q4h'\nmedref: did you mean q, h or qh?\n"},
        {"digoxn", "medref: no line holds 'digoxn'\nmedref: did you mean digoxin?\n"},
        {"lanoxn", "medref: no line holds 'lanoxn'\nmedref: did you mean lanoxin?\n"},
        {"creatinne",
         "medref: no line holds 'creatinne'\nmedref: did you mean creatinine or creatine?\n"},
        {"xylophone", "medref: no line holds 'xylophone'\n"},
        // Each word is in the reference, just not in one entry.
        {"lanoxin prn", "medref: no line holds 'lanoxin prn'\n"},
    };
    for (const Case& c : cases) {
        const LookupOutcome o = run({"find", c.typed});
        EXPECT_EQ(o.status, 1) << c.typed;
        EXPECT_EQ(o.err, c.message) << c.typed;
    }
}

// However found, the answers come in rank order, and within a rank the
// words together before the words apart.
TEST(FindAnswers, AnswersComeInRankOrderTogetherFirst) {
    const ReferenceIndex index;
    for (std::string_view typed :
         {"blood pressure", "not breathing", "heart attack", "low sugar", "a", "sodium"}) {
        const std::string words(typed);
        const std::vector<Hit> hits =
            findEntries(index, *makeQuery(std::span<const std::string>(&words, 1)));
        ASSERT_FALSE(hits.empty()) << typed;
        for (std::size_t h = 1; h < hits.size(); ++h) {
            const Match& before = hits[h - 1].match;
            const Match& after = hits[h].match;
            EXPECT_LE(before.rank, after.rank) << typed << " hit " << h;
            if (before.rank == after.rank) {
                EXPECT_FALSE(!before.together && after.together) << typed << " hit " << h;
            }
        }
    }
    // "not" inside "hypnotics" no longer puts BARBITURATES before the CPR
    // entry that says NOT and whose note says breathing.
    const std::string out = run({"find", "not", "breathing"}).out;
    EXPECT_LT(out.find("1 PERSON CPR"), out.find("BARBITURATES"));
}

TEST(FindAnswers, AWordPartWithItsDash) {
    for (std::string_view part : {"-ectomy", "-itis", "-ECTOMY"}) {
        const LookupOutcome o = run({"find", part});
        ASSERT_EQ(o.status, 0) << part << ": " << o.err;
        EXPECT_EQ(o.err, "") << part;
        std::string upper(part);
        for (char& ch : upper) {
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        }
        EXPECT_NE(firstLineOf(o.out).find(upper + " = "), std::string::npos) << o.out;
    }
    EXPECT_EQ(run({"find", "-ectomy"}).out, run({"find", "--", "-ectomy"}).out);
}

}  // namespace
}  // namespace medref::lookup
