#include "support/signal_process.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstring>

namespace medref::testing {

bool signalProcess(pid_t pid, int signal, const std::string& what) {
    if (pid <= 0) {
        ADD_FAILURE() << "refused to send signal " << signal << " (" << strsignal(signal)
                      << ") to pid " << pid << ", meant for " << what
                      << ": a pid of 0 or less names no single process";
        return false;
    }
    return kill(pid, signal) == 0;
}

bool signalProcessFd(int pidFd, int signal, const std::string& what) {
    if (pidFd < 0) {
        ADD_FAILURE() << "refused to send signal " << signal << " (" << strsignal(signal)
                      << ") meant for " << what << ": no process descriptor";
        return false;
    }
    return syscall(SYS_pidfd_send_signal, pidFd, signal, nullptr, 0) == 0;
}

}  // namespace medref::testing
