#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace medref {

// How many characters the lines hold: the first line, which often follows
// a heading or a deeper indent, and every line after it. A width below 1
// counts as 1.
struct LineWidths {
    std::size_t first = 0;
    std::size_t others = 0;
};

// What becomes of a word longer than the line it starts.
enum class LongWord : std::uint8_t {
    Cut,    // cut where its line ends, the rest on the lines under it
    Whole,  // left whole, alone on its line and wider than the others
};

// A word as filled: a view into the filled text, and whether it begins a
// line (the first word does) or follows the one before it after a blank.
struct FilledWord {
    std::string_view text;
    bool startsLine = false;
};

// The words of the text (runs of characters between blanks) filled into
// lines, greedily: each line takes the words that fit with one blank
// between two, and a word that does not fit starts the next line. The blanks
// themselves are left out, so that a caller writes the words one by one,
// coloured or translated, a blank or a new line before each. A line break
// is no blank here: the callers that keep paragraphs fill each one on its
// own.
std::vector<FilledWord> fillWords(std::string_view text, LineWidths widths, LongWord longWord);

}  // namespace medref
