#include "content/notes_layout.h"

#include <algorithm>
#include <cstdio>

#include "content/caveat.h"
#include "content/source_line.h"
#include "screen/word_fill.h"

namespace medref {

namespace {

// The notes are written in UTF-8, the screen shows code page 437: a
// character beyond ASCII shows as a question mark.
std::string toScreenCodes(std::string_view utf8) {
    std::string out;
    for (const char c : utf8) {
        const auto code = static_cast<unsigned char>(c);
        if (code < 0x80) {
            out += c;
        } else if (code >= 0xC0) {
            out += '?';  // the first byte of a character; the others are dropped
        }
    }
    return out;
}

// One paragraph as rows of at most `width` codes, the first after
// `firstIndent` blanks, the others after `indent`; a word longer than a row
// is cut.
void wrap(std::string_view text, int width, int firstIndent, int indent, NotesRowKind kind,
          std::vector<NotesRow>& out) {
    const auto roomAfter = [width](int blanks) {
        return static_cast<std::size_t>(std::max(width - blanks, 0));
    };
    const std::size_t before = out.size();
    for (const FilledWord& word : fillWords(
             text, {.first = roomAfter(firstIndent), .others = roomAfter(indent)}, LongWord::Cut)) {
        if (word.startsLine) {
            const int blanks = out.size() == before ? firstIndent : indent;
            out.push_back({kind, std::string(static_cast<std::size_t>(blanks), ' ')});
        } else {
            out.back().text += ' ';
        }
        out.back().text += word.text;
    }
}

// The keys, said as fully as the row allows.
std::string keysRow(std::size_t page, std::size_t pages, int width) {
    static constexpr const char* Several[] = {
        "Page %zu of %zu   PgDn: next page   PgUp: back   F2 or Esc: back to the screen",
        "%zu/%zu PgDn PgUp  F2/Esc: back",
    };
    static constexpr const char* One[] = {
        "The program waits.   F2 or Esc: back to the screen",
        "F2 or Esc: back to the screen",
    };
    char row[96] = "";
    for (const char* form : pages > 1 ? Several : One) {
        const int length = std::snprintf(row, sizeof row, form, page + 1, pages);
        if (length <= width) {
            break;
        }
    }
    return std::string(row).substr(0, static_cast<std::size_t>(std::max(width, 0)));
}

// A note as rows: its kind, row and line, then its text, each paragraph
// from a row of its own.
std::size_t noteRows(const LineNote& note, int width, std::vector<NotesRow>& out) {
    std::string heading(noteKindTitle(note.kind));
    heading.append(", row ").append(std::to_string(note.row)).append(": \"");
    heading.append(note.quoted).append("\"");
    wrap(heading, width, 0, 2,
         note.kind == NoteKind::Dangerous ? NotesRowKind::DangerousHeading : NotesRowKind::Heading,
         out);
    const std::size_t headingRows = out.size();
    std::string_view text = note.text;
    for (;;) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        wrap(toScreenCodes(text.substr(0, end)), width, 2, 2, NotesRowKind::Body, out);
        if (end == text.size()) {
            break;
        }
        text.remove_prefix(end + 1);
    }
    wrap(toScreenCodes(sourceLine(note.source)), width, 2, 2, NotesRowKind::Body, out);
    return headingRows;
}

}  // namespace

std::string_view noteKindTitle(NoteKind kind) {
    switch (kind) {
        case NoteKind::Wrong:
            return "Wrong";
        case NoteKind::Dated:
            return "Dated";
        case NoteKind::Dangerous:
            return "Dangerous";
        case NoteKind::Misspelled:
            return "Misspelled";
        case NoteKind::Remark:
            break;
    }
    return "Remark";
}

std::vector<NotesPage> layoutNotes(const NotesOnScreen& notes, const NotesArea& area) {
    const int width = area.width();
    std::vector<NotesRow> head;
    // The titles and the caveat are ASCII.
    wrap("Notes: " + std::string(notes.title), width, 0, 2, NotesRowKind::Title, head);
    wrap(ReferenceCaveat.front(), width, 0, 0, NotesRowKind::Caveat, head);
    head.emplace_back();
    // The rows left between the heading and the keys, and a blank row above
    // the keys.
    const auto room = static_cast<std::size_t>(std::max(area.rows() - 2, 1));

    std::vector<NotesPage> pages{{head}};
    std::vector<NotesRow> block;
    const std::size_t count = std::max<std::size_t>(notes.notes.size(), 1);
    for (std::size_t n = 0; n < count; ++n) {
        block.clear();
        std::size_t heading = 0;
        if (notes.notes.empty()) {
            block.push_back({NotesRowKind::Body, "This screen has no notes."});
        } else {
            heading = noteRows(*notes.notes[n], width, block);
        }
        if (pages.back().rows.size() > head.size()) {
            // A blank row between notes, unless the next one would not
            // show its heading and a line of its text on this page.
            if (pages.back().rows.size() + 1 + std::min(block.size(), heading + 1) > room) {
                pages.push_back({head});
            } else {
                pages.back().rows.emplace_back();
            }
        }
        for (const NotesRow& row : block) {
            if (pages.back().rows.size() >= room && pages.back().rows.size() > head.size()) {
                pages.push_back({head});
            }
            pages.back().rows.push_back(row);
        }
    }
    for (std::size_t p = 0; p < pages.size(); ++p) {
        std::vector<NotesRow>& page = pages[p].rows;
        page.resize(room + 1);
        page.push_back({NotesRowKind::Keys, keysRow(p, pages.size(), width)});
    }
    return pages;
}

}  // namespace medref
