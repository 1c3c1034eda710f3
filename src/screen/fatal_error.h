#pragma once

#include <cstdint>
#include <string>

namespace medref {

// A failure of the program itself. It unwinds to runProgram, which prints the
// one-line report, restores the display and ends with a non-zero status.
// Positions reported after " at pgm-ctr:", one per operation that can fail.
enum class FatalPosition : std::uint8_t {
    AtSetMode = 1,
    AtSetTextColour = 2,
    AtPlaceCursor = 3,
    AtDrawFigure = 4,
    AtFillRegion = 5,
    AtHold = 6,
    AtPromptNumber = 7,
};

struct FatalError {
    int number = 5;                                     // 5: illegal function call, 6: overflow
    FatalPosition position = FatalPosition::AtSetMode;  // where it struck
};

// "Error 6  at pgm-ctr: 7 " — the number with a blank on each side, then the
// position with a blank on each side.
std::string fatalErrorReport(const FatalError& error);

}  // namespace medref
