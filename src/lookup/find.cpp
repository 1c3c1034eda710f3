#include "lookup/find.h"

#include <algorithm>

namespace medref::lookup {

ReferenceIndex::ReferenceIndex() {
    for (const ReferenceSection& section : referenceSections()) {
        for (std::size_t p = 0; p < section.pages.size(); ++p) {
            const int pageNumber = static_cast<int>(p) + 1;
            for (ScreenRow& row :
                 screenRows(section.pages[p].lines, section.notes.lines, pageNumber)) {
                LineKey key = lineKey(row.text);
                rows_.push_back({&section, pageNumber, std::move(row), std::move(key)});
            }
        }
    }
}

std::vector<Hit> findRows(const ReferenceIndex& index, const Query& query) {
    std::vector<Hit> hits;
    for (const IndexedRow& row : index.rows()) {
        if (std::optional<Match> match = matchLine(query, row.key)) {
            hits.push_back({&row, std::move(*match)});
        }
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const Hit& a, const Hit& b) { return a.match.rank < b.match.rank; });
    return hits;
}

}  // namespace medref::lookup
