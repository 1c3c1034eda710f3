#pragma once

// Runs lookup commands in the test's own process, and finds the screens the
// output names in the page tables themselves (not in the lookup's own
// numbering of them), so that a wrong place in the output shows as a failure.

#include <regex>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "lookup/lookup.h"
#include "lookup/own_screens.h"
#include "navigation/screen_registry.h"

namespace medref::lookup::testing {

// The entries of find's output: its blocks between empty lines.
inline std::vector<std::string> blocksOf(const std::string& out) {
    std::vector<std::string> blocks;
    std::size_t at = 0;
    while (at < out.size()) {
        std::size_t end = out.find("\n\n", at);
        end = end == std::string::npos ? out.size() : end + 1;
        blocks.push_back(out.substr(at, end - at));
        at = end + 1;
    }
    return blocks;
}

inline LookupOutcome run(std::vector<std::string_view> arguments, LookupEnvironment env = {}) {
    return runLookup(arguments, env);
}

// The lines of the screen a section name and page number stand for: the
// pages of the section's tables one after the other, held pages too, as the
// tables themselves hold them; for "menus", the program's own screens.
inline std::span<const TextLine> screenOf(std::string_view section, int page) {
    if (page < 1) {
        return {};
    }
    auto index = static_cast<std::size_t>(page - 1);
    if (section == ownScreensSection().name) {
        const std::span<const OwnScreen> screens = ownScreens();
        if (index >= screens.size()) {
            return {};
        }
        const OwnScreen& screen = screens[index];
        if (screen.menu != nullptr) {
            return screen.menu->lines;
        }
        for (const RegisteredNotice& notice : registeredNotices()) {
            if (notice.name == screen.notice) {
                return notice.lines;
            }
        }
        return {};
    }
    for (const SectionRecord* record : registeredRecords()) {
        if (record->name != section) {
            continue;
        }
        for (const TableWords& table : record->tables) {
            if (index < table.table->pages.size()) {
                return table.table->pages[index].lines;
            }
            index -= table.table->pages.size();
        }
    }
    return {};
}

// One result line of find: "abbreviations page 8, row 4, quoted: text", or,
// where the text does not fit after its place, "...quoted:" with the text
// on the lines under it, indented by two.
struct FoundLine {
    std::string section;
    int page = 1;
    int row = 0;
    std::string origin;
    std::string text;
};

inline std::vector<FoundLine> foundLines(const std::string& out) {
    static const std::regex place(
        R"(^([a-z]+)(?: page (\d+)(?: \([^)]*\))?)?, row (\d+), (quoted|written|quoted and written):(?: (.*))?$)");
    std::vector<FoundLine> found;
    std::istringstream in(out);
    std::string line;
    bool under = false;  // the last place's text is on the lines under it
    while (std::getline(in, line)) {
        std::smatch m;
        if (std::regex_match(line, m, place)) {
            found.push_back(
                {m[1], m[2].matched ? std::stoi(m[2]) : 1, std::stoi(m[3]), m[4], m[5]});
            under = !m[5].matched;
        } else if (under && line.starts_with("  ") && line.size() > 2 && line[2] != ' ') {
            std::string& text = found.back().text;
            text += text.empty() ? line.substr(2) : " " + line.substr(2);
        } else {
            under = false;
        }
    }
    return found;
}

}  // namespace medref::lookup::testing
