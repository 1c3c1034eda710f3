#include "screen/backends/terminal/notice.h"

#include <algorithm>

#include "screen/backends/terminal/picture.h"
#include "screen/backends/terminal/rows.h"
#include "screen/word_fill.h"

namespace medref {

std::string tooSmallNotice(int columns, int rows) {
    return "medref needs a terminal of at least " + std::to_string(TerminalPicture::Columns) +
           " columns and " + std::to_string(FewestTerminalRows) + " rows; this one has " +
           std::to_string(columns) + " columns and " + std::to_string(rows) +
           " rows. Make it larger and medref goes on at once. To quit now, press Ctrl+\\ or "
           "Ctrl+C. Ctrl+\\ is the break key; Ctrl+C quits only here, and at a prompt it is "
           "an ordinary key.";
}

std::vector<std::string> wrapWords(std::string_view text, int width) {
    const auto w = static_cast<std::size_t>(std::max(width, 1));
    std::vector<std::string> lines;
    for (const FilledWord& word : fillWords(text, {.first = w, .others = w}, LongWord::Cut)) {
        if (word.startsLine) {
            lines.emplace_back();
        } else {
            lines.back() += ' ';
        }
        lines.back() += word.text;
    }
    return lines;
}

}  // namespace medref
