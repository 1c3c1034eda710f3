#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "content/caveat.h"
#include "lookup/charset.h"
#include "lookup/exports.h"
#include "lookup/json_writer.h"
#include "lookup/reference.h"
#include "lookup/screen_rows.h"
#include "lookup/text_writer.h"

namespace medref::lookup {
namespace {

std::string utf8Of(std::string_view stored) {
    std::string utf8;
    appendStored(utf8, stored, Charset::Utf8);
    return utf8;
}

// The document a note was checked against, or null where none was read.
void writeSource(JsonWriter& json, const NoteSource& source) {
    json.key("source");
    if (!source.checked()) {
        json.null();
        return;
    }
    json.beginObject()
        .key("document")
        .string(source.document)
        .key("publisher")
        .string(source.publisher)
        .key("year");
    if (source.year == 0) {
        json.null();
    } else {
        json.number(source.year);
    }
    json.key("address").string(source.address).endObject();
}

// The right spellings a note gives, one a line.
void writeSpelling(JsonWriter& json, std::string_view spelling) {
    json.key("spelling").beginArray();
    for (std::string_view rest = spelling; !rest.empty();) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        json.string(rest.substr(0, end));
        rest.remove_prefix(end == rest.size() ? end : end + 1);
    }
    json.endArray();
}

void writeLine(JsonWriter& json, std::span<const TextLine> lines, const TextLine& line,
               std::span<const LineNote> notes, int pageNumber) {
    json.beginObject()
        .key("row")
        .number(line.row)
        .key("column")
        .number(line.column)
        .key("text")
        .string(utf8Of(line.text))
        .key("origin")
        .string(originName(line.origin))
        .key("notes")
        .beginArray();
    for (const LineNote& note : notes) {
        if (note.page != pageNumber || notedLine(lines, note) != &line) {
            continue;
        }
        json.beginObject()
            .key("kind")
            .string(kindName(note.kind))
            .key("about")
            .string(utf8Of(note.quoted))
            .key("text")
            .string(note.text);
        writeSpelling(json, note.spelling);
        writeSource(json, note.source);
        json.endObject();
    }
    json.endArray().endObject();
}

void writeSection(JsonWriter& json, const ReferenceSection& section) {
    json.beginObject(JsonLayout::Hanging)
        .key("name")
        .string(section.record.name)
        .key("title")
        .string(section.record.title)
        .key("covers")
        .string(section.covers)
        .key("every_entry");
    if (section.notes.everyEntry.empty()) {
        json.null();
    } else {
        json.string(section.notes.everyEntry);
    }
    // The pages stand one column in from their key, the lines two in from
    // their page, as the export has always laid them out.
    json.key("pages").beginArray(JsonLayout::Rows, 1);
    for (std::size_t p = 0; p < section.pages.size(); ++p) {
        const ReferencePage& page = section.pages[p];
        json.beginObject()
            .key("number")
            .number(static_cast<std::int64_t>(p) + 1)
            .key("name")
            .string(page.name)
            .key("title")
            .string(page.title)
            .key("lines")
            .beginArray(JsonLayout::Rows);
        for (const TextLine& line : page.lines) {
            writeLine(json, page.lines, line, section.notes.lines, static_cast<int>(p) + 1);
        }
        json.endArray().endObject();
    }
    json.endArray();
    json.key("notes").beginArray(JsonLayout::Rows);
    for (const NoteGroup& group : section.notes.groups) {
        for (const GroupNote& note : group.notes) {
            json.beginObject().key("heading").string(group.heading).key("text").string(note.text);
            writeSource(json, note.source);
            json.endObject();
        }
    }
    json.endArray().endObject();
}

}  // namespace

void writeJsonExport(std::string& out) {
    std::string caveat;
    for (std::string_view sentence : ReferenceCaveat) {
        if (!caveat.empty()) {
            caveat += ' ';
        }
        caveat += sentence;
    }
    JsonWriter json(out);
    json.beginObject(JsonLayout::Rows)
        .key("format")
        .string("medref-export")
        .key("version")
        .number(3)
        .key("caveat")
        .string(caveat)
        .key("sections")
        .beginArray(JsonLayout::Rows);
    for (const ReferenceSection& section : referenceSections()) {
        writeSection(json, section);
    }
    json.endArray().endObject();
    out += '\n';
}

}  // namespace medref::lookup
