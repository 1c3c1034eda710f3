#include "lookup/entries.h"

#include <algorithm>

#include "lookup/screen_rows.h"

namespace medref::lookup {
namespace {

struct Piece {
    std::size_t begin = 0;  // in the row's text
    std::size_t end = 0;
};

// The row's text without its outer blanks, split in two at its widest run
// of two or more blanks where the layout has two entries a row.
std::vector<Piece> piecesOf(std::string_view text, EntryLayout layout) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(' ') + 1;
    if (layout != EntryLayout::TwoColumns) {
        return {{first, last}};
    }
    std::size_t gapBegin = 0;
    std::size_t gapLength = 1;
    for (std::size_t at = first; at < last;) {
        if (text[at] != ' ') {
            ++at;
            continue;
        }
        const std::size_t runEnd = text.find_first_not_of(' ', at);
        if (runEnd - at > gapLength) {
            gapBegin = at;
            gapLength = runEnd - at;
        }
        at = runEnd;
    }
    if (gapLength < 2) {
        return {{first, last}};
    }
    return {{first, gapBegin}, {gapBegin + gapLength, last}};
}

// The column where the note's quoted text starts, its blanks left off.
int noteColumn(std::span<const TextLine> lines, const LineNote& note) {
    const TextLine* line = notedLine(lines, note);
    if (line == nullptr) {
        return 0;
    }
    std::size_t at = line->text.find(note.quoted);
    while (at < line->text.size() && line->text[at] == ' ') {
        ++at;
    }
    return line->column + static_cast<int>(at);
}

// The origin of the row's lines that the part [column, column + length)
// takes in.
std::string_view originOf(const ScreenRow& row, int column, std::size_t length) {
    bool quoted = false;
    bool written = false;
    for (const TextLine* line : row.lines) {
        const int end = line->column + static_cast<int>(line->text.size());
        if (line->column < column + static_cast<int>(length) && column < end) {
            quoted = quoted || holdsQuoted(line->origin);
            written = written || holdsWritten(line->origin);
        }
    }
    if (quoted && written) {
        return "quoted and written";
    }
    return originName(quoted ? LineOrigin::Quoted : LineOrigin::Written);
}

}  // namespace

std::vector<Entry> pageEntries(const ReferenceSection& section, int pageNumber) {
    const std::span<const TextLine> lines =
        section.pages[static_cast<std::size_t>(pageNumber - 1)].lines;
    std::vector<Entry> entries;
    int previousRow = 0;
    int paragraphColumn = 0;
    for (const ScreenRow& row : screenRows(lines)) {
        const std::vector<Piece> pieces = piecesOf(row.text, section.record.layout);
        if (pieces.empty()) {
            continue;
        }
        const int column = row.column + static_cast<int>(pieces.front().begin);
        const bool continues = section.record.layout == EntryLayout::Paragraphs &&
                               !entries.empty() && row.row == previousRow + 1 &&
                               column > paragraphColumn;
        previousRow = row.row;
        for (const Piece& piece : pieces) {
            const int at = row.column + static_cast<int>(piece.begin);
            EntryLine line{row.row, at, row.text.substr(piece.begin, piece.end - piece.begin),
                           originOf(row, at, piece.end - piece.begin)};
            if (continues) {
                entries.back().lines.push_back(std::move(line));
                continue;
            }
            entries.push_back({&section, pageNumber, {std::move(line)}, {}});
            paragraphColumn = column;
        }
    }
    for (const LineNote& note : section.notes.lines) {
        if (note.page != pageNumber) {
            continue;
        }
        const int column = noteColumn(lines, note);
        if (column == 0) {
            continue;
        }
        for (Entry& entry : entries) {
            const bool holds =
                std::any_of(entry.lines.begin(), entry.lines.end(), [&](const EntryLine& l) {
                    return l.row == note.row && column >= l.column &&
                           column < l.column + static_cast<int>(l.text.size());
                });
            if (holds) {
                entry.notes.push_back(&note);
                break;
            }
        }
    }
    return entries;
}

}  // namespace medref::lookup
