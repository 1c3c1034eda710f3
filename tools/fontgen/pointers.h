#pragma once

#include <cstdint>
#include <optional>

#include "glyph_canvas.h"

namespace fontgen {

// Solid triangles pointing right (0x10 ►), left (0x11 ◄), up (0x1E ▲) and
// down (0x1F ▼), sized for cells 14 or 8 pixels tall. Gives nothing for any
// other code.
std::optional<GlyphRows> drawPointer(std::uint8_t code, int heightPx);

}  // namespace fontgen
