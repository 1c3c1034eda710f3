#pragma once

#include <string>

#include "screen/surface.h"

namespace medref::testing {

// A small surface as text after a newline, one row per line: '.' for colour
// 0, otherwise the colour as a hex digit. Failures then show the picture.
inline std::string art(const Surface& s) {
    std::string out = "\n";
    for (int y = 0; y < s.heightPx(); ++y) {
        for (int x = 0; x < s.widthPx(); ++x) {
            const int c = s.at(x, y);
            out += c == 0 ? '.' : "0123456789ABCDEF"[c & 15];
        }
        out += '\n';
    }
    return out;
}

}  // namespace medref::testing
