// medref find over a table of queries: the entry each answer gives and where
// it stands, checked against the page tables themselves; the exit status and
// the messages; and that every place printed is where its line stands.

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "content/caveat.h"
#include "lookup_support.h"

namespace medref::lookup {
namespace {

using testing::blocksOf;
using testing::foundLines;
using testing::run;
using testing::screenOf;

// A row of the screen as stored: its lines laid out at their columns.
std::string storedRow(std::string_view section, int page, int row) {
    std::string text;
    for (const TextLine& line : screenOf(section, page)) {
        if (line.row != row) {
            continue;
        }
        const auto at = static_cast<std::size_t>(line.column - 1);
        if (text.size() < at) {
            text.resize(at, ' ');
        }
        text.replace(at, std::min(line.text.size(), text.size() - at), line.text);
    }
    return text;
}

// The stored text of the entry on the row from `start` on (the whole row
// when it is empty), up to where `before` starts (the row's end when it is
// empty), without blanks at either end.
std::string storedEntryText(std::string_view section, int page, int row, std::string_view start,
                            std::string_view before = {}) {
    const std::string text = storedRow(section, page, row);
    const std::size_t from = start.empty() ? 0 : text.find(start);
    const std::size_t to = before.empty() ? text.size() : text.find(before, from);
    if (from == std::string::npos || to == std::string::npos) {
        return "<no '" + std::string(start) + "' on " + std::string(section) + " page " +
               std::to_string(page) + " row " + std::to_string(row) + ">";
    }
    const std::string piece = text.substr(from, to - from);
    const std::size_t first = piece.find_first_not_of(' ');
    return first == std::string::npos
               ? ""
               : piece.substr(first, piece.find_last_not_of(' ') + 1 - first);
}

struct Answer {
    std::string_view section;
    int page;
    int firstRow;
    int lastRow;
    std::string_view start;                   // where the entry starts on a row of two entries
    std::string_view before;                  // where the row's next entry starts; empty for none
    std::vector<std::string_view> noteKinds;  // the notes under it, in order
};

enum class Where : std::uint8_t { First, Anywhere };

struct Case {
    std::string what;
    std::vector<std::string_view> arguments;
    Where where;
    Answer answer;
};

const Case Cases[] = {
    {"an abbreviation, not its row's other one",
     {"find", "prn"},
     Where::First,
     {"abbreviations", 7, 19, 19, "prn =", "", {}}},
    {"a word typed more than once counts once",
     {"find", "prn", "PRN prn"},
     Where::First,
     {"abbreviations", 7, 19, 19, "prn =", "", {}}},
    {"an abbreviation with its dots",
     {"find", "b.i.d."},
     Where::First,
     {"abbreviations", 1, 23, 23, "bid =", "", {}}},
    {"dots in a word only the notes hold",
     {"find", "q.d."},
     Where::First,
     {"abbreviations", 8, 4, 4, "qh =", "", {"dangerous"}}},
    {"a brand", {"find", "Lanoxin"}, Where::First, {"classifications", 7, 23, 23, "", "", {}}},
    {"a generic", {"find", "digoxin"}, Where::First, {"classifications", 7, 23, 23, "", "", {}}},
    {"a word part",
     {"find", "--", "-itis"},
     Where::First,
     {"suffixes", 4, 12, 12, "-ITIS", "LEUK/O", {}}},
    {"a lab test, its paragraph whole",
     {"find", "creatinine"},
     Where::First,
     {"lab", 1, 8, 11, "", "", {}}},
    {"a lab value by its abbreviation's meaning",
     {"find", "potassium"},
     Where::First,
     {"abbreviations", 5, 17, 17, "K =", "", {}}},
    {"two words, the abbreviation they mean",
     {"find", "blood", "pressure"},
     Where::First,
     {"abbreviations", 2, 5, 5, "BP =", "BPH", {}}},
    {"two words in a definition name its category",
     {"find", "blood", "pressure"},
     Where::Anywhere,
     {"categories", 1, 3, 6, "", "", {}}},
    {"a category with its note",
     {"find", "scabicides"},
     Where::First,
     {"categories", 5, 21, 21, "", "", {"wrong"}}},
    {"a CPR paragraph whole, with the condition before the match",
     {"find", "glucose"},
     Where::Anywhere,
     {"cpr", 1, 19, 23, "", "", {"remark", "remark"}}},
    {"a CPR paragraph whole, with the note on its first row",
     {"find", "aed"},
     Where::First,
     {"cpr", 1, 4, 7, "", "", {"dangerous"}}},
    {"a word only a note holds",
     {"find", "qd"},
     Where::First,
     {"abbreviations", 8, 4, 4, "qh =", "", {"dangerous"}}},
    {"a drug name only a note holds",
     {"find", "mso4"},
     Where::First,
     {"abbreviations", 6, 17, 17, "MS =", "", {"dangerous"}}},
    {"words only notes hold",
     {"find", "joint", "commission"},
     Where::Anywhere,
     {"abbreviations", 6, 17, 17, "MS =", "", {"dangerous"}}},
    {"a misspelled category by its right spelling",
     {"find", "antiemetics"},
     Where::First,
     {"categories", 2, 10, 11, "", "", {"misspelled"}}},
    {"a misspelled category first among the drugs of its kind",
     {"find", "antihistamine"},
     Where::First,
     {"categories", 2, 3, 5, "", "", {"misspelled"}}},
    {"a misspelled drug line by its right spelling",
     {"find", "clemastine"},
     Where::First,
     {"classifications", 13, 4, 4, "", "", {"misspelled"}}},
    {"a drug with its boxed warning",
     {"find", "prozac"},
     Where::First,
     {"classifications", 11, 18, 18, "", "", {"remark"}}},
    {"a drug with its family's warning and its own",
     {"find", "toradol"},
     Where::First,
     {"classifications", 13, 11, 11, "", "", {"remark", "remark"}}},
    {"a brand no longer sold, with its warnings",
     {"find", "versed"},
     Where::First,
     {"classifications", 13, 22, 22, "", "", {"dated", "remark", "remark"}}},
    {"a brand no longer sold, second on its line",
     {"find", "quinidex"},
     Where::First,
     {"classifications", 11, 21, 21, "", "", {"remark", "dated"}}},
    {"--color with its value apart",
     {"find", "--color", "never", "prn"},
     Where::First,
     {"abbreviations", 7, 19, 19, "prn =", "", {}}},
    {"a hot-line number, not its row's other one",
     {"find", "alcohol"},
     Where::First,
     {"hotline", 1, 6, 6, "ALCOHOL", "", {"dated"}}},
};

// "quoted", "written" or "quoted and written", from the marks of the row's lines.
std::string originOfRow(std::span<const TextLine> lines, int row) {
    bool quoted = false;
    bool written = false;
    for (const TextLine& line : lines) {
        if (line.row == row) {
            quoted = quoted || holdsQuoted(line.origin);
            written = written || holdsWritten(line.origin);
        }
    }
    return quoted && written ? "quoted and written" : quoted ? "quoted" : "written";
}

// "  dangerous note on "…":" -> "dangerous".
std::string noteKindOf(const std::string& line) {
    const std::size_t start = line.find_first_not_of(' ');
    const std::size_t end = line.find(" note on \"");
    return start == std::string::npos || end == std::string::npos || start < 4
               ? ""
               : line.substr(start, end - start);
}

// The kinds of the notes in a block, in order: each note starts four
// blanks in with "KIND note on \"".
std::vector<std::string> noteKindsOf(const std::string& block) {
    std::vector<std::string> kinds;
    std::istringstream in(block);
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("    ") && line.size() > 4 && line[4] != ' ' &&
            line.find(" note on \"") != std::string::npos) {
            kinds.push_back(noteKindOf(line));
        }
    }
    return kinds;
}

TEST(Find, TableOfQueries) {
    for (const Case& c : Cases) {
        const LookupOutcome o = run(c.arguments);
        ASSERT_EQ(o.status, 0) << c.what << ": " << o.err;
        EXPECT_EQ(o.err, "") << c.what;
        const Answer& a = c.answer;
        const std::string firstText =
            storedEntryText(a.section, a.page, a.firstRow, a.start, a.before);
        const std::vector<std::string> blocks = blocksOf(o.out);
        std::size_t at = 0;
        if (c.where == Where::Anywhere) {
            while (at < blocks.size()) {
                const std::vector<testing::FoundLine> found = foundLines(blocks[at]);
                if (!found.empty() && found[0].section == a.section && found[0].page == a.page &&
                    found[0].row == a.firstRow && found[0].text == firstText) {
                    break;
                }
                ++at;
            }
        }
        ASSERT_LT(at, blocks.size()) << c.what << ": not found in\n" << o.out;
        const std::vector<testing::FoundLine> found = foundLines(blocks[at]);
        // Every row of the entry, and nothing more.
        ASSERT_EQ(found.size(), static_cast<std::size_t>(a.lastRow - a.firstRow + 1))
            << c.what << ":\n"
            << blocks[at];
        for (int row = a.firstRow; row <= a.lastRow; ++row) {
            const testing::FoundLine& f = found[static_cast<std::size_t>(row - a.firstRow)];
            const std::string text =
                row == a.firstRow ? firstText : storedEntryText(a.section, a.page, row, "");
            EXPECT_EQ(f.text, text) << c.what << " row " << row;
            EXPECT_EQ(f.section, a.section) << c.what;
            EXPECT_EQ(f.page, a.page) << c.what;
            EXPECT_EQ(f.row, row) << c.what;
            EXPECT_EQ(f.origin, originOfRow(screenOf(a.section, a.page), row)) << c.what;
        }
        EXPECT_EQ(noteKindsOf(blocks[at]),
                  std::vector<std::string>(a.noteKinds.begin(), a.noteKinds.end()))
            << c.what;
    }
}

// The words of the output with every run of blanks and line breaks as one
// blank, as a note's text is wrapped.
std::string joinedWords(const std::string& text) {
    std::string out;
    for (std::istringstream in(text); in >> std::ws && !in.eof();) {
        std::string word;
        in >> word;
        out += out.empty() ? word : " " + word;
    }
    return out;
}

TEST(Find, PrintsADrugsWarningUnderItsLine) {
    struct Warning {
        std::string_view query;
        std::string_view words;
    };
    const Warning warnings[] = {
        {"prozac",
         "Boxed warning, as for every antidepressant: a higher risk of suicidal thoughts"},
        {"fluoxetine", "suicidal thoughts and behaviour in children, teenagers and young adults"},
        {"clozaril", "severe neutropenia"},
        {"toradol", "no more than 5 days"},
        {"coumadin", "major or fatal bleeding"},
        {"eskalith", "lithium poisoning"},
        {"aventyl", "The brand is no longer sold in the US"},
    };
    for (const Warning& w : warnings) {
        const LookupOutcome o = run({"find", w.query});
        ASSERT_EQ(o.status, 0) << w.query << ": " << o.err;
        const std::string first = o.out.substr(0, o.out.find("\n\n"));
        EXPECT_NE(joinedWords(first).find(w.words), std::string::npos) << w.query << ":\n" << o.out;
    }
}

struct Refusal {
    std::string what;
    std::vector<std::string_view> arguments;
    int status;
    std::string message;  // the whole of standard error
};

// "w0 w1 w2 ...".
std::string differentWords(int count) {
    std::string words;
    for (int i = 0; i < count; ++i) {
        words.append("w").append(std::to_string(i)).append(" ");
    }
    return words;
}

const std::string TooMany = differentWords(41);
const std::string LongWord(200, 'z');
const std::string Emergency = std::string(ReferenceCaveat[1]) + "\n";

const Refusal Refusals[] = {
    {"a word in no line", {"find", "xylophone"}, 1, "medref: no line holds 'xylophone'\n"},
    {"an emergency word in no line",
     {"find", "drowned"},
     1,
     "medref: no line holds 'drowned'\n" + Emergency},
    {"emergency words in no line, one near a word of the reference",
     {"find", "chest", "pains"},
     1,
     "medref: no line holds 'chest pains'\nmedref: did you mean pain or gains?\n" + Emergency},
    {"an emergency with other words",
     {"find", "Poisoned kitten"},
     1,
     "medref: no line holds 'poisoned kitten'\n" + Emergency},
    {"a long word is echoed short",
     {"find", LongWord},
     1,
     "medref: no line holds '" + std::string(60, 'z') + "...'\n"},
    {"an empty query",
     {"find", ""},
     2,
     "medref: find needs a word to look for (try 'medref find --help')\n"},
    {"no words at all",
     {"find"},
     2,
     "medref: find needs a word to look for (try 'medref find --help')\n"},
    {"too many different words",
     {"find", TooMany},
     2,
     "medref: find looks for at most 40 different words (try 'medref find --help')\n"},
    {"outside ASCII", {"find", "Gu\xc3\xa9rin"}, 1, "medref: no line holds 'gu\xc3\xa9rin'\n"},
    {"a C0 control", {"find", "a\x1b[31m"}, 1, "medref: no line holds 'a?[31m'\n"},
    {"a C1 control as a byte",
     {"find",
      "\x9b"
      "2J"},
     1,
     "medref: no line holds '?2j'\n"},
    {"a C1 control in UTF-8",
     {"find",
      "\xc2\x9b"
      "2J"},
     1,
     "medref: no line holds '?2j'\n"},
    {"a broken UTF-8 sequence", {"find", "\xe2\x80zz"}, 1, "medref: no line holds '??zz'\n"},
    {"an unknown option",
     {"find", "-x", "prn"},
     2,
     "medref: unknown option '-x' for find (a word that starts with '-' goes after '--') (try "
     "'medref find --help')\n"},
    {"an unknown option echoed harmless",
     {"show", "--\x9b"},
     2,
     "medref: unknown option '--?' for show (a word that starts with '-' goes after '--') (try "
     "'medref show --help')\n"},
    {"a bad --color",
     {"find", "--color=sometimes", "prn"},
     2,
     "medref: --color takes auto, always or never (try 'medref find --help')\n"},
    {"export's usage points to its help",
     {"export", "x"},
     2,
     "medref: export takes no words, only --format (try 'medref export --help')\n"},
    {"help for no command",
     {"help", "fnid"},
     2,
     "medref: no command 'fnid'; the commands are find, show, export, open and help (try 'medref "
     "help')\n"},
};

TEST(Find, RefusalsAndMessages) {
    for (const Refusal& r : Refusals) {
        const LookupOutcome o = run(r.arguments);
        EXPECT_EQ(o.status, r.status) << r.what;
        EXPECT_EQ(o.out, "") << r.what;
        EXPECT_EQ(o.err, r.message) << r.what;
    }
}

// However long the command line, the work is bounded: the same word many
// times is one word, and more than the most words ends the search early.
TEST(Find, HugeRepeatedInputIsOneWord) {
    std::string many;
    for (int i = 0; i < 60000; ++i) {
        many += "prn ";
    }
    const LookupOutcome repeated = run({"find", many, many, many});
    EXPECT_EQ(repeated.status, 0);
    EXPECT_EQ(repeated.out, run({"find", "prn"}).out);
    EXPECT_EQ(run({"find", differentWords(60000)}).status, 2);
}

// Every place find prints, for a word in very many entries, is on the row of
// the page whose lines it shows, and the text printed is the line's or a
// part of it, with the origin of the row's lines.
TEST(Find, EveryPlacePrintedIsWhereTheLineStands) {
    // A digit is found only as a whole number, in few entries: a point is in many.
    for (std::string_view word : {"a", "e", "--", "."}) {
        const LookupOutcome o = run({"find", "--", word});
        ASSERT_EQ(o.status, 0) << word;
        const std::vector<testing::FoundLine> found = foundLines(o.out);
        EXPECT_GT(found.size(), 20u) << word;
        for (const testing::FoundLine& f : found) {
            EXPECT_NE(storedRow(f.section, f.page, f.row).find(f.text), std::string::npos)
                << f.section << " " << f.page << " row " << f.row << ": " << f.text;
            EXPECT_EQ(f.origin, originOfRow(screenOf(f.section, f.page), f.row))
                << f.section << " " << f.page << " row " << f.row;
        }
    }
}

// A note on a found entry is printed right under it.
TEST(Find, TheNoteFollowsItsEntry) {
    const LookupOutcome o = run({"find", "qh"});
    ASSERT_EQ(o.status, 0);
    const std::string expected =
        "abbreviations page 8, row 4, quoted: qh = every day\n"
        "    dangerous note on \"qh = every day\":\n"
        "      Wrong, and dangerous if read as an order: qh = every hour,";
    EXPECT_EQ(o.out.substr(0, expected.size()), expected);
}

// Hits in the lines come before hits that only a note holds.
TEST(Find, HitsInNotesComeAfterHitsInLines) {
    const LookupOutcome o = run({"find", "antihistamine"});
    ASSERT_EQ(o.status, 0);
    const std::size_t inLine = o.out.find("BENADRYL");
    const std::size_t inNote = o.out.find("CLENASTINE");
    ASSERT_NE(inLine, std::string::npos);
    ASSERT_NE(inNote, std::string::npos);
    EXPECT_LT(inLine, inNote);
}

TEST(Find, ColourMarksTheMatchOnlyWhenAskedOrOnATerminal) {
    LookupEnvironment terminal;
    terminal.stdoutIsTerminal = true;
    LookupEnvironment noColour = terminal;
    noColour.noColour = true;
    struct ColourCase {
        std::vector<std::string_view> arguments{};
        LookupEnvironment env;
        bool escapes = false;
    };
    const ColourCase cases[] = {
        {{"find", "prn"}, {}, false},
        {{"find", "prn"}, terminal, true},
        {{"find", "prn"}, noColour, false},
        {{"find", "--color=always", "prn"}, noColour, true},
        {{"find", "--color", "always", "prn"}, noColour, true},
        {{"find", "--colour", "yes", "prn"}, {}, true},
        {{"find", "--color=never", "prn"}, terminal, false},
        {{"find", "--color", "never", "prn"}, terminal, false},
        {{"find", "--color", "prn"}, {}, false},
        {{"find", "--color=always", "prn"}, {}, true},
    };
    for (const ColourCase& c : cases) {
        const LookupOutcome o = run(c.arguments, c.env);
        EXPECT_EQ(o.status, 0) << c.arguments[1] << " " << c.arguments[2];
        EXPECT_EQ(o.out.find('\x1b') != std::string::npos, c.escapes)
            << c.arguments[1] << " " << c.arguments[2] << " terminal=" << c.env.stdoutIsTerminal;
    }
    const LookupOutcome marked = run({"find", "--color=always", "prn"});
    EXPECT_NE(marked.out.find("\x1b[01;31mprn\x1b[m"), std::string::npos) << marked.out;
    // A word found in a note is marked there too.
    const LookupOutcome inNote = run({"find", "--color=always", "mso4"});
    EXPECT_NE(inNote.out.find("\x1b[01;31mMSO4\x1b[m"), std::string::npos) << inNote.out;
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
