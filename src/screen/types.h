#pragma once

#include <cstdint>
#include <string>

namespace medref {

// The three display modes, numbered as the program selects them.
enum class ScreenMode : std::uint8_t {
    Text = 0,        // 80x25 character cells, 16 colours with blink, 8 backgrounds
    Graphics4 = 1,   // 320x200 pixels, 4 colours, 40x25 cells of 8x8
    Graphics16 = 9,  // 640x350 pixels, 16 colours, 80x25 cells of 8x14
};

// A cell of the text grid, both counted from 1.
struct TextCell {
    int row = 1;
    int column = 1;
    friend bool operator==(const TextCell&, const TextCell&) = default;
};

// Typed texts are 8-bit code page 437 codes; std::string holds them byte for byte.
using Text = std::string;

// Identity of a key press. Keys that produce a character carry it in the
// keystroke's code; the others deliver code 0 and their identity, which tells
// the Left arrow apart from the rest.
enum class Key : std::uint8_t {
    Character,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Insert,
    Delete,
    PageUp,
    PageDown,
    Function,
    AltLetter,
};

// The character codes of the control keys that the line editor acts on (and
// Tab, which it keeps as typed). Every keyboard delivers them as these codes.
namespace KeyCode {
inline constexpr std::uint8_t Backspace = 8;
inline constexpr std::uint8_t Tab = 9;
inline constexpr std::uint8_t Enter = 13;
inline constexpr std::uint8_t Escape = 27;
}  // namespace KeyCode

struct Keystroke {
    Key key = Key::Character;
    std::uint8_t code = 0;  // 0 for every key other than Key::Character
    friend bool operator==(const Keystroke&, const Keystroke&) = default;

    static Keystroke character(std::uint8_t c) { return {Key::Character, c}; }
    static Keystroke special(Key k) { return {k, 0}; }
};

}  // namespace medref
