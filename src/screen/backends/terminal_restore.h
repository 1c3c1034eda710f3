#pragma once

#include <termios.h>

#include <functional>
#include <string_view>
#include <vector>

namespace medref {

// Each step that changes the terminal pushes how to undo it; leaving runs the
// undo steps newest first, also when set-up stopped halfway, and only once.
class UndoStack {
  public:
    UndoStack() = default;
    UndoStack(const UndoStack&) = delete;
    UndoStack& operator=(const UndoStack&) = delete;
    ~UndoStack() { runAll(); }

    void push(std::function<void()> undo) { steps_.push_back(std::move(undo)); }
    void runAll() noexcept;
    bool empty() const { return steps_.empty(); }

  private:
    std::vector<std::function<void()>> steps_;
};

// The last resort for a process that is going down on a fatal signal: the
// handler may only write() and tcsetattr(), so the terminal's saved modes and
// the bytes that leave full-screen mode are kept ready in static storage.
// Fatal signals (SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGQUIT) restore
// the terminal and then take their default action, core dump included.
class EmergencyRestore {
  public:
    // Saves what the handler will need and installs the handlers; the undo
    // stack gets the step that puts the previous handlers back. The leave
    // sequence goes to outFd, the saved modes to ttyFd.
    static void arm(int outFd, int ttyFd, const termios& saved, std::string_view leaveSequence,
                    UndoStack& undo);
    // Puts the terminal back at once; async-signal-safe.
    static void restoreNow() noexcept;
};

}  // namespace medref
