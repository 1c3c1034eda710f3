#include "screen/backends/terminal/terminal_palette.h"

#include <array>

namespace medref {

namespace {

// The standard colours in ANSI order: the PC counts blue as 1, ANSI red.
constexpr std::array<short, 16> AnsiNumber{0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};

// The nearest of the first eight standard colours.
constexpr std::array<std::uint8_t, 16> NearestOfEight{0, 1, 2, 3, 4, 5, 6, 7,
                                                      7, 1, 2, 3, 4, 5, 6, 7};

}  // namespace

TerminalColour terminalForeground(std::uint8_t colour, int terminalColours) {
    colour &= 15;
    if (terminalColours >= 16) {
        return {AnsiNumber[colour], false};
    }
    return {AnsiNumber[NearestOfEight[colour]], colour >= 8};
}

TerminalColour terminalBackground(std::uint8_t colour, int terminalColours) {
    colour &= 15;
    if (terminalColours >= 16) {
        return {AnsiNumber[colour], false};
    }
    return {AnsiNumber[NearestOfEight[colour]], false};
}

}  // namespace medref
