#pragma once

namespace medref {

// The value of a hexadecimal digit in either case, or -1 for any other
// character: for the escapes that a key script and a web address spell in
// hex (\x41, %41).
constexpr int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

}  // namespace medref
