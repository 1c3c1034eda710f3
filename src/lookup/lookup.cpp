#include "lookup/lookup.h"

#include <algorithm>

#include "lookup/exports.h"
#include "lookup/find.h"
#include "lookup/text_writer.h"

namespace medref::lookup {
namespace {

// User input echoed in a message, with control characters made harmless.
std::string shown(std::string_view text) {
    std::string out;
    for (char c : text) {
        const auto code = static_cast<unsigned char>(c);
        out += code < 32 || code == 127 ? '?' : c;
    }
    return out;
}

std::string sectionNames() {
    std::string names;
    for (const ReferenceSection& section : referenceSections()) {
        if (!names.empty()) names += ", ";
        names += section.name;
    }
    return names;
}

LookupOutcome usageError(std::string_view message) {
    return {TroubleStatus, "", "medref: " + std::string(message) + " (try 'medref find --help')\n",
            false};
}

const ReferenceIndex& index() {
    static const ReferenceIndex built;
    return built;
}

LookupOutcome find(const LookupRequest& request, const OutputStyle& style) {
    const std::optional<Query> query = makeQuery(request.words);
    if (!query) {
        return usageError("find needs a word to look for");
    }
    const std::vector<Hit> hits = findRows(index(), *query);
    if (hits.empty()) {
        return {NothingFoundStatus, "", "medref: no line holds '" + shown(query->phrase) + "'\n",
                false};
    }
    LookupOutcome outcome;
    writeHits(outcome.out, hits, style);
    return outcome;
}

LookupOutcome show(const LookupRequest& request, const OutputStyle& style) {
    LookupOutcome outcome;
    if (request.words.empty()) {
        writeSectionList(outcome.out, style);
        return outcome;
    }
    const ReferenceSection* section = findSection(request.words[0]);
    if (section == nullptr) {
        return {TroubleStatus, "",
                "medref: no section '" + shown(request.words[0]) +
                    "'; the sections are: " + sectionNames() + "\n",
                false};
    }
    if (request.words.size() == 1) {
        writeSection(outcome.out, *section, style);
        return outcome;
    }
    const int page = findPage(*section, request.words[1]);
    if (page == 0) {
        std::string pages;
        for (std::size_t p = 0; p < section->pages.size(); ++p) {
            if (p > 0) pages += ", ";
            pages += std::to_string(p + 1);
            if (section->pages[p].name != std::to_string(p + 1)) {
                pages += " (" + std::string(section->pages[p].name) + ")";
            }
        }
        return {TroubleStatus, "",
                "medref: " + std::string(section->name) + " has no page '" +
                    shown(request.words[1]) + "'; its pages are " + pages + "\n",
                false};
    }
    writePage(outcome.out, *section, page, style);
    return outcome;
}

LookupOutcome exportAll(const LookupRequest& request, const OutputStyle& style) {
    LookupOutcome outcome;
    switch (request.format) {
        case ExportFormat::Text:
            writeTextExport(outcome.out, style);
            break;
        case ExportFormat::Markdown:
            writeMarkdownExport(outcome.out);
            break;
        case ExportFormat::Json:
            writeJsonExport(outcome.out);
            break;
    }
    return outcome;
}

}  // namespace

LookupOutcome runLookup(std::span<const std::string_view> arguments,
                        const LookupEnvironment& environment) {
    const ParsedRequest parsed = parseLookupArguments(arguments);
    if (!parsed.request) {
        return usageError(parsed.error);
    }
    const LookupRequest& request = *parsed.request;
    if (request.help) {
        return {FoundStatus, lookupUsage(), "", false};
    }
    OutputStyle style;
    style.colour = request.colour == ColourChoice::Always ||
                   (request.colour == ColourChoice::Auto && environment.stdoutIsTerminal &&
                    !environment.noColour);
    // Export always writes plain text: it is a document, not a screenful.
    if (request.command == Command::Export) style.colour = false;
    style.charset = environment.charset;
    if (environment.stdoutIsTerminal && environment.terminalColumns > 0) {
        style.width = std::clamp(environment.terminalColumns, 40, 120);
    }
    LookupOutcome outcome;
    switch (request.command) {
        case Command::Find:
            outcome = find(request, style);
            break;
        case Command::Show:
            outcome = show(request, style);
            break;
        case Command::Export:
            outcome = exportAll(request, style);
            break;
    }
    const auto lines = static_cast<int>(std::count(outcome.out.begin(), outcome.out.end(), '\n'));
    // A terminal whose size is not known is not paged: nothing says the
    // result is longer than it.
    outcome.page = environment.stdoutIsTerminal && request.pager == PagerChoice::Auto &&
                   environment.terminalRows > 0 && lines >= environment.terminalRows;
    return outcome;
}

}  // namespace medref::lookup
