// Matching and ranking a query against one line, as pure functions.

#include "lookup/query.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace medref::lookup {
namespace {

std::optional<Query> queryOf(std::vector<std::string> words) {
    return makeQuery(words);
}

TEST(Query, WordsAreSplitAtBlanksAndFolded) {
    struct Case {
        std::vector<std::string> arguments;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {{"PRN"}, {"prn"}},
        {{"blood pressure"}, {"blood", "pressure"}},
        {{"  Blood ", "PRESSURE\t"}, {"blood", "pressure"}},
        {{"Guérin"}, {"gu\xc3\xa9rin"}},
        {{"prn PRN", "prn"}, {"prn"}},
        {{"blood", "pressure blood"}, {"blood", "pressure"}},
    };
    for (const Case& c : cases) {
        const std::optional<Query> q = makeQuery(c.arguments);
        ASSERT_TRUE(q) << c.arguments.front();
        std::vector<std::string> words;
        for (const QueryWord& w : q->words) {
            words.push_back(w.text);
        }
        EXPECT_EQ(words, c.words) << c.arguments.front();
    }
    for (const std::vector<std::string>& empty :
         {std::vector<std::string>{}, {""}, {"   ", "\t"}}) {
        EXPECT_FALSE(makeQuery(empty)) << empty.size();
    }
}

TEST(Query, DotsAreLeftOutOfAbbreviationsOnly) {
    struct Case {
        std::string typed;
        std::string undotted;
    };
    const Case cases[] = {
        {"b.i.d.", "bid"}, {"q.d.", "qd"}, {"prn.", "prn"}, {"prn", "prn"},
        {"0.8", "0.8"},    {".8", ".8"},   {"...", "..."},
    };
    for (const Case& c : cases) {
        const std::optional<Query> q = makeQuery(std::vector<std::string>{c.typed});
        ASSERT_TRUE(q) << c.typed;
        EXPECT_EQ(q->words.front().undotted, c.undotted) << c.typed;
    }
}

TEST(Query, EntryNamesAreWhatEachEntryStandsUnder) {
    struct Case {
        std::string_view line;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"q = every                              qh = every day",
         {"q", "every", "qh", "every day"}},
        {"LANOXIN, DIGOXIN, LANOXICAPS----CARDIAC GLYCOSIDE", {"lanoxin", "digoxin", "lanoxicaps"}},
        {"POTASSIUM: It is a mineral that helps your nerves and muscles,", {"potassium"}},
        {"PHOSPHOROUS/CALCIUM: These two work together", {"phosphorous", "calcium"}},
        {"CARDI/O = heart                                       CARP/O = wrist",
         {"cardi/o", "heart", "carp/o", "wrist"}},
        {"AIDS  800-462-1884", {"aids", "800-462-1884"}},
        {"POTASSIUM        3.5 - 6.0", {"potassium", "3.5 - 6.0"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(entryNames(c.line), c.names) << c.line;
    }
}

TEST(Query, RankTellsAnExactEntryFromWholeWordsAndWordParts) {
    struct Case {
        std::vector<std::string> query;
        std::string_view line;
        std::optional<MatchRank> rank;  // nullopt: no match
    };
    const Case cases[] = {
        {{"prn"}, "PRBC = packed red blood cells         prn = as needed", MatchRank::ExactEntry},
        {{"Lanoxin"}, "LANOXIN, DIGOXIN, LANOXICAPS----CARDIAC GLYCOSIDE", MatchRank::ExactEntry},
        {{"digoxin"}, "LANOXIN, DIGOXIN, LANOXICAPS----CARDIAC GLYCOSIDE", MatchRank::ExactEntry},
        {{"cardi"},
         "CARDI/O = heart                                       CARP/O = wrist",
         MatchRank::ExactEntry},
        {{"-itis"},
         "-ITIS = inflammation                       LEUK/O = white",
         MatchRank::ExactEntry},
        {{"blood pressure"},
         " BP = blood pressure                 BPH = benign prostatic hyperplasia",
         MatchRank::ExactEntry},
        {{"glycoside"}, "LANOXIN, DIGOXIN, LANOXICAPS----CARDIAC GLYCOSIDE", MatchRank::WholeWords},
        {{"heart", "failure"},
         "CHF = congestive heart failure       CHO = carbohydrate",
         MatchRank::WholeWords},
        {{"cardi"},
         "ACLS = advanced cardiac life support  ACTH = adrenocorticotropic hormone",
         MatchRank::WordParts},
        {{"blood", "xylophone"}, "BS = blood sugar", std::nullopt},
        {{"b.i.d."}, "bid = twice a day", MatchRank::ExactEntry},
        {{"caf\xc3\xa9"},
         "CAFERGOT, ERGOTAMINE TARTRATE AND CAFFEINE----ANTIMIGRAINE AGENT",
         std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<Query> q = queryOf(c.query);
        ASSERT_TRUE(q);
        const std::optional<Match> m = matchEntry(*q, entryKey(c.line));
        ASSERT_EQ(m.has_value(), c.rank.has_value()) << q->phrase << " in " << c.line;
        if (m) {
            EXPECT_EQ(m->rank, *c.rank) << q->phrase << " in " << c.line;
        }
    }
}

// Words the notes hold rank after words in the line; the spelling a note
// gives for a misspelled line counts as the line's.
TEST(Query, NotesAndCorrectionsRank) {
    struct Case {
        std::vector<std::string> query;
        std::string corrections;
        std::string notes;
        std::optional<MatchRank> rank;
    };
    const Case cases[] = {
        {{"dry"}, "", "dry sterile dressing", MatchRank::ExactEntry},
        {{"sterile"}, "", "dry sterile dressing", MatchRank::NoteWholeWords},
        {{"steril"}, "", "dry sterile dressing", MatchRank::NoteWordParts},
        {{"sterile"}, "dry sterile dressing", "dry sterile dressing", MatchRank::WholeWords},
        {{"dry", "sterile"}, "", "dry sterile dressing", MatchRank::NoteWholeWords},
        {{"wet"}, "", "dry sterile dressing", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<Query> q = queryOf(c.query);
        ASSERT_TRUE(q);
        EntryKey key = entryKey("DSD = dry");
        key.corrections = c.corrections;
        key.notes = c.notes;
        const std::optional<Match> m = matchEntry(*q, key);
        ASSERT_EQ(m.has_value(), c.rank.has_value()) << q->phrase;
        if (m) {
            EXPECT_EQ(m->rank, *c.rank) << q->phrase;
            // Only the line's own text is marked.
            for (const auto& span : m->spans) {
                EXPECT_LE(span.second, key.folded.size()) << q->phrase;
            }
        }
    }
}

// A part of a word never outranks a whole word, wherever the whole word
// is; among whole words, the lines outrank the notes.
TEST(Query, AWholeWordInTheNotesOutranksAPartInTheLine) {
    struct Case {
        std::vector<std::string> query;
        std::string_view line;
        std::string notes;
        MatchRank rank;
    };
    const Case cases[] = {
        {{"not", "breathing"},
         "sedatives, hypnotics; can stop the breathing",
         "",
         MatchRank::WordParts},
        {{"not", "breathing"},
         "Do NOT check a pulse",
         "is not breathing normally",
         MatchRank::NoteWholeWords},
        {{"not", "breathing"}, "Do NOT check: breathing", "", MatchRank::WholeWords},
        // "not" whole in the notes though part of "hypnotics" in the line.
        {{"not", "breathing"},
         "hypnotics; can stop the breathing",
         "do not",
         MatchRank::NoteWholeWords},
        {{"breath"}, "2 breaths per 30", "", MatchRank::WordParts},
        {{"breath"}, "FIRST", "out of breath", MatchRank::NoteWholeWords},
    };
    for (const Case& c : cases) {
        const std::optional<Query> q = queryOf(c.query);
        ASSERT_TRUE(q);
        EntryKey key = entryKey(c.line);
        key.notes = c.notes;
        const std::optional<Match> m = matchEntry(*q, key);
        ASSERT_TRUE(m) << c.line;
        EXPECT_EQ(m->rank, c.rank) << q->phrase << " in " << c.line << " / " << c.notes;
    }
    EXPECT_LT(MatchRank::NoteWholeWords, MatchRank::WordParts);
}

TEST(Query, WordsTogetherOrApart) {
    struct Case {
        std::vector<std::string> query;
        std::string_view line;
        bool together;
    };
    const Case cases[] = {
        {{"blood", "pressure"}, "used for high blood pressure and", true},
        {{"blood", "pressure"}, "ends a line with blood\npressure on the next", true},
        {{"blood", "pressure"}, "pressure on the blood", false},
        {{"blood", "pressure"}, "blood sugar and pressure", false},
        {{"blood", "pressure"}, "bloody pressures and blood pressure", true},
        {{"blood", "pressure"}, "bloodpressure, blood-pressure", false},
        {{"low", "blood", "sugar"}, "Signs of LOW BLOOD SUGAR (< 70)", true},
        {{"prn"}, "prn = as needed", true},
    };
    for (const Case& c : cases) {
        const std::optional<Query> q = queryOf(c.query);
        ASSERT_TRUE(q);
        const std::optional<Match> m = matchEntry(*q, entryKey(c.line));
        ASSERT_TRUE(m) << c.line;
        EXPECT_EQ(m->together, c.together) << q->phrase << " in " << c.line;
    }
}

// A number is found whole, never inside a longer one; a word of letters
// still inside a longer word.
TEST(Query, ANumberIsFoundOnlyWhole) {
    struct Case {
        std::string word;
        std::string_view line;
        bool found;
    };
    const Case cases[] = {
        {"911", "DIVING ACCIDENTS (919)684-8111 or 9111", false},
        {"911", "call 911 now", true},
        {"241", "HEART  800-241-6993", true},
        {"24", "HEART  800-241-6993", false},
        {"3.5", "POTASSIUM        3.5 - 6.0", true},
        {"hyper", "hyperkalaemia", true},
    };
    for (const Case& c : cases) {
        const std::optional<Query> q = queryOf({c.word});
        ASSERT_TRUE(q);
        EXPECT_EQ(matchEntry(*q, entryKey(c.line)).has_value(), c.found)
            << c.word << " in " << c.line;
    }
}

// The spelling folded on both sides: the query's and the line's.
TEST(Query, EitherSpellingMatchesAndIsMarkedInTheFoldedText) {
    const std::optional<Query> q = queryOf({"hyperkalemia"});
    ASSERT_TRUE(q);
    const EntryKey key = entryKey("6.0 mEq/L is hyperkalaemia, which");
    EXPECT_TRUE(key.respelled);
    const std::optional<Match> m = matchEntry(*q, key);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->rank, MatchRank::WholeWords);
    ASSERT_EQ(m->spans.size(), 1u);
    EXPECT_EQ(key.folded.substr(m->spans[0].first, m->spans[0].second - m->spans[0].first),
              "hyperkalemia");
    EXPECT_FALSE(entryKey("prn = as needed").respelled);
}

TEST(Query, SpansMarkEveryMatchOnceInOrder) {
    const std::optional<Query> q = queryOf({"blood", "lood"});
    ASSERT_TRUE(q);
    const std::string_view line = "BBB = bundle branch block  blood, BLOOD";
    const std::optional<Match> m = matchEntry(*q, entryKey(line));
    ASSERT_TRUE(m);
    const std::vector<std::pair<std::size_t, std::size_t>> expected{{27, 32}, {34, 39}};
    EXPECT_EQ(m->spans, expected);
}

}  // namespace
}  // namespace medref::lookup
