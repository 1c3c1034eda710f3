#pragma once

#include <sys/types.h>

#include <string>

namespace medref::testing {

// Sends a signal to one process that the test itself started, named by its
// own pid. A pid of 0 would reach the test's own process group and -1 every
// process the test may signal (run as root, every process on the machine),
// so any pid of 0 or less is refused: nothing is sent and the test fails,
// saying what it meant to signal. True when the signal was sent; a process
// that has already ended is no failure here (the caller judges that).
bool signalProcess(pid_t pid, int signal, const std::string& what);

// The same through a process descriptor (pidfd_open), which cannot reach a
// later process that happens to get the same pid.
bool signalProcessFd(int pidFd, int signal, const std::string& what);

}  // namespace medref::testing
