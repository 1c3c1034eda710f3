#pragma once

#include <string>

#include "screen/cell_grid.h"
#include "screen/types.h"

namespace medref {

// The words a screen shows, for the web page's text copy of it: one line a
// row of the cell grid, top to bottom, as UTF-8, joined by '\n' (every row,
// blank ones as empty lines, so that a line's place is its row). In the
// graphics modes only cells with printed text count; block and box-drawing
// characters become blanks, a row of nothing but rule characters ("-----",
// "=====") becomes blank, and trailing blanks go.
std::string browserWords(ScreenMode mode, const CellGrid& cells);

}  // namespace medref
