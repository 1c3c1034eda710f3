#pragma once

#include <memory>
#include <optional>

#include "screen/backends/signal_pipe.h"

namespace medref {

// The window's watch on the shared signal pipe. SIGINT, SIGTERM and SIGHUP
// ask the program to stop, as closing the window does; SIGQUIT too, and once
// the window is closed it is raised again so that the process ends as the
// signal says. A wait that watches wakeFd() wakes at once for them. A signal
// the process was started with ignored stays ignored. Every other signal
// keeps its default action: the X server takes a dead client's window away
// itself.
class WindowSignals {
  public:
    // Throws BackendFailure when the pipe cannot be made.
    WindowSignals();
    ~WindowSignals();
    WindowSignals(const WindowSignals&) = delete;
    WindowSignals& operator=(const WindowSignals&) = delete;

    int wakeFd() const { return pipe_->wakeFd(); }
    // Empties the pipe; call when wakeFd() is readable.
    void drain() const { pipe_->drain(); }
    // The first stopping signal that arrived, if any.
    std::optional<int> stopSignal() const { return pipe_->firstStop(); }
    // Puts SIGQUIT's previous handler back and, after SIGQUIT, ends the
    // process with it. Called once the window is closed.
    void restore();

  private:
    std::shared_ptr<SignalPipe> pipe_;
    bool restored_ = false;
};

}  // namespace medref
