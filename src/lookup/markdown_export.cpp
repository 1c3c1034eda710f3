#include <string_view>

#include "content/caveat.h"
#include "content/source_line.h"
#include "lookup/charset.h"
#include "lookup/exports.h"
#include "lookup/reference.h"
#include "lookup/screen_rows.h"
#include "lookup/text_writer.h"

namespace medref::lookup {
namespace {

// A note as one list item: its opening, then each paragraph of its text
// indented under it, a blank line apart so that each stays a paragraph.
void noteItem(std::string& out, std::string_view opening, std::string_view text,
              const NoteSource& source) {
    out += "- ";
    out += opening;
    out += '\n';
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        out += "\n  ";
        out += text.substr(0, end);
        out += '\n';
        text.remove_prefix(end == text.size() ? end : end + 1);
    }
    out += "\n  ";
    out += sourceLine(source);
    out += '\n';
}

std::string capitalised(std::string_view text) {
    std::string out(text);
    if (!out.empty() && out[0] >= 'a' && out[0] <= 'z') {
        out[0] = static_cast<char>(out[0] - 32);
    }
    return out;
}

// "Page 3, row 17", or "Row 4" in a section of one page.
std::string notePlace(const ReferenceSection& section, const LineNote& note) {
    if (section.pages.size() == 1) {
        return "Row " + std::to_string(note.row);
    }
    return capitalised(section.pages[static_cast<std::size_t>(note.page - 1)].title) + ", row " +
           std::to_string(note.row);
}

std::string quotedStored(std::string_view stored) {
    std::string out = "\"";
    appendStored(out, stored, Charset::Utf8);
    return out + "\"";
}

// The note's kind, and whether its line is the historical reference's own.
std::string noteKindAndOrigin(const ReferenceSection& section, const LineNote& note) {
    std::string out(kindName(note.kind));
    const TextLine* line =
        notedLine(section.pages[static_cast<std::size_t>(note.page - 1)].lines, note);
    if (line != nullptr) {
        out.append(", ").append(originName(line->origin)).append(" line");
    }
    return out;
}

void lineNoteItem(std::string& out, const ReferenceSection& section, const LineNote& note) {
    noteItem(out,
             notePlace(section, note) + " (" + noteKindAndOrigin(section, note) +
                 "): " + quotedStored(note.quoted),
             note.text, note.source);
}

void groups(std::string& out, const ReferenceSection& section, std::string_view level) {
    for (const NoteGroup& group : section.notes.groups) {
        out += '\n';
        out += level;
        out += group.heading;
        out += "\n\n";
        for (const GroupNote& note : group.notes) {
            const std::string_view text = note.text;
            noteItem(out, text.substr(0, std::min(text.find('\n'), text.size())),
                     text.find('\n') == std::string_view::npos ? std::string_view()
                                                               : text.substr(text.find('\n') + 1),
                     note.source);
        }
    }
}

}  // namespace

void writeMarkdownExport(std::string& out) {
    out += "# medref: the reference text\n\n";
    for (std::string_view sentence : ReferenceCaveat) {
        out += "> **";
        out += sentence;
        out += "**\n";
    }
    for (const ReferenceSection& section : referenceSections()) {
        out += "\n## ";
        out += section.record.title;
        out += " (`";
        out += section.record.name;
        out += "`)\n\n";
        out += capitalised(section.covers);
        out += ".\n";
        for (std::size_t p = 0; p < section.pages.size(); ++p) {
            const int number = static_cast<int>(p) + 1;
            out += "\n### ";
            out += capitalised(section.pages[p].title);
            out +=
                "\n\nRow numbers, then q for a line quoted from the historical reference or w "
                "for one written for this edition.\n\n```text\n";
            const std::vector<ScreenRow> rows =
                screenRows(section.pages[p].lines, section.notes.lines, number);
            int left = 80;
            for (const ScreenRow& row : rows) {
                left = std::min(left, row.column);
            }
            for (const ScreenRow& row : rows) {
                if (row.row < 10) {
                    out += ' ';
                }
                out += std::to_string(row.row);
                out += ' ';
                out += rowOriginMark(row);
                out += "  ";
                out.append(static_cast<std::size_t>(row.column - left), ' ');
                appendStored(out, row.text, Charset::Utf8);
                out += '\n';
            }
            out += "```\n";
            bool first = true;
            for (const LineNote& note : section.notes.lines) {
                if (note.page != number) {
                    continue;
                }
                out += first ? "\n" : "";
                first = false;
                lineNoteItem(out, section, note);
            }
        }
        groups(out, section, "### ");
    }
}

void writeNotesDocument(std::string& out) {
    out += "# Notes on the stored reference text\n\n";
    out +=
        "<!-- Made from the notes data in src/content/*_notes.cpp by `make notes`; edit the "
        "data, not this file. -->\n\n";
    for (std::size_t i = 0; i < ReferenceCaveat.size(); ++i) {
        out += i == 0 ? "> **" : "> ";
        out += ReferenceCaveat[i];
        out += i + 1 == ReferenceCaveat.size() ? "**\n" : "\n";
    }
    std::string_view preface = notesPreface();
    while (!preface.empty()) {
        const std::size_t end = std::min(preface.find('\n'), preface.size());
        out += '\n';
        out += preface.substr(0, end);
        out += '\n';
        preface.remove_prefix(end == preface.size() ? end : end + 1);
    }
    for (const ReferenceSection& section : referenceSections()) {
        out += "\n## ";
        out += section.record.title;
        out += " (`medref show ";
        out += section.record.name;
        out += "`)\n\n";
        out += section.notes.intro;
        out += '\n';
        if (!section.notes.lines.empty()) {
            out += "\n### Notes on lines\n\n";
            for (const LineNote& note : section.notes.lines) {
                lineNoteItem(out, section, note);
            }
        }
        groups(out, section, "### ");
    }
}

}  // namespace medref::lookup
