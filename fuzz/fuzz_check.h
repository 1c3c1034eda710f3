#pragma once

// What every fuzz target uses to state its properties.

#include <cstdio>
#include <cstdlib>

namespace medref::fuzz {

// A broken property ends the run as a crash, so libFuzzer keeps the input.
inline void require(bool holds, const char* what = nullptr) {
    if (!holds) {
        if (what != nullptr) {
            std::fprintf(stderr, "fuzz property broken: %s\n", what);
        }
        std::abort();
    }
}

// The blanks that the reading rules skip at the start of a line.
inline bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

}  // namespace medref::fuzz
