#pragma once

#include <string>

#include "screen/surface.h"

namespace medref {

// Writes a surface of standard-palette pixels (as renderStandardColours makes
// them) as an indexed PNG with the 16 standard colours. Throws
// std::runtime_error when the file cannot be written. Kept apart from the
// rendering so that a display that never writes files needs no libpng.
void writePng(const Surface& standardColours, const std::string& path);

}  // namespace medref
