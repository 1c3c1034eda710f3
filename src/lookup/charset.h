#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "screen/utf8.h"

namespace medref::lookup {

// What the output may carry: UTF-8, or plain ASCII under a locale that is
// not UTF-8.
enum class Charset : std::uint8_t { Utf8, Ascii };

// The Unicode character a code page 437 code stands for on the screen.
char32_t unicodeOf(unsigned char code);

// Stored text, whose bytes are code page 437 codes, as the output carries
// it: each code as its Unicode character in UTF-8, or under ASCII the
// printable ASCII codes as they are and every other code as an ASCII
// stand-in. No code is passed on as a control character.
void appendStored(std::string& out, std::string_view stored, Charset charset);

// UTF-8 text written for the notes: as it is in UTF-8; under ASCII each
// character beyond ASCII becomes its stand-in. Control characters other
// than the line break never pass.
void appendNoteText(std::string& out, std::string_view utf8, Charset charset);

// One Unicode character as UTF-8, as the screen layer writes it.
using medref::appendUtf8;

}  // namespace medref::lookup
