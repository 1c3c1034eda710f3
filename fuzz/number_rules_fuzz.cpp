// Any typed line must read as a number without crashing, and the answer must
// stay inside what the number rules can produce.
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz_check.h"
#include "screen/input_rules.h"

namespace {

using medref::fuzz::isBlank;
using medref::fuzz::require;

bool isDecimalDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isHexDigit(char c) {
    return isDecimalDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// A line made only of an optional sign, digits and at most one point, with
// 1 to 18 digits, is read exactly as the C library reads it: both round
// correctly to the nearest float.
bool isPlainDecimal(std::string_view text) {
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        ++at;
    }
    int digits = 0;
    int points = 0;
    for (; at < text.size(); ++at) {
        if (isDecimalDigit(text[at])) {
            ++digits;
        } else if (text[at] == '.' && points == 0) {
            ++points;
        } else {
            return false;
        }
    }
    return digits >= 1 && digits <= 18;
}

void checkAgainstLibrary(std::string_view text, float value) {
    char buffer[32] = {};
    text.copy(buffer, sizeof buffer - 1);
    const float expected = std::strtof(buffer, nullptr);
    // The system's reals have a single zero, so the library's -0 counts as 0.
    const float wanted = expected == 0.0f ? 0.0f : expected;
    require(std::bit_cast<std::uint32_t>(value) == std::bit_cast<std::uint32_t>(wanted));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A typed line holds at most 255 codes, but the rules must hold for any.
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    const medref::NumberReading reading = medref::readNumber(line);

    std::size_t start = 0;
    while (start < line.size() && isBlank(line[start])) {
        ++start;
    }
    const std::string_view text = line.substr(start);
    const bool prefixed = !text.empty() && text.front() == '&';

    require(std::isfinite(reading.value));
    require(std::fabs(reading.value) <= FLT_MAX);
    if (prefixed) {
        require(!reading.overflow);
        require(reading.value >= -32768.0f && reading.value <= 32767.0f);
        require(reading.value == std::trunc(reading.value));
    }

    bool anyDecimalDigit = false;
    bool anyHexDigit = false;
    for (char c : line) {
        anyDecimalDigit = anyDecimalDigit || isDecimalDigit(c);
        anyHexDigit = anyHexDigit || isHexDigit(c);
    }
    if (!anyHexDigit || (!prefixed && !anyDecimalDigit)) {
        require(reading.value == 0.0f && !reading.overflow);
    }
    if (!prefixed && isPlainDecimal(text)) {
        require(!reading.overflow);
        checkAgainstLibrary(text, reading.value);
    }
    return 0;
}
