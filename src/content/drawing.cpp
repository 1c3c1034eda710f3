/*
 * Paints a screen in layers, frame first, then overlay, then text, so that later layers lie on
 * top; showPage runs the whole chain for a stored page and adds the hold.
 */
#include "content/drawing.h"

namespace medref {

void drawFrameWithoutClear(Screen& screen, const FrameStyle& style) {
    screen.setMode(ScreenMode::Graphics16);
    if (style.textColour) {
        screen.setTextColour(*style.textColour);
    }
    screen.drawFigure(style.moveFigure);
    screen.drawFigure(style.outlineFigure);
    if (style.fillColour) {
        // The seed is relative to the pen, so this must directly follow the outline. CprPageFrame
        // ends at (10, 30), which puts the seed at (9, 29), outside the box: the surroundings get
        // coloured, not the text area.
        screen.fillRegion(-1, -1, *style.fillColour, style.borderColour);
    }
}

void drawFrame(Screen& screen, const FrameStyle& style) {
    screen.clear();
    drawFrameWithoutClear(screen, style);
}

void drawScreen(Screen& screen, const FrameStyle& frame, const FrameStyle* overlay,
                std::span<const TextLine> lines) {
    drawFrame(screen, frame);
    if (overlay != nullptr) {
        screen.drawFigure(overlay->moveFigure);
        screen.drawFigure(overlay->outlineFigure);
    }
    for (const TextLine& line : lines) {
        screen.printLine(line.row, line.column, line.text);
    }
}

void showPage(Screen& screen, const Page& page) {
    drawScreen(screen, *page.frame, page.overlay, page.lines);
    if (page.ending.kind == PageEnding::Kind::Hold) {
        screen.hold(page.ending.holdSeconds);
    }
}

}  // namespace medref
