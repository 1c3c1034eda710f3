#include "lookup/find.h"

#include <algorithm>
#include <cstdint>

#include "lookup/everyday_words.h"
#include "lookup/spelling.h"

namespace medref::lookup {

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
                EntryKey key = entryKey(text);
                // A misspelled line is also found by the spellings its notes
                // give; other notes are searched after the lines.
                for (const LineNote* note : entry.notes) {
                    if (!note->spelling.empty()) {
                        if (!key.corrections.empty()) {
                            key.corrections += '\n';
                        }
                        key.corrections += foldText(note->spelling);
                    }
                    if (!key.notes.empty()) {
                        key.notes += '\n';
                    }
                    key.notes += foldText(note->text);
                }
                entries_.push_back({std::move(entry), std::move(key)});
            }
        }
    }
}

namespace {

// What orders the hits, as one number: rank, the words together, the
// query's own words before the words they stand for (by their place in
// the table), then the reference's order.
std::uint64_t hitOrder(const Match& match, std::size_t source, std::size_t entry) {
    return static_cast<std::uint64_t>(match.rank) << 48 |
           static_cast<std::uint64_t>(match.together ? 0 : 1) << 40 |
           static_cast<std::uint64_t>(source) << 32 | static_cast<std::uint64_t>(entry);
}

// The entry's lines as the spans count them, where folding the spelling
// moved them: a match in "hyperkalemia" is shown on "hyperkalaemia".
void spansInText(const IndexedEntry& entry, Match& match) {
    if (!entry.key.respelled || match.spans.empty()) {
        return;
    }
    std::string text;
    for (const EntryLine& line : entry.entry.lines) {
        if (!text.empty()) {
            text += '\n';
        }
        text += line.text;
    }
    const SpellingFolded folded = foldSpellingMapped(foldCase(text));
    for (auto& span : match.spans) {
        span = folded.original(span.first, span.second);
    }
}

}  // namespace

std::vector<Hit> findEntries(const ReferenceIndex& index, const Query& query) {
    const std::span<const IndexedEntry> entries = index.entries();
    constexpr std::uint64_t None = ~std::uint64_t{0};
    std::vector<std::uint64_t> best(entries.size(), None);
    std::vector<Hit> found(entries.size(), Hit{nullptr, {}, {}});
    const auto search = [&](const Query& words, std::size_t source, std::string_view meant) {
        for (std::size_t e = 0; e < entries.size(); ++e) {
            std::optional<Match> match = matchEntry(words, entries[e].key);
            if (!match) {
                continue;
            }
            if (const std::uint64_t order = hitOrder(*match, source, e); order < best[e]) {
                best[e] = order;
                found[e] = Hit{&entries[e], std::move(*match), meant};
            }
        }
    };
    search(query, 0, {});
    if (const EverydayWords* words = everydayWordsFor(query)) {
        for (std::size_t m = 0; m < words->meant.size(); ++m) {
            const std::string typed(words->meant[m]);
            const std::optional<Query> meant = makeQuery(std::span<const std::string>(&typed, 1));
            if (meant && meant->folded != query.folded) {
                search(*meant, m + 1, words->meant[m]);
            }
        }
    }
    std::vector<std::uint64_t> order;
    for (const std::uint64_t key : best) {
        if (key != None) {
            order.push_back(key);
        }
    }
    std::sort(order.begin(), order.end());
    std::vector<Hit> hits;
    hits.reserve(order.size());
    for (const std::uint64_t key : order) {
        const auto e = static_cast<std::size_t>(key & 0xffffffffU);
        spansInText(entries[e], found[e].match);
        hits.push_back(std::move(found[e]));
    }
    return hits;
}

}  // namespace medref::lookup
