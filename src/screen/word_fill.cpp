#include "screen/word_fill.h"

#include <algorithm>

namespace medref {

std::vector<FilledWord> fillWords(std::string_view text, LineWidths widths, LongWord longWord) {
    std::vector<FilledWord> words;
    // Room for a word in every two characters: only the pieces of a cut word
    // can be more.
    words.reserve((text.size() + 1) / 2);
    std::size_t lines = 0;
    std::size_t used = 0;  // of the last line, blanks between its words included
    const auto room = [&] {
        return std::max<std::size_t>(lines == 1 ? widths.first : widths.others, 1);
    };
    for (std::size_t at = text.find_first_not_of(' '); at != std::string_view::npos;
         at = text.find_first_not_of(' ', at)) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        std::string_view word = text.substr(at, end - at);
        at = end;
        bool startsLine = lines == 0 || used + 1 + word.size() > room();
        lines += startsLine ? 1 : 0;
        while (longWord == LongWord::Cut && word.size() > room()) {
            words.push_back({word.substr(0, room()), startsLine});
            word.remove_prefix(room());
            ++lines;
            startsLine = true;
        }
        used = (startsLine ? 0 : used + 1) + word.size();
        words.push_back({word, startsLine});
    }
    return words;
}

}  // namespace medref
