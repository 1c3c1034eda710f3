#include "lookup/text_writer.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "content/caveat.h"
#include "content/source_line.h"
#include "lookup/screen_rows.h"
#include "lookup/spelling.h"
#include "screen/echo.h"
#include "screen/joined.h"
#include "screen/word_fill.h"

namespace medref::lookup {
namespace {

constexpr std::string_view Reset = "\x1b[m";
constexpr std::string_view PlaceColour = "\x1b[35m";
constexpr std::string_view MatchColour = "\x1b[01;31m";
constexpr std::string_view KindColour = "\x1b[33m";
constexpr std::string_view HeadingColour = "\x1b[1m";

// What the letter before each row of a page says.
constexpr std::string_view OriginLegend =
    "(q: quoted from the historical reference, w: written for this edition, +: both)";

void coloured(std::string& out, std::string_view text, std::string_view colour,
              const OutputStyle& style) {
    if (style.colour) {
        out += colour;
    }
    out += text;
    if (style.colour) {
        out += Reset;
    }
}

// A word of a note, the query's words in it marked in colour.
void markedWord(std::string& out, std::string_view word, const Query* marks,
                const OutputStyle& style) {
    if (marks == nullptr || !style.colour) {
        appendNoteText(out, word, style.charset);
        return;
    }
    const SpellingFolded folded = foldSpellingMapped(foldCase(word));
    std::vector<bool> marked(word.size(), false);
    for (const QueryWord& w : marks->words) {
        for (const auto& span : wordSpans(w, folded.text)) {
            const auto [begin, end] = folded.original(span.first, span.second);
            std::fill(marked.begin() + static_cast<std::ptrdiff_t>(begin),
                      marked.begin() + static_cast<std::ptrdiff_t>(end), true);
        }
    }
    std::size_t at = 0;
    while (at < word.size()) {
        std::size_t end = at;
        while (end < word.size() && marked[end] == marked[at]) {
            ++end;
        }
        if (marked[at]) {
            out += MatchColour;
        }
        appendNoteText(out, word.substr(at, end - at), style.charset);
        if (marked[at]) {
            out += Reset;
        }
        at = end;
    }
}

// Words of the text filled into lines no wider than the width, each line
// after the indent; the text's own line breaks start new paragraphs, and a
// word wider than its line stands alone on it, whole.
void wrapped(std::string& out, std::string_view text, std::size_t indent, std::size_t width,
             const OutputStyle& style, const Query* marks = nullptr) {
    const std::size_t room = width > indent + 20 ? width - indent : 20;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view paragraph = text.substr(0, end);
        text.remove_prefix(end == text.size() ? end : end + 1);
        const std::vector<FilledWord> words =
            fillWords(paragraph, {.first = room, .others = room}, LongWord::Whole);
        out.append(indent, ' ');  // a paragraph without words is still a line of its own
        for (const FilledWord& word : words) {
            if (&word != words.data()) {
                out += word.startsLine ? '\n' : ' ';
                out.append(word.startsLine ? indent : 0, ' ');
            }
            markedWord(out, word.text, marks, style);
        }
        out += '\n';
    }
}

// Where the text breaks into pieces of at most `room` characters, at
// blanks, each piece's [begin, end) without the blanks at the break; a word
// longer than the room is cut where the room ends.
std::vector<std::pair<std::size_t, std::size_t>> pieces(std::string_view text, std::size_t room) {
    std::vector<std::pair<std::size_t, std::size_t>> out;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.size();
        if (end - at > room) {
            const std::size_t blank = text.rfind(' ', at + room);
            end = blank != std::string_view::npos && blank > at ? blank : at + room;
        }
        std::size_t last = end;
        while (last > at && text[last - 1] == ' ') {
            --last;
        }
        out.emplace_back(at, last);
        at = text.find_first_not_of(' ', end);
        at = at == std::string_view::npos ? text.size() : at;
    }
    return out;
}

}  // namespace

void writeFitted(std::string& out, std::string_view text, std::size_t width, std::size_t indent) {
    const std::size_t room = width > indent + 20 ? width - indent : 20;
    const auto broken = text.size() <= width
                            ? std::vector<std::pair<std::size_t, std::size_t>>{{0, text.size()}}
                            : pieces(text, room);
    for (const auto& [begin, end] : broken) {
        out.append(begin == 0 ? 0 : indent, ' ');
        out.append(text.substr(begin, end - begin));
        out += '\n';
    }
}

namespace {

// Whether a note's first line, its kind and the line it is on, is wrapped
// to the width (find's) or kept whole (show's, which a reader of its
// output takes line by line).
enum class NoteHeading : std::uint8_t { Wrapped, Whole };

void writeNotes(std::string& out, std::span<const LineNote* const> notes, std::size_t indent,
                const OutputStyle& style, NoteHeading heading, const Query* marks = nullptr) {
    const auto width = static_cast<std::size_t>(style.width);
    for (const LineNote* note : notes) {
        // The kind and the line the note is on, wrapped under itself where
        // the line is long.
        const std::string kind = std::string(kindName(note->kind)) + " note";
        std::string header = kind;
        header.append(" on \"").append(note->quoted).append("\":");
        const std::size_t room = width > indent + 2 + 20 ? width - indent - 2 : 20;
        const auto broken =
            indent + header.size() <= width || heading == NoteHeading::Whole
                ? std::vector<std::pair<std::size_t, std::size_t>>{{0, header.size()}}
                : pieces(header, room);
        for (const auto& [begin, end] : broken) {
            out.append(begin == 0 ? indent : indent + 2, ' ');
            const std::size_t from = begin == 0 ? std::min(kind.size(), end) : begin;
            if (begin == 0) {
                coloured(out, kind, KindColour, style);
            }
            appendStored(out, std::string_view(header).substr(from, end - from), style.charset);
            out += '\n';
        }
        wrapped(out, note->text, indent + 2, width, style, marks);
        wrapped(out, sourceLine(note->source), indent + 2, width, style);
    }
}

// The text, the spans [begin, end) that fall in it marked; the spans are
// counted from `offset` on.
void writeMarked(std::string& out, std::string_view text, std::size_t offset,
                 std::span<const std::pair<std::size_t, std::size_t>> spans,
                 const OutputStyle& style) {
    std::size_t at = 0;
    for (const auto& [spanBegin, spanEnd] : spans) {
        if (spanEnd <= offset || spanBegin >= offset + text.size()) {
            continue;
        }
        const std::size_t begin = std::max(spanBegin, offset) - offset;
        const std::size_t end = std::min(spanEnd - offset, text.size());
        appendStored(out, text.substr(at, begin - at), style.charset);
        if (style.colour) {
            out += MatchColour;
        }
        appendStored(out, text.substr(begin, end - begin), style.charset);
        if (style.colour) {
            out += Reset;
        }
        at = end;
    }
    appendStored(out, text.substr(at), style.charset);
}

// What a section says with each of its entries, unless the entry is that
// saying itself.
void writeEveryEntryNote(std::string& out, const ReferenceSection& section, std::string_view shown,
                         std::size_t indent, const OutputStyle& style) {
    const std::string_view note = section.notes.everyEntry;
    if (note.empty() || note.find(shown) != std::string_view::npos) {
        return;
    }
    out.append(indent, ' ');
    coloured(out, "note on every " + std::string(section.record.name) + " entry", KindColour,
             style);
    out += ":\n";
    wrapped(out, note, indent + 2, static_cast<std::size_t>(style.width), style);
}

void writePageHeading(std::string& out, const ReferenceSection& section, int pageNumber,
                      const OutputStyle& style) {
    std::string heading(section.record.name);
    if (section.pages.size() > 1) {
        heading += " ";
        heading += section.pages[static_cast<std::size_t>(pageNumber - 1)].title;
    }
    heading += style.charset == Charset::Utf8 ? " \u2014 " : " - ";
    heading += section.record.title;
    coloured(out, heading, HeadingColour, style);
    out += "\n";
    out += OriginLegend;
    out += "\n\n";
}

}  // namespace

std::string_view kindName(NoteKind kind) {
    switch (kind) {
        case NoteKind::Wrong:
            return "wrong";
        case NoteKind::Dated:
            return "dated";
        case NoteKind::Dangerous:
            return "dangerous";
        case NoteKind::Misspelled:
            return "misspelled";
        case NoteKind::Remark:
            return "remark";
    }
    return "remark";
}

std::string placeOf(const ReferenceSection& section, int pageNumber, int row) {
    std::string place(section.record.name);
    if (section.pages.size() > 1) {
        place += " ";
        place += section.pages[static_cast<std::size_t>(pageNumber - 1)].title;
    }
    return place + ", row " + std::to_string(row);
}

namespace {

// "classifications page 3, row 8, written:"; on a narrow terminal, the
// page's number without its name.
std::string placeOfLine(const Entry& entry, const EntryLine& line, std::size_t width) {
    std::string place =
        placeOf(*entry.section, entry.pageNumber, line.row) + ", " + std::string(line.origin) + ":";
    if (const std::size_t name = place.find(" (");
        place.size() > width && name != std::string::npos) {
        place.erase(name, place.find(')', name) + 1 - name);
    }
    return place;
}

// The place, on lines of its own where it is wider still; the column where
// it ends.
std::size_t writePlace(std::string& out, const std::string& place, const OutputStyle& style) {
    const auto width = static_cast<std::size_t>(style.width);
    if (place.size() <= width) {
        coloured(out, place, PlaceColour, style);
        return place.size();
    }
    const std::size_t room = width > 2 + 20 ? width - 2 : 20;
    const std::vector<std::pair<std::size_t, std::size_t>> broken = pieces(place, room);
    for (std::size_t p = 0; p < broken.size(); ++p) {
        out.append(p == 0 ? 0 : 2, ' ');
        const auto [begin, end] = broken[p];
        coloured(out, std::string_view(place).substr(begin, end - begin), PlaceColour, style);
        out += p + 1 < broken.size() ? "\n" : "";
    }
    return 2 + broken.back().second - broken.back().first;
}

// The entry's lines after their places: each after its place where all
// fit the width, else every line under its place, so that the entry reads
// as one; a brief list only the first, cut short to the width.
void writeEntryLines(std::string& out, const Hit& hit, HitLayout layout, const OutputStyle& style) {
    const auto width = static_cast<std::size_t>(style.width);
    const Entry& entry = hit.entry->entry;
    const bool under = std::any_of(entry.lines.begin(), entry.lines.end(), [&](const auto& l) {
        return placeOfLine(entry, l, width).size() + 1 + l.text.size() > width;
    });
    const auto& spans = hit.match.spans;
    std::size_t offset = 0;
    for (const EntryLine& line : entry.lines) {
        const std::size_t column = writePlace(out, placeOfLine(entry, line, width), style);
        std::string_view text = line.text;
        if (layout == HitLayout::Brief) {
            if (column + 1 + text.size() > width && width > column + 4) {
                text = text.substr(0, width - column - 4);
                text = text.substr(0, text.find_last_not_of(' ') + 1);
            }
            out += ' ';
            writeMarked(out, text, offset, spans, style);
            out += text.size() < line.text.size() ? "...\n" : "\n";
            return;
        }
        if (!under) {
            out += ' ';
            writeMarked(out, text, offset, spans, style);
            out += '\n';
        } else {
            out += '\n';
            const std::size_t room = width > 2 + 20 ? width - 2 : 20;
            for (const auto& [begin, end] : pieces(text, room)) {
                out.append(2, ' ');
                writeMarked(out, text.substr(begin, end - begin), offset + begin, spans, style);
                out += '\n';
            }
        }
        offset += line.text.size() + 1;
    }
}

}  // namespace

void writeHits(std::string& out, std::span<const Hit> hits, const Query& query,
               const OutputStyle& style, HitLayout layout) {
    std::string_view lastMeant;
    for (std::size_t h = 0; h < hits.size(); ++h) {
        const Hit& hit = hits[h];
        // An empty line between entries, so that where one ends is plain to
        // a reader and to a program alike; a brief list is one line each.
        if (h > 0 && layout == HitLayout::Whole) {
            out += '\n';
        }
        if (!hit.meant.empty() && (layout == HitLayout::Whole || hit.meant != lastMeant)) {
            std::string taken = "\"" + echoed(query.phrase);
            taken.append("\" taken as \"").append(hit.meant).append("\":");
            writeFitted(out, taken, static_cast<std::size_t>(style.width));
        }
        lastMeant = hit.meant;
        writeEntryLines(out, hit, layout, style);
        if (layout == HitLayout::Whole) {
            // Marked by the words the hit was found by: the query's own, or
            // those it was taken as.
            const std::string meant(hit.meant);
            const std::optional<Query> taken =
                meant.empty() ? std::nullopt : makeQuery(std::span<const std::string>(&meant, 1));
            const Entry& entry = hit.entry->entry;
            writeEveryEntryNote(out, *entry.section, entry.lines.front().text, 4, style);
            writeNotes(out, entry.notes, 4, style, NoteHeading::Wrapped, taken ? &*taken : &query);
        }
    }
}

void writePage(std::string& out, const ReferenceSection& section, int pageNumber,
               const OutputStyle& style) {
    writePageHeading(out, section, pageNumber, style);
    const std::vector<ScreenRow> rows =
        screenRows(section.pages[static_cast<std::size_t>(pageNumber - 1)].lines,
                   section.notes.lines, pageNumber);
    int left = 80;
    for (const ScreenRow& row : rows) {
        left = std::min(left, row.column);
    }
    int previous = 0;
    for (const ScreenRow& row : rows) {
        if (previous != 0 && row.row > previous + 1) {
            out += '\n';
        }
        previous = row.row;
        const auto indent = static_cast<std::size_t>(row.column - left) + 2;
        out += rowOriginMark(row);
        out.append(indent - 1, ' ');
        appendStored(out, row.text, style.charset);
        out += '\n';
        writeNotes(out, row.notes, indent + 4, style, NoteHeading::Whole);
    }
}

void writeSection(std::string& out, const ReferenceSection& section, const OutputStyle& style) {
    for (std::size_t p = 0; p < section.pages.size(); ++p) {
        if (p > 0) {
            out += '\n';
        }
        writePage(out, section, static_cast<int>(p) + 1, style);
    }
    for (const NoteGroup& group : section.notes.groups) {
        out += '\n';
        coloured(out, std::string(section.record.name) + ": " + std::string(group.heading),
                 HeadingColour, style);
        out += "\n\n";
        for (const GroupNote& note : group.notes) {
            wrapped(out, note.text, 2, static_cast<std::size_t>(style.width), style);
            wrapped(out, sourceLine(note.source), 4, static_cast<std::size_t>(style.width), style);
        }
    }
}

void writeSectionList(std::string& out, const OutputStyle& style) {
    out += "Sections of the reference, by the names medref show takes:\n\n";
    for (const ReferenceSection& section : referenceSections()) {
        std::string name(section.record.name);
        name.resize(std::max<std::size_t>(name.size() + 2, 17), ' ');
        out += "  ";
        coloured(out, std::string(section.record.name), HeadingColour, style);
        out.append(name.size() - section.record.name.size(), ' ');
        out += section.record.title;
        out += "\n";
        wrapped(out, section.covers, 19, static_cast<std::size_t>(style.width), style);
        std::string pages;
        bool numbered = true;
        for (std::size_t p = 0; p < section.pages.size(); ++p) {
            numbered = numbered && section.pages[p].name == std::to_string(p + 1);
        }
        if (section.pages.size() == 1) {
            pages = "one page";
        } else if (numbered) {
            pages = "pages 1 to " + std::to_string(section.pages.size());
        } else {
            std::vector<std::string> each;  // "2 or tests-2"
            for (std::size_t p = 0; p < section.pages.size(); ++p) {
                each.push_back(std::to_string(p + 1) + " or " + std::string(section.pages[p].name));
            }
            pages = "pages " + joined(each, ", ");
        }
        wrapped(out, pages, 19, static_cast<std::size_t>(style.width), style);
    }
}

void writeTextExport(std::string& out, const OutputStyle& style) {
    for (std::string_view sentence : ReferenceCaveat) {
        out += sentence;
        out += '\n';
    }
    for (const ReferenceSection& section : referenceSections()) {
        out += "\n\n";
        writeSection(out, section, style);
    }
}

}  // namespace medref::lookup
