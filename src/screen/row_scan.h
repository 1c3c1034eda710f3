#pragma once

// Searches along one row of surface bytes, eight bytes at a time where the
// machine is little-endian. The fill spends nearly all its time in these.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace medref::rowscan {

inline constexpr std::uint64_t OnesPerByte = 0x0101010101010101ULL;
inline constexpr std::uint64_t LowSevenBits = 0x7F7F7F7F7F7F7F7FULL;
inline constexpr bool WordWise = std::endian::native == std::endian::little;

inline std::uint64_t load(const std::uint8_t* p) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return word;
}

// The high bit of each byte of word that is zero, and nothing else (no false
// hits from borrows, unlike the shorter has-zero test).
inline std::uint64_t zeroBytes(std::uint64_t word) {
    return ~(((word & LowSevenBits) + LowSevenBits) | word | LowSevenBits);
}

// Below this many bytes a word loop beats the call into the C library.
inline constexpr std::ptrdiff_t ShortSpan = 64;

// First byte in [p, end) equal to value, or end.
inline const std::uint8_t* findByte(const std::uint8_t* p, const std::uint8_t* end,
                                    std::uint8_t value) {
    if (end - p >= ShortSpan || !WordWise) {
        const void* hit = std::memchr(p, value, static_cast<std::size_t>(end - p));
        return hit != nullptr ? static_cast<const std::uint8_t*>(hit) : end;
    }
    const std::uint64_t pattern = OnesPerByte * value;
    while (end - p >= 8) {
        const std::uint64_t equal = zeroBytes(load(p) ^ pattern);
        if (equal != 0) {
            return p + std::countr_zero(equal) / 8;
        }
        p += 8;
    }
    while (p < end && *p != value) {
        ++p;
    }
    return p;
}

// First byte in [p, end) not equal to value, or end.
inline const std::uint8_t* findOtherByte(const std::uint8_t* p, const std::uint8_t* end,
                                         std::uint8_t value) {
    if constexpr (WordWise) {
        const std::uint64_t pattern = OnesPerByte * value;
        while (end - p >= 8) {
            const std::uint64_t differ = load(p) ^ pattern;
            if (differ != 0) {
                return p + std::countr_zero(differ) / 8;
            }
            p += 8;
        }
    }
    while (p < end && *p == value) {
        ++p;
    }
    return p;
}

// One past the last byte in [begin, end) equal to value, or begin.
inline const std::uint8_t* afterLastByte(const std::uint8_t* begin, const std::uint8_t* end,
                                         std::uint8_t value) {
    if constexpr (WordWise) {
        const std::uint64_t pattern = OnesPerByte * value;
        while (end - begin >= 8) {
            const std::uint64_t equal = zeroBytes(load(end - 8) ^ pattern);
            if (equal != 0) {
                return end - 8 + (63 - std::countl_zero(equal)) / 8 + 1;
            }
            end -= 8;
        }
    }
    while (end > begin && end[-1] != value) {
        --end;
    }
    return end;
}

}  // namespace medref::rowscan
