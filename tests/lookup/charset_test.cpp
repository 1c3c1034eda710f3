// Code page 437 codes as the Unicode characters they stand for, and ASCII
// stand-ins under a locale that is not UTF-8; no code ever passes through
// as a control character.

#include "lookup/charset.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace medref::lookup {
namespace {

// In these cases each stored byte gives one character in either charset, so a row keeps its
// columns: C9 CD BB becomes three box characters or the three signs +=+. E0 and E1 have no ASCII
// look-alike here and become question marks.
TEST(Charset, StoredCodesBecomeUnicodeOrAsciiStandIns) {
    struct Case {
        std::string_view stored;
        std::string_view utf8;
        std::string_view ascii;
    };
    // The last row passes its length of 3, because a view made from the literal alone would end at
    // the leading zero byte and be empty.
    const Case cases[] = {
        {"PRN = as needed", "PRN = as needed", "PRN = as needed"},
        {"\xC9\xCD\xBB", "\u2554\u2550\u2557", "+=+"},
        {"\xB3 \xC4 \xC5", "\u2502 \u2500 \u253C", "| - +"},
        {"caf\x82", "caf\u00E9", "cafe"},
        {"\xB0\xDB", "\u2591\u2588", "##"},
        {"\xE0\xE1", "\u03B1\u00DF", "??"},
        {"\x1B[31m", "\u2190[31m", "?[31m"},
        {std::string_view("\x00\x07\x7F", 3), " \u2022\u2302", " *?"},
    };
    for (const Case& c : cases) {
        std::string utf8;
        appendStored(utf8, c.stored, Charset::Utf8);
        EXPECT_EQ(utf8, c.utf8) << c.ascii;
        std::string ascii;
        appendStored(ascii, c.stored, Charset::Ascii);
        EXPECT_EQ(ascii, c.ascii) << c.ascii;
    }
}

// Note text comes in as UTF-8, not as code page 437. A line break survives in both charsets, the
// other control characters here become a blank, and the lone first byte of a cut sequence becomes
// one question mark.
TEST(Charset, NoteTextKeepsUtf8OrFallsBackToAscii) {
    struct Case {
        std::string_view text;
        std::string_view utf8;
        std::string_view ascii;
    };
    const Case cases[] = {
        {"Calmette-Gu\u00E9rin", "Calmette-Gu\u00E9rin", "Calmette-Guerin"},
        {"3\u20134 %", "3\u20134 %", "3-4 %"},
        {"two\nparagraphs", "two\nparagraphs", "two\nparagraphs"},
        {"bell\x07 and escape\x1B", "bell  and escape ", "bell  and escape "},
        {"cut \xC3", "cut ?", "cut ?"},
    };
    for (const Case& c : cases) {
        std::string utf8;
        appendNoteText(utf8, c.text, Charset::Utf8);
        EXPECT_EQ(utf8, c.utf8) << c.ascii;
        std::string ascii;
        appendNoteText(ascii, c.text, Charset::Ascii);
        EXPECT_EQ(ascii, c.ascii) << c.ascii;
    }
}

}  // namespace
}  // namespace medref::lookup
