#include "screen/word_fill.h"

#include <algorithm>

namespace medref {

std::vector<WordLine> fillWords(std::string_view text, LineWidths widths, LongWord longWord) {
    std::vector<WordLine> lines;
    std::size_t used = 0;  // of the last line, blanks between its words included
    const auto room = [&] {
        return std::max<std::size_t>(lines.size() == 1 ? widths.first : widths.others, 1);
    };
    for (std::size_t at = text.find_first_not_of(' '); at != std::string_view::npos;
         at = text.find_first_not_of(' ', at)) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        std::string_view word = text.substr(at, end - at);
        at = end;
        if (lines.empty() || used + 1 + word.size() > room()) {
            lines.emplace_back();
            used = 0;
        }
        while (longWord == LongWord::Cut && word.size() > room()) {
            lines.back().push_back(word.substr(0, room()));
            word.remove_prefix(room());
            lines.emplace_back();
        }
        used += (used == 0 ? 0 : 1) + word.size();
        lines.back().push_back(word);
    }
    return lines;
}

}  // namespace medref
