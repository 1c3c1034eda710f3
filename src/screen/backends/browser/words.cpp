#include "screen/backends/browser/words.h"

#include <string_view>

#include "screen/glyphs.h"
#include "screen/utf8.h"

namespace medref {

namespace {

// Shades, box drawing and blocks: frame art, not words.
bool isFrameArt(std::uint8_t code) {
    return code >= 0xB0 && code <= 0xDF;
}

// A line drawn with one repeated character, which a reader hears as noise.
bool isRule(std::string_view codes) {
    constexpr std::string_view RuleCharacters = "-=_*~+|#";
    char rule = 0;
    int count = 0;
    for (const char c : codes) {
        if (c == ' ') {
            continue;
        }
        if (RuleCharacters.find(c) == std::string_view::npos || (rule != 0 && c != rule)) {
            return false;
        }
        rule = c;
        ++count;
    }
    return count >= 3;
}

}  // namespace

std::string browserWords(ScreenMode mode, const CellGrid& cells) {
    std::string words;
    std::string codes;
    for (int row = 1; row <= cells.rows(); ++row) {
        codes.clear();
        for (int column = 1; column <= cells.columns(); ++column) {
            const Cell& cell = cells.at(row, column);
            const bool shown = mode == ScreenMode::Text || cell.hasText;
            const bool word = shown && cell.code != 0 && !isFrameArt(cell.code);
            codes += word ? static_cast<char>(cell.code) : ' ';
        }
        codes.erase(codes.find_last_not_of(' ') + 1);
        if (isRule(codes)) {
            codes.clear();
        }
        if (row > 1) {
            words += '\n';
        }
        for (const char c : codes) {
            appendUtf8(words, unicodeOf(static_cast<std::uint8_t>(c)));
        }
    }
    return words;
}

}  // namespace medref
