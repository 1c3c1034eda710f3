#pragma once

#include <span>
#include <vector>

#include "lookup/entries.h"
#include "lookup/query.h"
#include "lookup/reference.h"

namespace medref::lookup {

// An entry of the reference and what a search compares: its lines joined
// by line breaks, its corrected spelling and its notes.
struct IndexedEntry {
    Entry entry;
    LineKey key;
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
};

// The entries that hold every word of the query, best answers first (see
// MatchRank), each rank in reference order.
std::vector<Hit> findEntries(const ReferenceIndex& index, const Query& query);

}  // namespace medref::lookup
