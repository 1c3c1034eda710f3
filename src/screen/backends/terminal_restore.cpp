#include "screen/backends/terminal_restore.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <iostream>
#include <memory>

namespace medref {

void UndoStack::runAll() noexcept {
    while (!steps_.empty()) {
        std::function<void()> step = std::move(steps_.back());
        steps_.pop_back();
        try {
            step();
        } catch (const std::exception& e) {
            // One failed step must not keep the others from running.
            std::cerr << "medref: restoring the terminal: " << e.what() << '\n';
        }
    }
}

namespace {

constexpr std::array<int, 6> FatalSignals{SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGQUIT};

// Everything the fatal signal handler reads, written before it is installed.
struct EmergencyState {
    int outFd = -1;
    int ttyFd = -1;
    termios saved{};
    std::array<char, 256> leave{};
    std::size_t leaveLength = 0;
};
EmergencyState emergency;
std::atomic<bool> armed{false};

void onFatalSignal(int signal) {
    EmergencyRestore::restoreNow();
    // The handler was installed with SA_RESETHAND, so this raise takes the
    // default action: the process ends as the signal would have ended it.
    raise(signal);
}

}  // namespace

void EmergencyRestore::restoreNow() noexcept {
    if (!armed.exchange(false)) {
        return;
    }
    std::size_t done = 0;
    while (done < emergency.leaveLength) {
        const ssize_t n =
            write(emergency.outFd, emergency.leave.data() + done, emergency.leaveLength - done);
        if (n <= 0) {
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    tcsetattr(emergency.ttyFd, TCSADRAIN, &emergency.saved);
}

void EmergencyRestore::arm(int outFd, int ttyFd, const termios& saved,
                           std::string_view leaveSequence, UndoStack& undo) {
    emergency.outFd = outFd;
    emergency.ttyFd = ttyFd;
    emergency.saved = saved;
    emergency.leaveLength = std::min(leaveSequence.size(), emergency.leave.size());
    std::memcpy(emergency.leave.data(), leaveSequence.data(), emergency.leaveLength);
    armed = true;

    auto previous = std::make_shared<std::array<struct sigaction, FatalSignals.size()>>();
    struct sigaction action {};
    action.sa_handler = onFatalSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND | SA_NODEFER;
    for (std::size_t i = 0; i < FatalSignals.size(); ++i) {
        sigaction(FatalSignals[i], &action, &(*previous)[i]);
    }
    undo.push([previous] {
        armed = false;
        for (std::size_t i = 0; i < FatalSignals.size(); ++i) {
            sigaction(FatalSignals[i], &(*previous)[i], nullptr);
        }
    });
}

}  // namespace medref
