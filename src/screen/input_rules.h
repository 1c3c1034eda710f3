#pragma once

#include <string_view>

#include "screen/types.h"

namespace medref {

// The result of reading a typed line as a number.
struct NumberReading {
    float value = 0.0f;     // the nearest single-precision real, ties to even
    bool overflow = false;  // the magnitude rounds above the largest float
    friend bool operator==(const NumberReading&, const NumberReading&) = default;
};

// Reads a typed line by the number rules: leading blanks, the &H &O &Q &B and
// bare & base prefixes (16 bits, then signed), or the decimal form with D/E
// exponents, an 18-digit limit and the +-306 exponent rule. Never fails:
// a line without a usable number gives 0.
NumberReading readNumber(std::string_view line);

// Reads a typed line by the text rules: leading blanks skipped; a quoted text
// up to the next quote (or the end); otherwise up to the first comma, trailing
// blanks kept.
Text readText(std::string_view line);

// Capitals by the code page 437 table: a-z and the seven accented pairs.
Text upperCase(std::string_view text);

}  // namespace medref
