#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/content_notes.h"
#include "content/page.h"

namespace medref::lookup {

// One row of a screen as a reader sees it: the row's lines laid out by their
// columns, from the first one's column on, and the notes on them.
struct ScreenRow {
    int row = 0;
    int column = 0;  // of the row's leftmost line
    std::string text;
    std::vector<const TextLine*> lines;  // left to right
    std::vector<const LineNote*> notes;  // in the notes' order
};

// The screen's rows top to bottom, each line once. A note belongs to the row
// whose line holds its quoted text.
std::vector<ScreenRow> screenRows(std::span<const TextLine> lines,
                                  std::span<const LineNote> notes = {}, int pageNumber = 0);

// Where the row's lines come from: "quoted" (the historical reference's own
// text), "written" (for this edition), or "quoted and written".
std::string_view rowOrigin(const ScreenRow& row);

// The same as one letter, as show's left margin has it: q, w, or + for both.
char rowOriginMark(const ScreenRow& row);

// The note's line on the screen, or nullptr when no line on its row holds
// its quoted text.
const TextLine* notedLine(std::span<const TextLine> lines, const LineNote& note);

}  // namespace medref::lookup
