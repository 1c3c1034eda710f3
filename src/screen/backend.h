#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "screen/cell_grid.h"
#include "screen/surface.h"
#include "screen/types.h"

namespace medref {

// What the display shows right now. The references stay valid for the life of
// the Screen that hands them out; their contents change only between calls to
// Backend::present, so a backend may repaint from them at any time while it
// waits (after an expose, a resize, a blink phase).
struct DisplayView {
    ScreenMode mode;
    const Surface& surface;  // graphics modes: the pixels, in the mode's colours
    const CellGrid& cells;   // text mode: the display; graphics modes: printed text
    // Where the line editor's input mark stands, while a prompt reads a line.
    // In the graphics modes the mark is already drawn into the surface.
    std::optional<TextCell> inputMark;
    // Which screen this is and whether it has notes, in one line for the
    // window's title or the terminal's status line ("CPR and diabetic
    // information - 5 notes, 1 dangerous: F2"); empty when nothing says.
    std::string_view caption{};
};

// Something that happened at the keyboard or to the display.
struct InputEvent {
    enum class Kind : std::uint8_t {
        Keystroke,  // goes into the type-ahead queue
        Break,      // Ctrl+Break: sets the user break latch, never queued
        Quit,       // the window was closed or the process was told to stop
        Notes,      // the notes key (F2): stops the clock, never queued
    };
    Kind kind = Kind::Keystroke;
    Keystroke keystroke{};

    static InputEvent key(Keystroke k) { return {Kind::Keystroke, k}; }
    static InputEvent breakKey() { return {Kind::Break, {}}; }
    static InputEvent quit() { return {Kind::Quit, {}}; }
    static InputEvent notesKey() { return {Kind::Notes, {}}; }
    friend bool operator==(const InputEvent&, const InputEvent&) = default;
};

// Why a backend could not go on (the display went away, the terminal was
// lost). The program reports the message and ends with a non-zero status.
class BackendFailure : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Raised by a scripted backend when a prompt waits for a key and the script
// has none left: the run ends cleanly instead of waiting for ever.
struct ScriptExhausted {};

// The platform under the Screen: a display, a keyboard and a monotonic clock.
// Every call comes from the one program thread.
//
// What may come out of a backend: BackendFailure from any call when the
// display or terminal cannot go on (the constructor too, when it cannot be
// taken over at all); ScriptExhausted from waitInput of a scripted backend;
// std::bad_alloc. Nothing else: platform errors are turned into a
// BackendFailure with a message a user can act on.
class Backend {
  public:
    virtual ~Backend() = default;

    // Show the view. Called whenever the program is about to wait (a hold or a
    // prompt); drawing in between is not shown key by key.
    virtual void present(const DisplayView& view) = 0;

    // Wait until input arrives or the monotonic clock reaches deadlineNs
    // (std::nullopt: no deadline). Puts what arrived into `arrived`, oldest
    // first, or nothing at the deadline. The caller hands it in empty and
    // keeps it from wait to wait, so that a wait costs no allocation once its
    // storage has grown. Never spins: a real backend blocks in the platform's
    // event wait. A scripted backend advances its virtual clock to the
    // deadline at once, and throws ScriptExhausted when asked to wait without
    // a deadline and it has nothing more to deliver.
    virtual void waitInput(std::optional<std::int64_t> deadlineNs,
                           std::vector<InputEvent>& arrived) = 0;

    // Nanoseconds on a monotonic clock; only differences matter.
    virtual std::int64_t nowNs() = 0;

    // Give the display back as it was when the backend took it. The program
    // calls it once at the end of every run; a backend's destructor may call
    // it again, so a second call must do nothing.
    virtual void restoreDisplay() = 0;
};

}  // namespace medref
