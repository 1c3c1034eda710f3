#include "screen/backends/terminal/terminal_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string>

#include "screen/backend.h"

namespace medref {

namespace {

constexpr std::array<int, 4> WatchedSignals{SIGINT, SIGTERM, SIGHUP, SIGWINCH};

std::atomic<bool> stopFlag{false};
std::atomic<bool> resizeFlag{false};
std::atomic<int> wakeWriteFd{-1};

void onSignal(int signal) {
    const int savedErrno = errno;
    if (signal == SIGWINCH) {
        resizeFlag = true;
    } else {
        stopFlag = true;
    }
    const int fd = wakeWriteFd.load();
    if (fd >= 0) {
        const char byte = 1;
        // The pipe is non-blocking: when it is full, a wake-up is pending anyway.
        [[maybe_unused]] const ssize_t n = write(fd, &byte, 1);
    }
    errno = savedErrno;
}

// Non-blocking, so that the handler's write never waits on a full pipe.
void makePipe(std::array<int, 2>& fds) {
    if (pipe2(fds.data(), O_NONBLOCK | O_CLOEXEC) != 0) {
        throw BackendFailure(std::string("cannot make the signal pipe: ") + std::strerror(errno));
    }
}

constexpr std::array<int, 3> StopSignals{SIGINT, SIGTERM, SIGHUP};

}  // namespace

TerminalSignals::TerminalSignals(UndoStack& undo) {
    std::array<int, 2> fds{-1, -1};
    makePipe(fds);
    wakeFd_ = fds[0];
    stopFlag = false;
    resizeFlag = false;
    wakeWriteFd = fds[1];
    undo.push([fds] {
        wakeWriteFd = -1;
        close(fds[0]);
        close(fds[1]);
    });

    auto previous = std::make_shared<std::array<struct sigaction, WatchedSignals.size()>>();
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // Restarting keeps curses' own reads and writes whole; the waits that must
    // wake watch the pipe instead of relying on EINTR.
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < WatchedSignals.size(); ++i) {
        sigaction(WatchedSignals[i], &action, &(*previous)[i]);
    }
    undo.push([previous] {
        // Once the program has been told to stop, it is on its way out: a
        // second stop signal (a closing terminal sends SIGHUP to the shell's
        // whole process group, and again when the shell ends) must not turn
        // that designed end into a death by signal.
        const bool stopping = stopFlag.load();
        for (std::size_t i = 0; i < WatchedSignals.size(); ++i) {
            const int s = WatchedSignals[i];
            const bool isStop =
                std::find(StopSignals.begin(), StopSignals.end(), s) != StopSignals.end();
            if (stopping && isStop) {
                signal(s, SIG_IGN);
            } else {
                sigaction(s, &(*previous)[i], nullptr);
            }
        }
    });
}

void TerminalSignals::drain() const {
    std::array<char, 64> buffer{};
    while (read(wakeFd_, buffer.data(), buffer.size()) > 0) {
    }
}

bool TerminalSignals::stopRequested() const {
    return stopFlag.load();
}

void TerminalSignals::requestStop() {
    stopFlag = true;
}

bool TerminalSignals::takeResize() {
    return resizeFlag.exchange(false);
}

}  // namespace medref
