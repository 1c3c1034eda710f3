#pragma once

#include "screen/backend.h"
#include "screen/surface.h"

namespace medref {

// The picture a view shows, as pixels numbered in the standard 16-colour
// palette: graphics modes at their own size (mode 1's four colours mapped to
// 0, 11, 13, 15), text mode rendered with the 8x14 glyphs at 640x350.
// blinkVisible chooses the phase of blinking text-mode characters.
Surface renderStandardColours(const DisplayView& view, bool blinkVisible = true);

}  // namespace medref
