// medref find over a table of queries: what comes first, the exit status, the
// message, and that every place printed is where the line stands.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lookup_support.h"

namespace medref::lookup {
namespace {

using testing::foundLines;
using testing::run;
using testing::screenOf;

struct Case {
    std::string what;
    std::vector<std::string_view> arguments;
    int status;
    std::string first;  // the first result's place and text, or the start of the message
};

const Case Cases[] = {
    {"an abbreviation",
     {"find", "prn"},
     0,
     "abbreviations page 7, row 19, written: PRBC = packed red blood cells         prn = as "
     "needed"},
    {"a brand",
     {"find", "Lanoxin"},
     0,
     "classifications page 7, row 23, quoted: LANOXIN, DIGOXIN, LANOXICAPS----CARDIAC GLYCOSIDE"},
    {"a generic",
     {"find", "digoxin"},
     0,
     "classifications page 7, row 23, quoted: LANOXIN, DIGOXIN, LANOXICAPS----CARDIAC GLYCOSIDE"},
    {"a word part",
     {"find", "--", "-itis"},
     0,
     "suffixes page 4, row 12, written: -ITIS = inflammation                       LEUK/O = white"},
    {"a lab test",
     {"find", "creatinine"},
     0,
     "lab page 1 (lab tests), row 8, quoted: CREATININE: It is another one of the waste products. "
     "A "
     "sudden elevation"},
    {"a lab value",
     {"find", "potassium"},
     0,
     "abbreviations page 5, row 17, written: JVD = jugular venous distention      K = potassium"},
    {"two words",
     {"find", "blood", "pressure"},
     0,
     "abbreviations page 2, row 5, written:  BP = blood pressure                 BPH = benign "
     "prostatic "
     "hyperplasia"},
    {"a category",
     {"find", "scabicides"},
     0,
     "categories page 5, row 21, quoted: SCABICIDES = A drug that is caustic to the itch mites "
     "(arachnid)."},
    {"a word in no line", {"find", "xylophone"}, 1, "medref: no line holds 'xylophone'\n"},
    {"an empty query", {"find", ""}, 2, "medref: find needs a word to look for"},
    {"no words at all", {"find"}, 2, "medref: find needs a word to look for"},
    {"outside ASCII", {"find", "Gu\xc3\xa9rin"}, 1, "medref: no line holds 'gu\xc3\xa9rin'\n"},
    {"a control character", {"find", "a\x1b[31m"}, 1, "medref: no line holds 'a?[31m'\n"},
    {"an unknown option", {"find", "-x", "prn"}, 2, "medref: unknown option '-x' for find"},
};

TEST(Find, TableOfQueries) {
    for (const Case& c : Cases) {
        const LookupOutcome o = run(c.arguments);
        EXPECT_EQ(o.status, c.status) << c.what;
        if (c.status == 0) {
            EXPECT_EQ(o.err, "") << c.what;
            EXPECT_EQ(o.out.substr(0, o.out.find('\n')), c.first) << c.what;
        } else {
            EXPECT_EQ(o.out, "") << c.what;
            EXPECT_EQ(o.err.rfind(c.first, 0), 0u) << c.what << ": " << o.err;
            EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << c.what;
        }
    }
}

// "quoted", "written" or "quoted and written", from the marks of the row's lines.
std::string originOfRow(std::span<const TextLine> lines, int row) {
    bool quoted = false;
    bool written = false;
    for (const TextLine& line : lines) {
        if (line.row == row) {
            quoted = quoted || line.origin == LineOrigin::Quoted;
            written = written || line.origin == LineOrigin::Written;
        }
    }
    return quoted && written ? "quoted and written" : quoted ? "quoted" : "written";
}

// Every place find prints, and the origin it gives, for a word in very many lines, is the row of
// the page whose lines it shows, and the origin is that of the row's lines.
TEST(Find, EveryPlacePrintedIsWhereTheLineStands) {
    for (std::string_view word : {"a", "e", "--", "0"}) {
        const LookupOutcome o = run({"find", "--", word});
        ASSERT_EQ(o.status, 0) << word;
        const std::vector<testing::FoundLine> found = foundLines(o.out);
        EXPECT_GT(found.size(), 20u) << word;
        for (const testing::FoundLine& f : found) {
            const std::span<const TextLine> lines = screenOf(f.section, f.page);
            int onRow = 0;
            for (const TextLine& line : lines) {
                if (line.row == f.row) {
                    ++onRow;
                    EXPECT_NE(f.text.find(line.text), std::string::npos)
                        << f.section << " " << f.page << " row " << f.row << ": " << f.text;
                }
            }
            EXPECT_GT(onRow, 0) << f.section << " " << f.page << " row " << f.row;
            EXPECT_EQ(f.origin, originOfRow(lines, f.row))
                << f.section << " " << f.page << " row " << f.row;
        }
    }
}

// A note on a found line is printed right under it.
TEST(Find, TheNoteFollowsItsLine) {
    const LookupOutcome o = run({"find", "qh"});
    ASSERT_EQ(o.status, 0);
    const std::string expected =
        "abbreviations page 8, row 4, quoted: q = every                              qh = every "
        "day\n"
        "    dangerous note on \"qh = every day\":\n"
        "      Wrong, and dangerous if read as an order: qh = every hour,";
    EXPECT_EQ(o.out.substr(0, expected.size()), expected);
}

TEST(Find, ColourMarksTheMatchOnlyWhenAskedOrOnATerminal) {
    LookupEnvironment terminal;
    terminal.stdoutIsTerminal = true;
    LookupEnvironment noColour = terminal;
    noColour.noColour = true;
    struct ColourCase {
        std::vector<std::string_view> arguments;
        LookupEnvironment env;
        bool escapes;
    };
    const ColourCase cases[] = {
        {{"find", "prn"}, {}, false},
        {{"find", "prn"}, terminal, true},
        {{"find", "prn"}, noColour, false},
        {{"find", "--color=always", "prn"}, noColour, true},
        {{"find", "--color=never", "prn"}, terminal, false},
        {{"find", "--color=always", "prn"}, {}, true},
    };
    for (const ColourCase& c : cases) {
        const LookupOutcome o = run(c.arguments, c.env);
        EXPECT_EQ(o.out.find('\x1b') != std::string::npos, c.escapes)
            << c.arguments[1] << " terminal=" << c.env.stdoutIsTerminal;
    }
    const LookupOutcome marked = run({"find", "--color=always", "prn"});
    EXPECT_NE(marked.out.find("\x1b[01;31mprn\x1b[m"), std::string::npos) << marked.out;
}

TEST(Find, ALongResultOnATerminalGoesToThePager) {
    LookupEnvironment terminal;
    terminal.stdoutIsTerminal = true;
    terminal.terminalRows = 25;
    EXPECT_TRUE(run({"find", "blood"}, terminal).page);
    EXPECT_FALSE(run({"find", "prn"}, terminal).page);
    EXPECT_FALSE(run({"find", "--no-pager", "blood"}, terminal).page);
    EXPECT_FALSE(run({"find", "blood"}).page);
}

}  // namespace
}  // namespace medref::lookup
