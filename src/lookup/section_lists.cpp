#include "lookup/section_lists.h"

#include <stdexcept>

#include "lookup/reference.h"

namespace medref::lookup {
namespace {

constexpr std::string_view BeginMarker = "medref-sections:begin ";
constexpr std::string_view EndMarker = "medref-sections:end";

std::string markdownList() {
    std::string out;
    for (const ReferenceSection& section : referenceSections()) {
        out.append("- `").append(section.name).append("`: ").append(section.title);
        out.append("; ").append(section.covers).append("\n");
    }
    return out;
}

std::string markdownTable() {
    std::string out("| Section | Screens |\n|---|---|\n");
    for (const ReferenceSection& section : referenceSections()) {
        out.append("| `").append(section.name).append("` | ").append(section.covers);
        out.append(" |\n");
    }
    return out;
}

// Inside a tagged paragraph of the man page: one indented tag per section.
std::string manPage() {
    std::string out(".RS\n");
    for (const ReferenceSection& section : referenceSections()) {
        out.append(".TP\n.B ").append(section.name).append("\n");
        out.append(section.title).append(": ").append(section.covers).append(".\n");
    }
    out.append(".RE\n");
    return out;
}

std::string bashSections() {
    std::string out("    local sections=\"");
    for (const ReferenceSection& section : referenceSections()) {
        out.append(&section == referenceSections().data() ? "" : " ").append(section.name);
    }
    out.append("\"\n");
    return out;
}

// The case arms of `medref show SECTION <Tab>`: every page by number and name.
std::string bashPages() {
    std::string out;
    for (const ReferenceSection& section : referenceSections()) {
        out.append("                        ").append(section.name).append(") pages=\"");
        for (std::size_t p = 0; p < section.pages.size(); ++p) {
            out.append(p == 0 ? "" : " ").append(std::to_string(p + 1));
        }
        for (const ReferencePage& page : section.pages) {
            // A table's name, which stands for all its pages, before them.
            if (!page.table.empty() && page.table != page.name &&
                (&page == section.pages.data() || (&page - 1)->table != page.table)) {
                out.append(" ").append(page.table);
            }
            if (page.name != std::to_string(&page - section.pages.data() + 1)) {
                out.append(" ").append(page.name);
            }
        }
        out.append("\" ;;\n");
    }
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
