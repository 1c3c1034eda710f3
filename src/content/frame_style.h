#pragma once

#include <optional>
#include <string_view>

namespace medref {

// The columns inside a frame that its outline never crosses, where the lines
// of its screens go.
struct TextColumns {
    int first = 1;
    int last = 78;  // no text of the program goes past column 78
};

// A named frame: an optional text colour, a blank move to the outline's start
// point, the outline in its own colour, and one fill seeded one pixel left of
// and above where the outline ends, bounded by the outline's colour.
struct FrameStyle {
    std::string_view name{};
    std::optional<int> textColour{};  // none: the colour that selecting mode 9 gives
    std::string_view moveFigure{};
    std::string_view outlineFigure{};
    std::optional<int> fillColour{};  // none: a figure-only style, drawn as an overlay
    int borderColour = 15;
    TextColumns inside{};
    // The last text row wholly above the frame's bottom edge (cells are 14
    // pixels high); none for a figure-only style, so that a framed style
    // that forgets it fits no line at all.
    int lastRow = 0;
};

}  // namespace medref
