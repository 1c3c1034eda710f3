#pragma once

#include "screen/backends/terminal/terminal_restore.h"

namespace medref {

// SIGINT, SIGTERM and SIGHUP ask the program to stop, a designed end with
// status 0; SIGWINCH says the terminal changed size. Their handlers only set a flag and write a
// byte to a pipe, so a wait that watches wakeFd() wakes at once. One set of handlers for the
// process: a second instance while one is live is a logic error.
class TerminalSignals {
  public:
    // Installs the handlers; the undo stack gets the steps that remove them
    // and close the pipe. After a stop, the stop signals are left ignored
    // rather than given back, so that a late one cannot end the process by
    // signal while it is ending on its own. Throws BackendFailure when the pipe cannot be made.
    explicit TerminalSignals(UndoStack& undo);

    int wakeFd() const { return wakeFd_; }
    // Empties the pipe; call when wakeFd() is readable.
    void drain() const;

    bool stopRequested() const;
    // The same as a stop signal, for a terminal that has hung up.
    void requestStop();
    // True once per change of size.
    bool takeResize();

  private:
    int wakeFd_ = -1;
};

}  // namespace medref
