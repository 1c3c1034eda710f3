#pragma once

#include <span>
#include <vector>

#include "lookup/query.h"
#include "lookup/reference.h"
#include "lookup/screen_rows.h"

namespace medref::lookup {

// A row of the reference, where it stands, and what a search compares.
struct IndexedRow {
    const ReferenceSection* section = nullptr;
    int pageNumber = 0;  // counted from 1
    ScreenRow row;
    LineKey key;
};

// Every row of every screen of the reference, in reference order, with its
// notes; made once and searched by any number of queries.
class ReferenceIndex {
  public:
    ReferenceIndex();
    std::span<const IndexedRow> rows() const { return rows_; }

  private:
    std::vector<IndexedRow> rows_;
};

struct Hit {
    const IndexedRow* row;
    Match match;
};

// The rows that hold every word of the query: exact entries first, then
// rows with the words whole, then the rest, each group in reference order.
std::vector<Hit> findRows(const ReferenceIndex& index, const Query& query);

}  // namespace medref::lookup
