#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace medref {

// Largest number a figure string may spell. A longer digit string is an
// out-of-range screen call (fatal error 5) rather than a silently wrapped
// value, so a figure never reaches a point its author did not write.
inline constexpr int MaxFigureNumber = 32767;

// One step letter and the unit offset of its end point from the pen.
struct StepDirection {
    char letter;
    int dx;
    int dy;
};

inline constexpr std::array<StepDirection, 8> StepDirections{{
    {.letter = 'U', .dx = 0, .dy = -1},
    {.letter = 'D', .dx = 0, .dy = 1},
    {.letter = 'L', .dx = -1, .dy = 0},
    {.letter = 'R', .dx = 1, .dy = 0},
    {.letter = 'E', .dx = 1, .dy = -1},
    {.letter = 'F', .dx = 1, .dy = 1},
    {.letter = 'G', .dx = -1, .dy = 1},
    {.letter = 'H', .dx = -1, .dy = -1},
}};

enum class FigureOp : std::uint8_t {
    SetColour,  // C n
    Step,       // U D L R E F G H n
    MoveTo,     // M x,y
    MoveBy,     // M +x,y or M -x,y
};

// One command as written. Which fields count depends on op.
struct FigureCommand {
    FigureOp op = FigureOp::Step;
    bool blank = false;                   // B prefix: move without drawing
    const StepDirection* step = nullptr;  // Step only
    int value = 0;                        // SetColour: colour; Step: count
    int x = 0;                            // MoveTo / MoveBy
    int y = 0;                            // MoveTo / MoveBy
};

// Reads a figure string one command at a time, so that everything before a
// malformed command has been carried out when the reader throws.
class FigureReader {
  public:
    explicit FigureReader(std::string_view text) : text_(text) {}

    // The next command, or nothing at the end of the text. Throws FatalError 5
    // at a letter outside the command set, C without digits, M without its
    // comma or either number, a sign without digits, or a number over
    // MaxFigureNumber.
    std::optional<FigureCommand> next();

  private:
    void skipBlanks();
    bool atEnd() const { return pos_ >= text_.size(); }
    char peek() const { return text_[pos_]; }
    bool atDigit() const;
    bool atSign() const;
    int readDigits();
    int readSigned();
    FigureCommand readMove(bool blank);

    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace medref
