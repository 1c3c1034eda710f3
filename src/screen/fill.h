#pragma once

#include <cstddef>
#include <cstdint>

#include "screen/surface.h"

namespace medref {

struct FillStats {
    std::size_t pixelsPainted = 0;
    std::size_t peakPendingSeeds = 0;  // deepest the stack of pending seeds got
};

// Fills the 4-connected region around (seedX, seedY) bounded by pixels of
// borderColour, by horizontal runs with an explicit stack of pending seeds.
// A seed outside the surface or on a border pixel fills nothing.
FillStats fillRegion(Surface& surface, int seedX, int seedY, std::uint8_t fillColour,
                     std::uint8_t borderColour);

}  // namespace medref
