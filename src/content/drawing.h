#pragma once

#include <span>

#include "content/page.h"
#include "screen/screen.h"

namespace medref {

// The frame, as every framed screen starts: clear, mode 9, the style's text
// colour, its two figures, its fill.
void drawFrame(Screen& screen, const FrameStyle& style);

// The frame without the clear: the title notice, the first screen of a run,
// starts from the empty surface that entering mode 9 gives.
void drawFrameWithoutClear(Screen& screen, const FrameStyle& style);

// drawFrame, then the overlay's figures if any, then every line in order.
void drawScreen(Screen& screen, const FrameStyle& frame, const FrameStyle* overlay,
                std::span<const TextLine> lines);

// Draws the page; for a hold ending, holds it. For a continue-prompt ending
// it returns right after drawing.
void showPage(Screen& screen, const Page& page);

}  // namespace medref
