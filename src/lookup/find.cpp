#include "lookup/find.h"

#include <algorithm>

namespace medref::lookup {
namespace {

bool isCapital(char c) {
    return (c >= 'A' && c <= 'Z') || c == '-' || c == '/';
}

// The spellings a note on a misspelled line gives as right: its quoted
// words ("histamine"), its words in capitals (ANTIEMETICS) and what follows
// "should read:" or "Correct:", leaving out the note's own prose ("The meaning is right").
std::string correctedSpelling(std::string_view note) {
    std::string out;
    const auto add = [&](std::string_view text) {
        if (!out.empty()) {
            out += '\n';
        }
        out += foldCase(text);
    };
    for (std::size_t at = note.find('"'); at != std::string_view::npos;) {
        const std::size_t end = note.find('"', at + 1);
        if (end == std::string_view::npos) {
            break;
        }
        add(note.substr(at + 1, end - at - 1));
        at = note.find('"', end + 1);
    }
    for (std::size_t at = 0; at < note.size();) {
        std::size_t end = at;
        while (end < note.size() && isCapital(note[end])) {
            ++end;
        }
        if (end - at >= 2) {
            add(note.substr(at, end - at));
        }
        at = end + 1;
    }
    for (std::string_view marker : {"should read:", "Correct:"}) {
        if (const std::size_t at = note.find(marker); at != std::string_view::npos) {
            const std::string_view rest = note.substr(at + marker.size());
            add(rest.substr(0, rest.find('\n')));
        }
    }
    return out;
}

}  // namespace

ReferenceIndex::ReferenceIndex() {
    for (const ReferenceSection& section : referenceSections()) {
        for (std::size_t p = 0; p < section.pages.size(); ++p) {
            for (Entry& entry : pageEntries(section, static_cast<int>(p) + 1)) {
                std::string text;
                for (const EntryLine& line : entry.lines) {
                    if (!text.empty()) {
                        text += '\n';
                    }
                    text += line.text;
                }
                LineKey key = lineKey(text);
                // A misspelled line is also found by the spelling its note
                // gives; other notes are searched after the lines.
                for (const LineNote* note : entry.notes) {
                    if (note->kind == NoteKind::Misspelled) {
                        if (!key.corrections.empty()) {
                            key.corrections += '\n';
                        }
                        key.corrections += correctedSpelling(note->text);
                    }
                    if (!key.notes.empty()) {
                        key.notes += '\n';
                    }
                    key.notes += foldCase(note->text);
                }
                entries_.push_back({std::move(entry), std::move(key)});
            }
        }
    }
}

std::vector<Hit> findEntries(const ReferenceIndex& index, const Query& query) {
    std::vector<Hit> hits;
    for (const IndexedEntry& entry : index.entries()) {
        if (std::optional<Match> match = matchLine(query, entry.key)) {
            hits.push_back({&entry, std::move(*match)});
        }
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const Hit& a, const Hit& b) { return a.match.rank < b.match.rank; });
    return hits;
}

}  // namespace medref::lookup
