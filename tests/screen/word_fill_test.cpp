#include "screen/word_fill.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace medref {
namespace {

using Lines = std::vector<std::string>;

// Each line's words, "|" between two so that a cut shows.
Lines shown(const std::vector<FilledWord>& words) {
    Lines out;
    for (const FilledWord& word : words) {
        if (word.startsLine || out.empty()) {
            out.emplace_back();
        } else {
            out.back() += '|';
        }
        out.back() += word.text;
    }
    return out;
}

TEST(FillWords, FillsEachLineToItsWidth) {
    struct Case {
        const char* name;
        std::string_view text;
        std::size_t first;   // the first line's width
        std::size_t others;  // every other line's
        LongWord longWord;
        Lines lines;
    };
    constexpr LongWord Cut = LongWord::Cut;
    constexpr LongWord Whole = LongWord::Whole;
    const Case cases[] = {
        {"empty text", "", 5, 5, Cut, {}},
        {"blanks only", "    ", 5, 5, Cut, {}},
        {"several blanks count as one", "  ab   cd  ", 5, 5, Cut, {"ab|cd"}},
        {"a line filled to its last column", "ab cd ef", 5, 5, Cut, {"ab|cd", "ef"}},
        {"one column short", "ab cd", 4, 4, Cut, {"ab", "cd"}},
        {"a narrower first line", "aa bb cc dd", 2, 5, Cut, {"aa", "bb|cc", "dd"}},
        {"a wider first line", "aa bb cc dd", 8, 2, Cut, {"aa|bb|cc", "dd"}},
        {"a long word cut", "abcdefg", 3, 3, Cut, {"abc", "def", "g"}},
        {"a long word cut on lines of its own", "a abcdef b", 4, 4, Cut, {"a", "abcd", "ef|b"}},
        {"a long word cut at each line's own width", "abcdefg", 2, 3, Cut, {"ab", "cde", "fg"}},
        {"a word as long as the line is not cut", "abc abc", 3, 3, Cut, {"abc", "abc"}},
        {"a long word whole, alone on its line", "a abcdefg b", 3, 3, Whole, {"a", "abcdefg", "b"}},
        {"a long first word whole", "abcdefg b c", 3, 3, Whole, {"abcdefg", "b|c"}},
        {"width 1, cut", "ab c", 1, 1, Cut, {"a", "b", "c"}},
        {"width 1, whole", "ab c", 1, 1, Whole, {"ab", "c"}},
        {"width 0 counts as 1", "ab", 0, 0, Cut, {"a", "b"}},
        {"a line break is no blank", "a\nb c", 3, 3, Cut, {"a\nb", "c"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shown(fillWords(c.text, {.first = c.first, .others = c.others}, c.longWord)),
                  c.lines)
            << c.name;
    }
}

TEST(FillWords, GivesTheWordsAsViewsIntoTheText) {
    const std::string text = "colour each  word apart";
    const std::vector<FilledWord> words = fillWords(text, {.first = 6, .others = 6}, LongWord::Cut);
    ASSERT_FALSE(words.empty());
    EXPECT_TRUE(words.front().startsLine);
    for (const FilledWord& word : words) {
        EXPECT_GE(word.text.data(), text.data()) << word.text;
        EXPECT_LE(word.text.data() + word.text.size(), text.data() + text.size()) << word.text;
    }
}

}  // namespace
}  // namespace medref
