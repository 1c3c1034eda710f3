#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/content_notes.h"
#include "lookup/reference.h"

namespace medref::lookup {

// One line of an entry: where it starts on the screen and its text as
// stored, without the blanks at either end.
struct EntryLine {
    int row = 0;
    int column = 0;
    std::string text;
    // Where its stored lines come from: "quoted", "written", or "quoted and
    // written" where it takes in lines of both.
    std::string_view origin;
};

// What a reader takes as one thing on a page: an abbreviation, a word part
// or a hot-line number (half a row), a classification line, a category's
// definition or a paragraph of the CPR and lab pages (several rows), with
// the notes on its lines.
struct Entry {
    const ReferenceSection* section = nullptr;
    int pageNumber = 0;                  // counted from 1
    std::vector<EntryLine> lines;        // top to bottom
    std::vector<const LineNote*> notes;  // in the notes' order
};

// The page's entries, top to bottom and left to right, as the section's
// layout makes them. A note goes with the entry whose line holds its quoted
// text; a note whose text no line holds goes with none.
std::vector<Entry> pageEntries(const ReferenceSection& section, int pageNumber);

}  // namespace medref::lookup
