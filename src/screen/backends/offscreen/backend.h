#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "screen/backend.h"

namespace medref {

// A pause in a key script: virtual time passes before the steps after it.
struct ScriptWait {
    int seconds = 0;
    friend bool operator==(const ScriptWait&, const ScriptWait&) = default;
};

// One step of a scripted keyboard: an event as a real backend delivers it,
// or a pause.
using ScriptItem = std::variant<InputEvent, ScriptWait>;

// Reads a key script: characters stand for themselves; \r Enter, \b Backspace,
// \e Escape, \t Tab, \\ a backslash, \{ a brace, \xNN any character code;
// {LEFT} {RIGHT} {UP} {DOWN} {HOME} {END} {INSERT} {DELETE} {PGUP} {PGDN}
// {F3}..{F12} {ALT-X} for keys without a character; {F2} (and {F1}) the
// notes key; {BREAK} Ctrl+Break; {QUIT} closing the window; {WAIT-N} N
// seconds of virtual time. Throws std::invalid_argument on a bad script.
std::vector<ScriptItem> parseKeyScript(std::string_view script);

// The off-screen platform: the display is the Screen's own surface, keys come
// from a script and the clock is virtual, moving only when a hold waits.
//
// Timing of the script: every keystroke before the next {BREAK} (or {QUIT})
// is typed at once, at the first wait (type-ahead). A {BREAK} is pressed when
// the program has read every key before it and waits at a prompt for more (at
// once when it comes first); the keys after it are typed right after it. The
// items after a {WAIT-N} come N seconds of virtual time after those before it
// were typed: a hold that ends sooner ends first, and a wait without a
// deadline (a prompt, the notes) moves the clock on to them.
class OffscreenBackend final : public Backend {
  public:
    explicit OffscreenBackend(std::vector<ScriptItem> script = {});

    void present(const DisplayView& view) override;
    void waitInput(std::optional<std::int64_t> deadlineNs,
                   std::vector<InputEvent>& arrived) override;
    std::int64_t nowNs() override { return nowNs_; }
    void restoreDisplay() override { ++restoreCount_; }

    // Appends to the script (a test may type more between runs of a screen).
    void type(std::string_view script);

    int restoreCount() const { return restoreCount_; }

  private:
    void deliverUpToNextSignal(std::vector<InputEvent>& arrived);
    // At a {WAIT-N}: false when the deadline comes first (the clock is then
    // at the deadline); else the clock moves on to the items after it.
    bool passWait(std::optional<std::int64_t> deadlineNs);

    std::vector<ScriptItem> script_;
    std::size_t next_ = 0;
    std::int64_t nowNs_ = 0;
    std::int64_t typedAtNs_ = 0;  // when the last items were typed
    int restoreCount_ = 0;
};

}  // namespace medref
