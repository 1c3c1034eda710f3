#include "screen/backends/browser/events.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace medref {
namespace {

struct EventCase {
    std::int32_t encoded;  // as the page's keyboard code writes it (web/keyboard.js)
    std::optional<InputEvent> expected;
};

std::optional<InputEvent> keyOf(Keystroke k) {
    return InputEvent::key(k);
}

TEST(BrowserEvents, DecodesWhatThePageQueues) {
    const std::vector<EventCase> cases{
        {0x01000037, keyOf(Keystroke::character('7'))},
        {0x0100000D, keyOf(Keystroke::character(13))},   // Enter
        {0x01000003, keyOf(Keystroke::character(3))},    // Ctrl+C
        {0x010000E9, keyOf(Keystroke::character(130))},  // e acute in code page 437
        {0x010000FC, keyOf(Keystroke::character(129))},  // u umlaut
        {0x01002591, keyOf(Keystroke::character(176))},  // light shade
        {0x0101F600, std::nullopt},                      // no code page 437 code
        {0x01000000, std::nullopt},                      // code 0 is never typed
        {0x01110000, std::nullopt},                      // past Unicode
        {0x02000001, keyOf(Keystroke::special(Key::Left))},
        {0x0200000A, keyOf(Keystroke::special(Key::PageDown))},
        {0x0200000B, keyOf(Keystroke::special(Key::Function))},
        {0x0200000C, keyOf(Keystroke::special(Key::AltLetter))},
        {0x02000000, std::nullopt},  // Key::Character is no special key
        {0x0200000D, std::nullopt},
        {0x03000000, InputEvent::breakKey()},
        {0x04000000, InputEvent::quit()},  // the page opens another screen
        {0x00000041, std::nullopt},
        {0x05000000, InputEvent::notesKey()},
        {0x06000041, std::nullopt},
    };
    for (const EventCase& c : cases) {
        const std::optional<InputEvent> got = decodeBrowserEvent(c.encoded);
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << std::hex << "encoded=" << c.encoded;
        if (got) {
            EXPECT_EQ(got->kind, c.expected->kind) << std::hex << "encoded=" << c.encoded;
            EXPECT_EQ(got->keystroke, c.expected->keystroke) << std::hex << "encoded=" << c.encoded;
        }
    }
    EXPECT_EQ(encodeBrowserEvent(BrowserEventKind::Special, 1), 0x02000001);
    EXPECT_EQ(encodeBrowserEvent(BrowserEventKind::Character, 0x1F600), 0x0101F600);
}

}  // namespace
}  // namespace medref
