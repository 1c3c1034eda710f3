#include "lookup/lookup.h"

#include <algorithm>

#include "content/caveat.h"
#include "content/source_line.h"
#include "lookup/charset.h"
#include "lookup/emergency_words.h"
#include "lookup/exports.h"
#include "lookup/find.h"
#include "lookup/json_writer.h"
#include "lookup/named_screens.h"
#include "lookup/near_words.h"
#include "lookup/text_writer.h"
#include "screen/echo.h"
#include "screen/joined.h"

namespace medref::lookup {
namespace {

LookupOutcome usageError(std::string_view message, std::string_view help) {
    return {TroubleStatus, "",
            "medref: " + std::string(message) + " (try '" + std::string(help) + "')\n", false};
}

// What a user typed, in quotes, as a message repeats it.
std::string inQuotes(std::string_view typed) {
    return "'" + echoed(typed) + "'";
}

LookupOutcome trouble(const std::string& message) {
    return {TroubleStatus, "", "medref: " + message + "\n", false};
}

const ReferenceIndex& index() {
    static const ReferenceIndex built;
    return built;
}

// Made only when a find finds nothing.
const NearWords& nearWords() {
    static const NearWords built(index());
    return built;
}

// Nothing found: that, the words nearest to those asked, and where to call
// for words of an emergency.
void writeNothingFound(LookupOutcome& outcome, const Query& query, const LookupRequest& request,
                       const std::vector<const ReferenceSection*>& sections) {
    if (request.findOutput == FindOutput::Count) {
        return;
    }
    outcome.err += "medref: no line holds " + inQuotes(query.phrase);
    if (!sections.empty()) {
        const auto name = [](const ReferenceSection* section) { return section->record.name; };
        outcome.err += " in " + joined(sections, ", ", " or ", name);
    }
    outcome.err += "\n";
    if (const std::vector<std::string> near = nearWords().near(query); !near.empty()) {
        outcome.err += "medref: did you mean " + echoed(joined(near, ", ", " or ")) + "?\n";
    }
}

LookupOutcome find(const LookupRequest& request, const OutputStyle& style,
                   const LookupEnvironment& environment) {
    const std::optional<Query> query = makeQuery(request.words);
    if (!query) {
        return usageError("find needs a word to look for", "medref find --help");
    }
    if (query->words.size() > MaxQueryWords) {
        return usageError(
            "find looks for at most " + std::to_string(MaxQueryWords) + " different words",
            "medref find --help");
    }
    std::vector<const ReferenceSection*> sections;
    for (const std::string& name : request.sections) {
        const NamedPages named = namedPages(name, std::nullopt);
        if (named.section == nullptr) {
            return usageError(named.problem, "medref find --help");
        }
        sections.push_back(named.section);
    }
    std::vector<Hit> hits = findEntries(index(), *query);
    if (!sections.empty()) {
        std::erase_if(hits, [&](const Hit& hit) {
            return std::find(sections.begin(), sections.end(), hit.entry->entry.section) ==
                   sections.end();
        });
    }
    if (request.maxCount > 0 && hits.size() > request.maxCount) {
        hits.resize(request.maxCount);
    }
    LookupOutcome outcome{hits.empty() ? NothingFoundStatus : FoundStatus, "", "", false};
    // Where to call comes first whenever the words speak of an emergency:
    // to a person at a terminal on standard output, where the pager shows
    // it at the top; else on standard error, which reaches the person
    // running a script while its standard output stays the entries alone.
    const bool emergency = signalsEmergency(*query);
    const std::string whereToCall = std::string(ReferenceCaveat[1]) + "\n";
    if (emergency && !hits.empty()) {
        if (environment.stdoutIsTerminal) {
            // A sentence, not an entry: no indent, and an empty line after it.
            writeFitted(outcome.out, ReferenceCaveat[1], static_cast<std::size_t>(style.width), 0);
            outcome.out += '\n';
        } else {
            outcome.err += whereToCall;
        }
    }
    if (request.findOutput == FindOutput::Count) {
        outcome.out += std::to_string(hits.size()) + "\n";
    }
    if (hits.empty()) {
        writeNothingFound(outcome, *query, request, sections);
        if (emergency) {
            outcome.err += whereToCall;
        }
        return outcome;
    }
    if (request.findOutput != FindOutput::Count) {
        writeHits(outcome.out, hits, *query, style,
                  request.findOutput == FindOutput::Brief ? HitLayout::Brief : HitLayout::Whole);
    }
    return outcome;
}

LookupOutcome show(const LookupRequest& request, const OutputStyle& style) {
    LookupOutcome outcome;
    if (request.words.empty()) {
        writeSectionList(outcome.out, style);
        return outcome;
    }
    const NamedPages named =
        namedPages(request.words[0], request.words.size() > 1
                                         ? std::optional<std::string_view>(request.words[1])
                                         : std::nullopt);
    if (named.section == nullptr) {
        return trouble(named.problem);
    }
    if (named.pages.empty()) {
        writeSection(outcome.out, *named.section, style);
        return outcome;
    }
    for (std::size_t i = 0; i < named.pages.size(); ++i) {
        if (i > 0) {
            outcome.out += '\n';
        }
        writePage(outcome.out, *named.section, named.pages[i], style);
    }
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

OutputStyle styleFor(const LookupRequest& request, const LookupEnvironment& environment) {
    OutputStyle style;
    style.colour = request.colour == ColourChoice::Always ||
                   (request.colour == ColourChoice::Auto && environment.stdoutIsTerminal &&
                    !environment.noColour && !environment.dumbTerminal);
    // Export always writes plain text: it is a document, not a screenful.
    if (request.command == Command::Export) {
        style.colour = false;
    }
    style.charset = environment.charset;
    if (environment.stdoutIsTerminal && environment.terminalColumns > 0) {
        style.width = std::clamp(environment.terminalColumns, 40, 120);
    }
    return style;
}

// The end of an answer: what the text is, and whether it is paged.
void finish(LookupOutcome& outcome, const LookupRequest& request,
            const LookupEnvironment& environment, const OutputStyle& style) {
    // A person reading at a terminal is told once, under the answer, what the
    // text is; a script reading a pipe gets the answer alone.
    if ((request.command == Command::Find || request.command == Command::Show) &&
        environment.stdoutIsTerminal && !outcome.out.empty()) {
        outcome.out += '\n';
        writeFitted(outcome.out, ReferenceCaveat.front(), static_cast<std::size_t>(style.width), 0);
    }
    const auto lines = static_cast<int>(std::count(outcome.out.begin(), outcome.out.end(), '\n'));
    // A terminal whose size is not known is not paged: nothing says the
    // result is longer than it.
    outcome.page = environment.stdoutIsTerminal && request.pager == PagerChoice::Auto &&
                   environment.terminalRows > 0 && lines >= environment.terminalRows;
}

}  // namespace

LookupOutcome runLookup(std::span<const std::string_view> arguments,
                        const LookupEnvironment& environment) {
    const ParsedRequest parsed = parseLookupArguments(arguments);
    if (!parsed.request) {
        return usageError(parsed.error, parsed.help);
    }
    const LookupRequest& request = *parsed.request;
    if (request.help || request.command == Command::Help) {
        const Command about = request.command == Command::Help && !request.words.empty()
                                  ? commandNamed(request.words[0]).value_or(Command::Help)
                                  : request.command;
        return {FoundStatus, usageOf(about), "", false};
    }
    const OutputStyle style = styleFor(request, environment);
    LookupOutcome outcome;
    switch (request.command) {
        case Command::Find:
            outcome = find(request, style, environment);
            break;
        case Command::Show:
            outcome = show(request, style);
            break;
        case Command::Export:
            outcome = exportAll(request, style);
            break;
        case Command::Help:
        case Command::Open:
            break;
    }
    finish(outcome, request, environment, style);
    return outcome;
}

LookupOutcome runFind(std::span<const std::string_view> words,
                      const LookupEnvironment& environment) {
    LookupRequest request;
    request.words.assign(words.begin(), words.end());
    const OutputStyle style = styleFor(request, environment);
    LookupOutcome outcome = find(request, style, environment);
    finish(outcome, request, environment, style);
    return outcome;
}

std::string findAsJson(std::span<const std::string_view> words) {
    std::string out;
    JsonWriter json(out);
    json.beginObject(JsonLayout::Compact);
    const std::vector<std::string> typed(words.begin(), words.end());
    const std::optional<Query> query = makeQuery(typed);
    if (!query || query->words.size() > MaxQueryWords) {
        json.key("found").boolean(false).key("message").string(
            !query
                ? "find needs a word to look for"
                : "find looks for at most " + std::to_string(MaxQueryWords) + " different words");
        json.endObject();
        return out;
    }
    const std::vector<Hit> hits = findEntries(index(), *query);
    json.key("found").boolean(!hits.empty());
    if (hits.empty()) {
        json.key("message").string("no line holds " + inQuotes(query->phrase));
        const std::vector<std::string> near = nearWords().near(*query);
        json.key("near").string(joined(near, ", ", " or "));
        json.endObject();
        return out;
    }
    json.key("entries").beginArray(JsonLayout::Compact);
    std::string utf8;
    for (const Hit& hit : hits) {
        const Entry& entry = hit.entry->entry;
        const bool inNotes = hit.match.rank == MatchRank::NoteWholeWords ||
                             hit.match.rank == MatchRank::NoteWordParts;
        json.beginObject(JsonLayout::Compact)
            .key("section")
            .string(entry.section->record.name)
            .key("page")
            .number(entry.pageNumber)
            .key("meant")
            .string(hit.meant)
            .key("inNotes")
            .boolean(inNotes)
            .key("everyEntry")
            .string(entry.section->notes.everyEntry.find(entry.lines.front().text) ==
                            std::string_view::npos
                        ? entry.section->notes.everyEntry
                        : std::string_view())
            .key("lines")
            .beginArray(JsonLayout::Compact);
        for (const EntryLine& line : entry.lines) {
            utf8.clear();
            appendStored(utf8, line.text, Charset::Utf8);
            json.beginObject(JsonLayout::Compact)
                .key("place")
                .string(placeOf(*entry.section, entry.pageNumber, line.row))
                .key("origin")
                .string(line.origin)
                .key("text")
                .string(utf8)
                .endObject();
        }
        json.endArray().key("notes").beginArray(JsonLayout::Compact);
        for (const LineNote* note : entry.notes) {
            utf8.clear();
            appendStored(utf8, note->quoted, Charset::Utf8);
            json.beginObject(JsonLayout::Compact)
                .key("kind")
                .string(kindName(note->kind))
                .key("about")
                .string(utf8)
                .key("text")
                .string(note->text)
                .key("source")
                .string(sourceLine(note->source))
                .endObject();
        }
        json.endArray().endObject();
    }
    json.endArray().endObject();
    return out;
}

}  // namespace medref::lookup
