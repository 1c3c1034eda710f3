#pragma once

#include <optional>

namespace medref {

// The signals that end a run in the window. SIGINT, SIGTERM and SIGHUP ask
// the program to stop, as closing the window does; SIGQUIT too, and once the
// window is closed it is raised again so that the process ends as the signal
// says. The handlers only note the signal and write a byte to a pipe, so a
// wait that watches wakeFd() wakes at once. Every other signal keeps its
// default action: the X server takes a dead client's window away itself.
// One set of handlers for the process.
class WindowSignals {
  public:
    // Throws BackendFailure when the pipe cannot be made.
    WindowSignals();
    ~WindowSignals();
    WindowSignals(const WindowSignals&) = delete;
    WindowSignals& operator=(const WindowSignals&) = delete;

    int wakeFd() const { return wakeFd_; }
    // Empties the pipe; call when wakeFd() is readable.
    void drain() const;
    // The first stopping signal that arrived, if any.
    std::optional<int> stopSignal() const;
    // Puts the previous handlers back and, after SIGQUIT, ends the process
    // with it. Called once the window is closed.
    void restore();

  private:
    int wakeFd_ = -1;
    int writeFd_ = -1;
    bool restored_ = false;
};

}  // namespace medref
