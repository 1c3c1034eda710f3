#include "screen/backends/browser/events.h"

#include "screen/glyphs.h"

namespace medref {

std::optional<InputEvent> decodeBrowserEvent(std::int32_t encoded) {
    const auto bits = static_cast<std::uint32_t>(encoded);
    const std::uint32_t value = bits & 0xFFFFFFu;
    switch (static_cast<BrowserEventKind>(bits >> 24)) {
        case BrowserEventKind::Character: {
            if (value > 0x10FFFF) {
                return std::nullopt;
            }
            const int code = codePage437Of(static_cast<char32_t>(value));
            // Code 0 is what the keys without a character give; a typed
            // character never does.
            if (code <= 0) {
                return std::nullopt;
            }
            return InputEvent::key(Keystroke::character(static_cast<std::uint8_t>(code)));
        }
        case BrowserEventKind::Special:
            if (value == 0 || value > static_cast<std::uint32_t>(Key::AltLetter)) {
                return std::nullopt;
            }
            return InputEvent::key(Keystroke::special(static_cast<Key>(value)));
        case BrowserEventKind::Break:
            return InputEvent::breakKey();
        case BrowserEventKind::Quit:
            return InputEvent::quit();
        case BrowserEventKind::Notes:
            return InputEvent::notesKey();
    }
    return std::nullopt;
}

}  // namespace medref
