#include "lookup/section_lists.h"

#include <optional>
#include <stdexcept>
#include <vector>

#include "lookup/reference.h"
#include "navigation/main_menu.h"
#include "navigation/menu_choices.h"
#include "screen/joined.h"

namespace medref::lookup {
namespace {

constexpr std::string_view BeginMarker = "medref-sections:begin ";
constexpr std::string_view EndMarker = "medref-sections:end";

std::string markdownList() {
    std::string out;
    for (const ReferenceSection& section : referenceSections()) {
        out.append("- `").append(section.record.name).append("`: ").append(section.record.title);
        out.append("; ").append(section.covers).append("\n");
    }
    return out;
}

std::string markdownTable() {
    std::string out("| Section | Screens |\n|---|---|\n");
    for (const ReferenceSection& section : referenceSections()) {
        out.append("| `").append(section.record.name).append("` | ").append(section.covers);
        out.append(" |\n");
    }
    return out;
}

// Inside a tagged paragraph of the man page: one indented tag per section.
std::string manPage() {
    std::string out(".RS\n");
    for (const ReferenceSection& section : referenceSections()) {
        out.append(".TP\n.B ").append(section.record.name).append("\n");
        out.append(section.record.title).append(": ").append(section.covers).append(".\n");
    }
    out.append(".RE\n");
    return out;
}

std::string bashSections() {
    return "    local sections=\"" +
           joined(referenceSections(), " ",
                  [](const ReferenceSection& section) { return section.record.name; }) +
           "\"\n";
}

// The case arms of `medref show SECTION <Tab>`: every page by number and name.
std::string bashPages() {
    std::string out;
    for (const ReferenceSection& section : referenceSections()) {
        std::vector<std::string> words;
        for (std::size_t p = 0; p < section.pages.size(); ++p) {
            words.push_back(std::to_string(p + 1));
        }
        for (const ReferencePage& page : section.pages) {
            // A table's name, which stands for all its pages, before them.
            if (!page.table.empty() && page.table != page.name &&
                (&page == section.pages.data() || (&page - 1)->table != page.table)) {
                words.emplace_back(page.table);
            }
            if (page.name != std::to_string(&page - section.pages.data() + 1)) {
                words.emplace_back(page.name);
            }
        }
        out.append("                        ").append(section.record.name).append(") pages=\"");
        out.append(joined(words, " ")).append("\" ;;\n");
    }
    return out;
}

// How many lines the program shows, and how many of them are quoted, whole
// or by their name.
std::string lineCounts() {
    int lines = 0;
    int quoted = 0;
    int names = 0;
    for (const ReferenceSection& section : referenceSections()) {
        for (const ReferencePage& page : section.pages) {
            for (const TextLine& line : page.lines) {
                ++lines;
                quoted += line.origin == LineOrigin::Quoted ? 1 : 0;
                names += line.origin == LineOrigin::QuotedName ? 1 : 0;
            }
        }
    }
    std::string out("Of the ");
    out.append(std::to_string(lines)).append(" lines the program shows, ");
    out.append(std::to_string(quoted)).append(" are the historical reference's own\nand ");
    out.append(std::to_string(names)).append(" more open with a name it stores, its definition ");
    out.append("written for this\nedition; the other ")
        .append(std::to_string(lines - quoted - names));
    out.append(" were written for this edition.\n");
    return out;
}

// The main menu's choice that quits and its first wrong number, for the
// words that say how the program ends.
struct EndingNumbers {
    std::string quit;
    std::string firstWrong;
};

EndingNumbers endingNumbers() {
    int quit = 0;
    for (const MainMenuEntry& entry : mainMenuEntries()) {
        quit = entry.quits() ? entry.number : quit;
    }
    const std::optional<int> firstWrong =
        firstNumberOf(menuChoices(MainMenu), ActionKind::WrongNumber);
    return {std::to_string(quit), std::to_string(firstWrong.value_or(0))};
}

std::string markdownEnding() {
    const EndingNumbers n = endingNumbers();
    std::string out("- To leave: ");
    out.append(n.quit).append(" then Enter at the main menu (a closing notice, then the end).\n");
    out.append("  A main-menu answer that matches no choice (an empty Enter, 0, ");
    out.append(n.quit).append(".5, 1001\u2026)\n  also ends the program, at once; ");
    out.append(n.firstWrong).append(" to 1000 bring a short notice and the\n  menu again.\n");
    return out;
}

std::string manEnding() {
    const EndingNumbers n = endingNumbers();
    std::string out("To leave, answer ");
    out.append(n.quit).append(" at the main menu: a closing notice is shown for three\n");
    out.append("seconds and the program ends.\nA main-menu answer that matches no choice (an ");
    out.append("empty\n.BR Enter ,\n0, ").append(n.quit);
    out.append(".5, 1001 and the like) ends it at once, without the notice; numbers from\n");
    out.append(n.firstWrong).append(" to 1000 only bring a short notice and the menu again.\n");
    return out;
}

}  // namespace

std::optional<std::string> sectionList(std::string_view style) {
    if (style == "list") {
        return markdownList();
    }
    if (style == "table") {
        return markdownTable();
    }
    if (style == "man") {
        return manPage();
    }
    if (style == "bash-sections") {
        return bashSections();
    }
    if (style == "bash-pages") {
        return bashPages();
    }
    if (style == "line-counts") {
        return lineCounts();
    }
    if (style == "ending") {
        return markdownEnding();
    }
    if (style == "man-ending") {
        return manEnding();
    }
    return std::nullopt;
}

std::string withSectionLists(std::string_view document) {
    std::string out;
    std::size_t at = 0;
    while (at < document.size()) {
        const std::size_t end = document.find('\n', at);
        const std::size_t next = end == std::string_view::npos ? document.size() : end + 1;
        const std::string_view line = document.substr(at, next - at);
        out.append(line);
        at = next;
        const std::size_t marker = line.find(BeginMarker);
        if (marker == std::string_view::npos) {
            continue;
        }
        std::string_view style = line.substr(marker + BeginMarker.size());
        style = style.substr(0, style.find_first_of(" \n"));
        const std::optional<std::string> list = sectionList(style);
        if (!list) {
            throw std::runtime_error("no section list of the style '" + std::string(style) + "'");
        }
        const std::size_t close = document.find(EndMarker, at);
        if (close == std::string_view::npos) {
            throw std::runtime_error("the section list '" + std::string(style) +
                                     "' has no line with " + std::string(EndMarker));
        }
        out.append(*list);
        at = document.rfind('\n', close) == std::string_view::npos ||
                     document.rfind('\n', close) < at
                 ? at
                 : document.rfind('\n', close) + 1;
    }
    return out;
}

}  // namespace medref::lookup
