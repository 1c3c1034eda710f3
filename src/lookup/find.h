#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lookup/entries.h"
#include "lookup/query.h"
#include "lookup/reference.h"

namespace medref::lookup {

// An entry of the reference and what a search compares: its lines joined
// by line breaks, its corrected spelling and its notes.
struct IndexedEntry {
    Entry entry;
    EntryKey key;
};

// Every entry of every screen of the reference, in reference order, with
// its notes; made once and searched by any number of queries.
class ReferenceIndex {
  public:
    ReferenceIndex();
    std::span<const IndexedEntry> entries() const { return entries_; }

  private:
    std::vector<IndexedEntry> entries_;
};

struct Hit {
    const IndexedEntry* entry;
    Match match;  // spans in the entry's lines joined by line breaks
    // The reference's words the hit was found by, where the query's words
    // are everyday words for them ("myocardial infarction" for "heart
    // attack"); empty for a hit of the query's own words.
    std::string_view meant{};
};

// The entries that hold every word of the query, or, where the query is
// everyday words for the reference's (see everyday_words.h), those words:
// best answers first (see MatchRank), the words together before the words
// apart, the query's own words before the words they stand for, and then
// in reference order. Each entry comes once.
std::vector<Hit> findEntries(const ReferenceIndex& index, const Query& query);

}  // namespace medref::lookup
