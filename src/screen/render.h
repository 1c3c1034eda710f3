#pragma once

#include <string>

#include "screen/backend.h"
#include "screen/surface.h"

namespace medref {

// The picture a view shows, as pixels numbered in the standard 16-colour
// palette: graphics modes at their own size (mode 1's four colours mapped to
// 0, 11, 13, 15), text mode rendered with the 8x14 glyphs at 640x350.
// blinkVisible chooses the phase of blinking text-mode characters.
Surface renderStandardColours(const DisplayView& view, bool blinkVisible = true);

// Writes a surface of standard-palette pixels as an indexed PNG with the 16
// standard colours. Throws std::runtime_error when the file cannot be written.
void writePng(const Surface& standardColours, const std::string& path);

}  // namespace medref
