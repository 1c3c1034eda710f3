// Every note in docs/content-notes.md that names where a line stands names a
// line that is there, and quotes it as stored, so the notes cannot drift from
// the tables.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <regex>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "content/abbrev_section.h"
#include "content/category_section.h"
#include "content/class_section.h"
#include "content/cpr_section.h"
#include "content/hotline_page.h"
#include "content/program_screens.h"
#include "content/suffix_section.h"
#include "support/source_files.h"

namespace medref {
namespace {

// The screens a section of the notes speaks of: a run of pages numbered from
// 1, or one screen whose notes give only a row.
struct Target {
    std::span<const Page> pages;
    std::span<const TextLine> single;
};

// Which screens the notes' heading (## or ###) covers; a subsection that
// names one screen narrows its section.
std::optional<Target> targetOf(std::string_view heading) {
    struct Entry {
        std::string_view start;
        Target target;
    };
    static const Entry entries[] = {
        {"## Medical abbreviations", {AbbrevPages, {}}},
        {"## General drug categories", {CategoryPages, {}}},
        {"## Suffixes and prefixes", {SuffixPages, {}}},
        {"### CPR and diabetic page", {{}, CprDiabeticPage.lines}},
        {"### Lab tests pages", {LabTestsPages, {}}},
        {"### Lab values page", {{}, LabValuesPage.lines}},
        {"### Hot-line page", {{}, HotlinePage.lines}},
        {"## Drug classification pages", {ClassPages, {}}},
    };
    for (const Entry& e : entries) {
        if (heading.starts_with(e.start)) {
            return e.target;
        }
    }
    return std::nullopt;
}

// Screens named in the bullet itself, as the notes on the menus do.
std::span<const TextLine> namedScreen(std::string_view name) {
    if (name == "Title notice") return TitleNoticeLines;
    if (name == "Main menu") return MainMenuLines;
    if (name == "Abbreviations menu") return AbbrevMenuLines;
    if (name == "Suffixes menu") return SuffixMenuLines;
    if (name == "CPR menu") return CprMenuLines;
    if (name == "Classifications menu") return ClassMenuLines;
    return {};
}

struct Located {
    int lineNumber;  // in the notes, for the failure message
    std::string screen;
    int page;  // 0 when the note gives only a row
    int row;
    std::string quoted;
    bool wholeLine;  // the table quotes whole lines, bullets a part
};

// The notes with a place: bullets that name a row (after a screen's name or
// a page, or alone) with the first quoted text on the same line, and the rows
// of the classifications table ("| page, row | stored line | ...").
std::vector<Located> locatedNotes(const std::string& notes, std::vector<std::string>& errors) {
    static const std::regex bullet(
        R"(^\s*- (?:(Title notice|Main menu|Abbreviations menu|Suffixes menu|CPR menu|Classifications menu), )?(?:[Pp]age (\d+), )?[Rr]ow (\d+)\b)");
    static const std::regex inline_place(R"(\([Pp]age (\d+), row (\d+)\))");
    static const std::regex quote(R"~("([^"]*)")~");
    static const std::regex tableRow(R"(^\| (\d+), (\d+) \| ([^|]+?) \|)");
    std::vector<Located> out;
    std::istringstream in(notes);
    std::string line;
    std::string heading;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.starts_with("## ") || line.starts_with("### ")) {
            if (line.starts_with("## ") || targetOf(line)) heading = line;
            continue;
        }
        std::smatch m;
        std::smatch q;
        if (std::regex_search(line, m, tableRow)) {
            out.push_back({number, heading, std::stoi(m[1]), std::stoi(m[2]), m[3], true});
        } else if (std::regex_search(line, m, bullet)) {
            if (!std::regex_search(line, q, quote)) {
                errors.push_back("line " + std::to_string(number) +
                                 " names a row but quotes nothing");
                continue;
            }
            const std::string screen = m[1].matched ? m[1].str() : heading;
            out.push_back(
                {number, screen, m[2].matched ? std::stoi(m[2]) : 0, std::stoi(m[3]), q[1], false});
        } else if (std::regex_search(line, m, inline_place) &&
                   line.find("- \"") != std::string::npos) {
            std::regex_search(line, q, quote);
            out.push_back({number, heading, std::stoi(m[1]), std::stoi(m[2]), q[1], false});
        }
    }
    return out;
}

std::span<const TextLine> linesFor(const Located& note, std::string& problem) {
    if (std::span<const TextLine> named = namedScreen(note.screen); !named.empty()) {
        return named;
    }
    const std::optional<Target> target = targetOf(note.screen);
    if (!target) {
        problem = "no screen for \"" + note.screen + "\"";
        return {};
    }
    if (!target->single.empty()) {
        if (note.page != 0) problem = "a page number for a single screen";
        return target->single;
    }
    if (note.page < 1 || static_cast<std::size_t>(note.page) > target->pages.size()) {
        problem = "no page " + std::to_string(note.page);
        return {};
    }
    return target->pages[static_cast<std::size_t>(note.page - 1)].lines;
}

TEST(ContentNotesDocument, EveryPlacedNoteQuotesTheLineAtItsPlace) {
    std::vector<std::string> errors;
    const std::vector<Located> notes =
        locatedNotes(testing::readSourceFile("docs/content-notes.md"), errors);
    for (const std::string& e : errors) ADD_FAILURE() << e;
    // A parser that finds nothing would pass everything: the notes place
    // nearly a hundred lines.
    EXPECT_GT(notes.size(), 90u);
    std::map<std::string, int> perScreen;
    for (const Located& note : notes) {
        const std::string where = "notes line " + std::to_string(note.lineNumber) + " (" +
                                  note.screen + ", page " + std::to_string(note.page) + ", row " +
                                  std::to_string(note.row) + ") \"" + note.quoted + "\"";
        std::string problem;
        const std::span<const TextLine> lines = linesFor(note, problem);
        if (!problem.empty()) {
            ADD_FAILURE() << where << ": " << problem;
            continue;
        }
        bool found = false;
        for (const TextLine& line : lines) {
            if (line.row == note.row &&
                (note.wholeLine ? line.text == note.quoted
                                : line.text.find(note.quoted) != std::string_view::npos)) {
                found = true;
            }
        }
        EXPECT_TRUE(found) << where << ": no such stored text on that row";
        ++perScreen[note.screen];
    }
    // Each part of the notes places its lines.
    for (std::string_view heading :
         {"## Medical abbreviations: notes on the stored text",
          "## General drug categories: notes on the stored lines",
          "## Suffixes and prefixes: notes on the stored lines", "### CPR and diabetic page",
          "### Lab tests pages", "### Lab values page (values shown without units)",
          "### Hot-line page", "## Drug classification pages: notes on the stored text",
          "Title notice", "Abbreviations menu"}) {
        EXPECT_GT(perScreen[std::string(heading)], 0) << heading;
    }
}

}  // namespace
}  // namespace medref
