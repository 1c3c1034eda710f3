#pragma once

// Runs lookup commands in the test's own process, and finds the screens the
// output names in the content tables themselves (not in the lookup's list),
// so that a wrong place in the output shows as a failure.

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
#include "lookup/lookup.h"

namespace medref::lookup::testing {

inline LookupOutcome run(std::vector<std::string_view> arguments, LookupEnvironment env = {}) {
    return runLookup(arguments, env);
}

// The lines of the screen a section name and page number stand for.
inline std::span<const TextLine> screenOf(std::string_view section, int page) {
    const auto at = [page](auto& pages) -> std::span<const TextLine> {
        if (page < 1 || static_cast<std::size_t>(page) > pages.size()) return {};
        return pages[static_cast<std::size_t>(page - 1)].lines;
    };
    if (section == "abbreviations") return at(AbbrevPages);
    if (section == "categories") return at(CategoryPages);
    if (section == "suffixes") return at(SuffixPages);
    if (section == "classifications") return at(ClassPages);
    if (section == "cpr") return page == 1 ? CprDiabeticPage.lines : std::span<const TextLine>{};
    if (section == "hotline") return page == 1 ? HotlinePage.lines : std::span<const TextLine>{};
    if (section == "lab") {
        if (page == 1) return LabTestsPages[0].lines;
        if (page == 2) return LabTestsPages[1].lines;
        if (page == 3) return LabValuesPage.lines;
        return {};
    }
    if (section == "menus") {
        const std::span<const TextLine> menus[] = {
            TitleNoticeLines, MainMenuLines,  AbbrevMenuLines,   SuffixMenuLines,
            CprMenuLines,     ClassMenuLines, ClosingNoticeLines};
        return page >= 1 && page <= 7 ? menus[page - 1] : std::span<const TextLine>{};
    }
    return {};
}

// One result line of find: "abbreviations page 8, row 4, quoted: text".
struct FoundLine {
    std::string section;
    int page = 1;
    int row = 0;
    std::string origin;
    std::string text;
};

inline std::vector<FoundLine> foundLines(const std::string& out) {
    static const std::regex place(
        R"(^([a-z]+)(?: page (\d+)(?: \([^)]*\))?)?, row (\d+), (quoted|written|quoted and written): (.*)$)");
    std::vector<FoundLine> found;
    std::istringstream in(out);
    std::string line;
    while (std::getline(in, line)) {
        std::smatch m;
        if (std::regex_match(line, m, place)) {
            found.push_back(
                {m[1], m[2].matched ? std::stoi(m[2]) : 1, std::stoi(m[3]), m[4], m[5]});
        }
    }
    return found;
}

}  // namespace medref::lookup::testing
