#pragma once

#include <chrono>
#include <cstdint>

namespace medref {

// Nanoseconds on the clock that never goes back, from an unspecified start:
// what a real display's nowNs() reads.
inline std::int64_t monotonicNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace medref
