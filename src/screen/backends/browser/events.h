#pragma once

#include <cstdint>
#include <optional>

#include "screen/backend.h"

namespace medref {

// What the page queues for the program, one 32-bit number an event: the kind
// in bits 24 to 27, its value in bits 0 to 23. The page's keyboard code
// (web/keyboard.js) writes the same numbers.
enum class BrowserEventKind : std::uint8_t {
    Character = 1,  // value: a Unicode code point, typed or a control code
    Special = 2,    // value: a Key other than Key::Character
    Break = 3,      // Ctrl+Break or the page's Break button
    Quit = 4,       // the page opens another screen: this run ends as if closed
    Notes = 5,      // the notes key (F2) or the page's Notes button
};

constexpr std::int32_t encodeBrowserEvent(BrowserEventKind kind, std::uint32_t value) {
    return static_cast<std::int32_t>((static_cast<std::uint32_t>(kind) << 24) |
                                     (value & 0xFFFFFFu));
}

// The program's event for a queued number; nothing for a character that code
// page 437 cannot hold, and for numbers the page never writes.
std::optional<InputEvent> decodeBrowserEvent(std::int32_t encoded);

}  // namespace medref
