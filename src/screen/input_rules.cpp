#include "screen/input_rules.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace medref {
namespace {

// Longer digit runs answer 0 rather than lose digits.
constexpr std::size_t MaxDigits = 18;

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

bool isDecimalDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view skipBlanks(std::string_view line) {
    std::size_t start = 0;
    while (start < line.size() && isBlank(line[start])) {
        ++start;
    }
    return line.substr(start);
}

// The value of c as a digit of the given base, or -1 when it is none.
int digitValue(char c, int base) {
    int value = -1;
    if (c >= '0' && c <= '9') {
        value = c - '0';
    } else if (c >= 'A' && c <= 'F') {
        value = c - 'A' + 10;
    } else if (c >= 'a' && c <= 'f') {
        value = c - 'a' + 10;
    }
    return value < base ? value : -1;
}

// The digits start right after the base letter, except for a bare "&", where
// the character after it is already the first octal digit.
NumberReading readBasePrefixed(std::string_view afterAmpersand) {
    int base = 8;
    std::string_view digits = afterAmpersand;
    if (!afterAmpersand.empty()) {
        switch (afterAmpersand.front()) {
            case 'H':
            case 'h':
                base = 16;
                digits.remove_prefix(1);
                break;
            case 'O':
            case 'o':
            case 'Q':
            case 'q':
                digits.remove_prefix(1);
                break;
            case 'B':
            case 'b':
                base = 2;
                digits.remove_prefix(1);
                break;
            default:
                break;
        }
    }
    std::uint32_t value = 0;
    bool anyDigit = false;
    for (char c : digits) {
        const int digit = digitValue(c, base);
        if (digit < 0) {
            break;
        }
        anyDigit = true;
        value = value * static_cast<std::uint32_t>(base) + static_cast<std::uint32_t>(digit);
        // Once past 16 bits the answer is 0 however many digits follow, and
        // stopping the growth here keeps the accumulator from wrapping.
        if (value > 0xFFFFu) {
            return {};
        }
    }
    if (!anyDigit) {
        return {};
    }
    const auto asSigned = static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
    return {static_cast<float>(asSigned), false};
}

// Far beyond the +-306 limit, so a held exponent decides exactly as the
// typed one would, and no run of exponent digits can overflow.
constexpr long ExponentCap = 1'000'000;

// The decimal form split into its pieces, before any limit is applied.
struct DecimalParts {
    bool negative = false;
    std::string digits;  // integer then fraction digits, leading zeros kept
    int fractionDigits = 0;
    bool hasExponent = false;     // an exponent letter was seen
    bool exponentDigits = false;  // at least one digit followed it
    long exponent = 0;            // held to +-ExponentCap
};

std::size_t readDigits(std::string_view text, std::size_t at, std::string& into) {
    while (at < text.size() && isDecimalDigit(text[at])) {
        into.push_back(text[at]);
        ++at;
    }
    return at;
}

void readExponent(std::string_view text, std::size_t at, DecimalParts& parts) {
    parts.hasExponent = true;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    long magnitude = 0;
    while (at < text.size() && isDecimalDigit(text[at])) {
        parts.exponentDigits = true;
        magnitude = magnitude * 10 + (text[at] - '0');
        if (magnitude > ExponentCap) {
            magnitude = ExponentCap;
        }
        ++at;
    }
    parts.exponent = negative ? -magnitude : magnitude;
}

DecimalParts scanDecimal(std::string_view text) {
    DecimalParts parts;
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        parts.negative = text[at] == '-';
        ++at;
    }
    at = readDigits(text, at, parts.digits);
    if (at < text.size() && text[at] == '.') {
        const std::size_t integerDigits = parts.digits.size();
        at = readDigits(text, at + 1, parts.digits);
        parts.fractionDigits = static_cast<int>(parts.digits.size() - integerDigits);
    }
    if (at < text.size()) {
        const char c = text[at];
        if (c == 'E' || c == 'e' || c == 'D' || c == 'd') {
            readExponent(text, at + 1, parts);
        }
    }
    return parts;
}

// digits x 10^power to the nearest float, ties to even, in one correctly
// rounded step: going through a double first could round twice and land on
// the wrong neighbour. strtof is correctly rounded in both C libraries the
// program is built with, and the text it reads here ("<digits>e<power>") has
// no radix character, so the locale cannot change its reading.
NumberReading nearestFloat(const std::string& digits, long power, bool negative) {
    std::array<char, 48> buffer{};
    std::size_t length = digits.copy(buffer.data(), MaxDigits);
    buffer[length++] = 'e';
    const auto written =
        std::to_chars(buffer.data() + length, buffer.data() + buffer.size() - 1, power);
    *written.ptr = '\0';
    char* end = nullptr;
    const float value = std::strtof(buffer.data(), &end);
    if (end != written.ptr) {
        throw std::logic_error("decimal digits not taken as a number: " + digits);
    }
    // Past the largest float the reading is infinite; below the smallest
    // denormal it is 0, which is also the answer for an underflow.
    if (std::isinf(value)) {
        return {0.0f, true};
    }
    // The system's reals have a single zero, so -0 and -1E-50 read as 0.
    return {negative && value != 0.0f ? -value : value, false};
}

NumberReading readDecimal(std::string_view text) {
    const DecimalParts parts = scanDecimal(text);
    if (parts.digits.empty() || parts.digits.size() > MaxDigits) {
        return {};
    }
    if (parts.hasExponent && !parts.exponentDigits) {
        return {};
    }
    const long power = parts.exponent - parts.fractionDigits;
    // Without an exponent the power lies in -18..0, so only a typed exponent
    // can break these bounds.
    if (power < -306 || power > 306) {
        return {};
    }
    return nearestFloat(parts.digits, power, parts.negative);
}

}  // namespace

NumberReading readNumber(std::string_view line) {
    const std::string_view text = skipBlanks(line);
    if (!text.empty() && text.front() == '&') {
        return readBasePrefixed(text.substr(1));
    }
    return readDecimal(text);
}

Text readText(std::string_view line) {
    const std::string_view text = skipBlanks(line);
    if (!text.empty() && text.front() == '"') {
        const std::string_view quoted = text.substr(1);
        return Text(quoted.substr(0, quoted.find('"')));
    }
    return Text(text.substr(0, text.find(',')));
}

Text upperCase(std::string_view text) {
    // The accented letters of the code page that have a capital in it; every
    // other accented letter stays as it is.
    static constexpr std::array<std::array<unsigned char, 2>, 7> Accented{{
        {132, 142},  // a umlaut
        {148, 153},  // o umlaut
        {129, 154},  // u umlaut
        {130, 144},  // e acute
        {164, 165},  // n tilde
        {134, 143},  // a ring
        {135, 128},  // c cedilla
    }};
    Text result(text);
    for (char& c : result) {
        const auto code = static_cast<unsigned char>(c);
        if (code >= 'a' && code <= 'z') {
            c = static_cast<char>(code - 'a' + 'A');
            continue;
        }
        for (const auto& [from, to] : Accented) {
            if (code == from) {
                c = static_cast<char>(to);
                break;
            }
        }
    }
    return result;
}

}  // namespace medref
