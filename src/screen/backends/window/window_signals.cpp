#include "screen/backends/window/window_signals.h"

#include <signal.h>

namespace medref {

WindowSignals::WindowSignals() : pipe_(watchStopSignals()) {
    pipe_->watch(SIGQUIT, SignalPipe::Meaning::Stop);
}

WindowSignals::~WindowSignals() {
    if (!restored_) {
        pipe_->unwatch(SIGQUIT);
    }
}

void WindowSignals::restore() {
    if (restored_) {
        return;
    }
    restored_ = true;
    pipe_->unwatch(SIGQUIT);
    if (pipe_->firstStop() == SIGQUIT) {
        // Its default action, whatever the handler before ours was.
        signal(SIGQUIT, SIG_DFL);
        raise(SIGQUIT);
    }
}

}  // namespace medref
