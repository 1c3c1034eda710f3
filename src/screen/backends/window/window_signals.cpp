#include "screen/backends/window/window_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>

#include "screen/backend.h"

namespace medref {

namespace {

constexpr std::array<int, 4> StopSignals{SIGINT, SIGTERM, SIGHUP, SIGQUIT};

std::atomic<int> firstSignal{0};
std::atomic<int> wakeWriteFd{-1};
std::array<struct sigaction, StopSignals.size()> previous{};

void onSignal(int signal) {
    const int savedErrno = errno;
    int none = 0;
    firstSignal.compare_exchange_strong(none, signal);
    const int fd = wakeWriteFd.load();
    if (fd >= 0) {
        const char byte = 1;
        // The pipe is non-blocking: when it is full, a wake-up is pending anyway.
        [[maybe_unused]] const ssize_t n = write(fd, &byte, 1);
    }
    errno = savedErrno;
}

void configure(int fd, int flagsCommand, int setCommand, int flag) {
    const int flags = fcntl(fd, flagsCommand);
    if (flags < 0 || fcntl(fd, setCommand, flags | flag) < 0) {
        throw BackendFailure(std::string("cannot set up the signal pipe: ") + std::strerror(errno));
    }
}

}  // namespace

WindowSignals::WindowSignals() {
    std::array<int, 2> fds{-1, -1};
    if (pipe(fds.data()) != 0) {
        throw BackendFailure(std::string("cannot make the signal pipe: ") + std::strerror(errno));
    }
    wakeFd_ = fds[0];
    writeFd_ = fds[1];
    try {
        for (int fd : fds) {
            // A blocking pipe would let a burst of signals block the handler.
            configure(fd, F_GETFL, F_SETFL, O_NONBLOCK);
            configure(fd, F_GETFD, F_SETFD, FD_CLOEXEC);
        }
    } catch (const BackendFailure&) {
        close(wakeFd_);
        close(writeFd_);
        throw;
    }
    firstSignal = 0;
    wakeWriteFd = writeFd_;
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // Restarting keeps Xlib's reads and writes whole; the wait that must wake
    // watches the pipe instead of relying on EINTR.
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < StopSignals.size(); ++i) {
        sigaction(StopSignals[i], nullptr, &previous[i]);
        // A signal ignored from the start (nohup) stays ignored.
        if (previous[i].sa_handler != SIG_IGN) {
            sigaction(StopSignals[i], &action, nullptr);
        }
    }
}

WindowSignals::~WindowSignals() {
    if (!restored_) {
        for (std::size_t i = 0; i < StopSignals.size(); ++i) {
            sigaction(StopSignals[i], &previous[i], nullptr);
        }
        wakeWriteFd = -1;
    }
    close(wakeFd_);
    close(writeFd_);
}

void WindowSignals::drain() const {
    std::array<char, 64> buffer{};
    while (read(wakeFd_, buffer.data(), buffer.size()) > 0) {
    }
}

std::optional<int> WindowSignals::stopSignal() const {
    const int signal = firstSignal.load();
    return signal != 0 ? std::optional<int>(signal) : std::nullopt;
}

void WindowSignals::restore() {
    if (restored_) {
        return;
    }
    restored_ = true;
    for (std::size_t i = 0; i < StopSignals.size(); ++i) {
        sigaction(StopSignals[i], &previous[i], nullptr);
    }
    wakeWriteFd = -1;
    if (firstSignal.load() == SIGQUIT) {
        // Its default action, whatever the handler before ours was.
        signal(SIGQUIT, SIG_DFL);
        raise(SIGQUIT);
    }
}

}  // namespace medref
