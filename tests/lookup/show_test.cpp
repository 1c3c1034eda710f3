// medref show: every page gives exactly its stored lines, in order and laid
// out as on its screen, each row marked with where its lines come from; the list of sections; the
// errors.

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "lookup/own_screens.h"
#include "lookup/reference.h"
#include "lookup_support.h"
#include "navigation/screen_registry.h"

namespace medref::lookup {
namespace {

using testing::run;
using testing::screenOf;

// The output's lines without the heading and the notes: a note starts with
// "<kind> note on" and goes on with lines indented further than its start.
std::vector<std::string> bodyLines(const std::string& out) {
    static const std::regex noteStart(
        R"(^( *)(wrong|dated|dangerous|misspelled|remark) note on ")");
    std::vector<std::string> body;
    std::istringstream in(out);
    std::string line;
    std::getline(in, line);  // the heading
    std::getline(in, line);  // what the letters in the margin mean
    std::getline(in, line);  // the blank after it
    std::size_t noteIndent = std::string::npos;
    while (std::getline(in, line)) {
        std::smatch m;
        if (std::regex_search(line, m, noteStart)) {
            noteIndent = static_cast<std::size_t>(m[1].length());
            continue;
        }
        if (noteIndent != std::string::npos && line.size() > noteIndent &&
            line.find_first_not_of(' ') > noteIndent) {
            continue;
        }
        noteIndent = std::string::npos;
        body.push_back(line);
    }
    return body;
}

TEST(Show, EveryPageGivesExactlyItsStoredLinesInOrder) {
    for (const ReferenceSection& each : referenceSections()) {
        const std::string section(each.record.name);
        ASSERT_FALSE(screenOf(section, 1).empty())
            << section << ": give screenOf in tests/lookup/lookup_support.h its tables";
        for (int page = 1; !screenOf(section, page).empty(); ++page) {
            const std::string name = std::string(section) + " " + std::to_string(page);
            const std::string pageArgument = std::to_string(page);
            const LookupOutcome o = run({"show", section, pageArgument});
            ASSERT_EQ(o.status, 0) << name << o.err;
            const std::span<const TextLine> lines = screenOf(section, page);
            // Rows top to bottom, a blank output line where the screen skips rows.
            std::vector<int> rows;
            for (const TextLine& line : lines) {
                rows.push_back(line.row);
            }
            std::sort(rows.begin(), rows.end());
            rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
            int left = 80;
            for (const TextLine& line : lines) {
                left = std::min(left, line.column);
            }
            std::vector<std::string> expected;
            for (std::size_t i = 0; i < rows.size(); ++i) {
                if (i > 0 && rows[i] > rows[i - 1] + 1) {
                    expected.emplace_back();
                }
                // The margin: q for the historical reference's own lines, w
                // for lines written for this edition, + for a row with both.
                bool quoted = false;
                bool written = false;
                std::string text;
                for (const TextLine& line : lines) {
                    if (line.row != rows[i]) {
                        continue;
                    }
                    quoted = quoted || holdsQuoted(line.origin);
                    written = written || holdsWritten(line.origin);
                    const auto at = static_cast<std::size_t>(line.column - left);
                    if (text.size() < at) {
                        text.resize(at, ' ');
                    }
                    text.replace(at, line.text.size(), line.text);
                }
                const char mark = quoted && written ? '+' : quoted ? 'q' : 'w';
                expected.push_back(std::string(1, mark) + " " + text);
            }
            EXPECT_EQ(bodyLines(o.out), expected) << name;
        }
    }
}

// The list names every section and its pages as show takes them.
TEST(Show, AloneItListsEverySectionAndPageName) {
    LookupOutcome o = run({"show"});
    ASSERT_EQ(o.status, 0);
    // Wrapped lines read as one.
    std::string flat;
    for (char c : o.out) {
        if ((c == ' ' || c == '\n') && !flat.empty() && flat.back() == ' ') {
            continue;
        }
        flat += c == '\n' ? ' ' : c;
    }
    o.out = flat;
    for (const ReferenceSection& section : referenceSections()) {
        std::string word(" ");
        word.append(section.record.name).append(" ");
        EXPECT_NE(o.out.find(word), std::string::npos) << section.record.name;
        const std::string count = "pages 1 to " + std::to_string(section.pages.size());
        for (std::size_t p = 0; p < section.pages.size(); ++p) {
            const std::string_view name = section.pages[p].name;
            const bool numbered = name == std::to_string(p + 1);
            EXPECT_NE(o.out.find(numbered ? (section.pages.size() == 1 ? "one page" : count)
                                          : std::to_string(p + 1) + " or " + std::string(name)),
                      std::string::npos)
                << section.record.name << " " << name;
        }
    }
}

TEST(Show, PagesByNameAndWholeSections) {
    EXPECT_EQ(run({"show", "lab", "values"}).out, run({"show", "lab", "3"}).out);
    EXPECT_EQ(run({"show", "menus", "title"}).out, run({"show", "menus", "1"}).out);
    const LookupOutcome whole = run({"show", "lab"});
    for (const char* page : {"1", "2", "3"}) {
        const std::string one = run({"show", "lab", page}).out;
        EXPECT_NE(whole.out.find(one), std::string::npos) << page;
    }
}

// Names as people type them give the same output as the names show lists.
TEST(Show, NamesMatchInAnyCaseByPrefixAndByTable) {
    struct Case {
        std::vector<std::string_view> typed;
        std::vector<std::string_view> listed;  // the same request by the listed names
    };
    const Case cases[] = {
        {{"show", "LAB"}, {"show", "lab"}},
        {{"show", "abbrev"}, {"show", "abbreviations"}},
        {{"show", "Abbrev", "3"}, {"show", "abbreviations", "3"}},
        {{"show", "class", "3"}, {"show", "classifications", "3"}},
        {{"show", "classifications", "page", "3"}, {"show", "classifications", "3"}},
        {{"show", "h"}, {"show", "hotline"}},
        {{"show", "lab", "VALUES"}, {"show", "lab", "3"}},
        {{"show", "lab", "val"}, {"show", "lab", "3"}},
        {{"show", "lab", "tests-2"}, {"show", "lab", "2"}},
        {{"show", "menus", "ti"}, {"show", "menus", "1"}},
        {{"show", "menus", "ab"}, {"show", "menus", "3"}},
        {{"show", "cpr", "1"}, {"show", "cpr"}},
    };
    for (const Case& c : cases) {
        const LookupOutcome typed = run(c.typed);
        const LookupOutcome listed = run(c.listed);
        const std::string name = std::string(c.typed[1]) + (c.typed.size() > 2 ? " ..." : "");
        EXPECT_EQ(typed.status, 0) << name << ": " << typed.err;
        EXPECT_FALSE(typed.out.empty()) << name;
        if (c.listed.size() == 2 && c.listed[1] == "cpr") {
            // A section of one page: its page is the section less its notes on the whole.
            EXPECT_EQ(listed.out.find(typed.out), 0u) << name;
            continue;
        }
        EXPECT_EQ(typed.out, listed.out) << name;
    }
    // A table's name stands for all of its pages, one after the other.
    const std::string tests = run({"show", "lab", "tests"}).out;
    EXPECT_EQ(tests, run({"show", "lab", "1"}).out + "\n" + run({"show", "lab", "2"}).out);
    EXPECT_EQ(run({"show", "lab", "Tes"}).out, tests);
    EXPECT_EQ(run({"show", "lab", "lab tests"}).out, tests);
}

TEST(Show, UnknownSectionsAndPagesSayWhatThereIs) {
    struct Case {
        std::vector<std::string_view> arguments;
        std::string message;
    };
    // Every section in the main menu's order, then the program's own screens.
    std::string sections;
    for (const SectionRecord* section : registeredRecords()) {
        sections += std::string(section->name) + ", ";
    }
    sections += std::string(ownScreensSection().name) + "\n";
    const Case cases[] = {
        {{"show", "drugs"}, "medref: no section 'drugs'; the sections are: " + sections},
        {{"show", "lab", "4"},
         "medref: lab has no page '4'; its pages are 1 (tests-1), 2 (tests-2), 3 (values)\n"},
        {{"show", "abbreviations", "0"},
         "medref: abbreviations has no page '0'; its pages are 1, 2, 3, 4, 5, 6, 7, 8, 9, 10\n"},
        {{"show", "abbreviations", "1", "2"},
         "medref: show takes a section and at most one page (try 'medref show --help')\n"},
        {{"show", "c"}, "medref: 'c' could be any of categories, cpr, classifications\n"},
        {{"show", "menus", "c"},
         "medref: 'c' could be menus page 5 (cpr), 6 (classifications), 7 (closing)\n"},
        {{"show",
          "\x9b"
          "2J"},
         "medref: no section '?2J'; the sections are: " + sections},
    };
    for (const Case& c : cases) {
        const LookupOutcome o = run(c.arguments);
        EXPECT_EQ(o.status, 2) << c.message;
        EXPECT_EQ(o.err, c.message);
        EXPECT_EQ(o.out, "");
    }
}

TEST(Show, UnderAnAsciiLocaleNothingBeyondAsciiIsWritten) {
    LookupEnvironment ascii;
    ascii.charset = Charset::Ascii;
    for (const char* section : {"lab", "cpr", "menus"}) {
        const LookupOutcome o = run({"show", section}, ascii);
        EXPECT_TRUE(std::all_of(o.out.begin(), o.out.end(), [](char c) {
            return static_cast<unsigned char>(c) < 0x80;
        })) << section;
    }
}

}  // namespace
}  // namespace medref::lookup
