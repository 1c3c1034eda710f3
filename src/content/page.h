#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "content/frame_style.h"
#include "content/line_origin.h"

namespace medref {

// One placed line of text, printed exactly as stored.
struct TextLine {
    int row;
    int column;
    std::string_view text;
    LineOrigin origin;
};

// Lines are printed in table order, which is top to bottom on every page.
constexpr bool inRowOrder(std::span<const TextLine> lines) {
    int previousRow = 0;
    for (const TextLine& line : lines) {
        if (line.row < previousRow) {
            return false;
        }
        previousRow = line.row;
    }
    return true;
}

// Every line has text, starts and ends inside the frame's columns and lies
// on a row above its bottom edge; the row given, if any, is the one line
// that runs exactly one column over the inner edge. A line left out of a
// table whose size was kept is an empty line at row 0, and fits no frame.
constexpr bool fitsFrame(std::span<const TextLine> lines, const FrameStyle& frame,
                         int overhangingRow = 0) {
    for (const TextLine& line : lines) {
        if (line.text.empty() || line.row < 1 || line.row > frame.lastRow) {
            return false;
        }
        const int end = line.column + static_cast<int>(line.text.size()) - 1;
        const int allowed = frame.inside.last + (line.row == overhangingRow ? 1 : 0);
        if (line.column < frame.inside.first || end > allowed ||
            (line.row == overhangingRow && end != allowed)) {
            return false;
        }
    }
    return true;
}

// How a page ends: a hold, or the continue prompt of a page sequence. Where
// the program goes next is the menu's or the section's to say.
struct PageEnding {
    enum class Kind : std::uint8_t { Hold, ContinuePrompt };
    Kind kind = Kind::Hold;
    int holdSeconds = 0;

    static constexpr PageEnding holdFor(int seconds) { return {Kind::Hold, seconds}; }
    static constexpr PageEnding continuePrompt() { return {Kind::ContinuePrompt, 0}; }
};

// One content screen.
struct Page {
    const FrameStyle* frame;
    const FrameStyle* overlay;  // figures drawn after the fill, or nullptr
    std::span<const TextLine> lines;
    PageEnding ending;
};

// Pages read in order, each but the last under the continue prompt.
struct PageSequence {
    std::string_view name;
    std::span<const Page> pages;
};

}  // namespace medref
