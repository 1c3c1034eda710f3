#include "screen/backends/terminal_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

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

void makePipe(std::array<int, 2>& fds) {
    if (pipe(fds.data()) != 0) {
        throw BackendFailure(std::string("cannot make the signal pipe: ") + std::strerror(errno));
    }
    for (int fd : fds) {
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
        fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
}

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
        for (std::size_t i = 0; i < WatchedSignals.size(); ++i) {
            sigaction(WatchedSignals[i], &(*previous)[i], nullptr);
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

bool TerminalSignals::takeResize() {
    return resizeFlag.exchange(false);
}

}  // namespace medref
