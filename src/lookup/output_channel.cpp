/*
 * Writes text to a descriptor, either directly or through a pager started as a child process. Both
 * ways end in writeAll, which tells a reader that went away from a real failure. The pager path
 * runs in a fixed order: fork, feed the pipe, close it, wait for the child, restore the signal
 * handling.
 */
#include "lookup/output_channel.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace medref::lookup {

WriteResult writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            if (errno == EPIPE) {
                return {WriteResult::Kind::ReaderGone, EPIPE};
            }
            return {WriteResult::Kind::Failed, errno};
        }
        // A short write drops only the bytes taken, and the loop sends the rest.
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return {};
}

std::string chosenPager() {
    // The first variable that is set decides, even when it is empty: an empty MEDREF_PAGER turns
    // paging off although PAGER names a program.
    for (const char* name : {"MEDREF_PAGER", "PAGER"}) {
        if (const char* value = std::getenv(name); value != nullptr) {
            const std::string pager = value;
            return pager == "cat" ? std::string() : pager;
        }
    }
    return "less";
}

PagerResult writeThroughPager(const std::string& pagerCommand, std::string_view text) {
    int fds[2];
    // Close-on-exec keeps the pipe's write end out of the pager; holding it, the pager would never
    // see the end of its input. The copy that dup2 puts on standard input does not inherit the
    // flag.
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        return {{}, std::string("cannot start it: ") + std::strerror(errno)};
    }
    const pid_t child = ::fork();
    if (child < 0) {
        // Saved first, since close may change errno.
        const int error = errno;
        ::close(fds[0]);
        ::close(fds[1]);
        return {{}, std::string("cannot start it: ") + std::strerror(error)};
    }
    if (child == 0) {
        // Ignored signals stay ignored across exec: a pipeline in the pager
        // command ('cat | head -n1') must end quietly on a closed pipe.
        ::signal(SIGPIPE, SIG_DFL);
        ::dup2(fds[0], STDIN_FILENO);
        ::setenv("LESS", "FRX", 0);
        ::setenv("LV", "-c", 0);
        ::execl("/bin/sh", "sh", "-c", pagerCommand.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[0]);
    // The pager owns the keyboard now: an interrupt is for it to handle, and
    // medref waits for it to end before the shell prompt comes back.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction oldInt {};
    struct sigaction oldQuit {};
    ::sigaction(SIGINT, &ignore, &oldInt);
    ::sigaction(SIGQUIT, &ignore, &oldQuit);
    // This blocks while the pipe is full, until the pager reads on or quits. The write end must be
    // closed before the wait below, or a pager reading to the end of its input would never finish.
    const WriteResult written = writeAll(fds[1], text);
    ::close(fds[1]);
    int status = 0;
    pid_t waited = 0;
    while ((waited = ::waitpid(child, &status, 0)) < 0 && errno == EINTR) {
    }
    ::sigaction(SIGINT, &oldInt, nullptr);
    ::sigaction(SIGQUIT, &oldQuit, nullptr);
    // A user who quits the pager early closes the pipe; that counts as written.
    PagerResult result{written.kind == WriteResult::Kind::ReaderGone ? WriteResult{} : written, {}};
    // The shell's 127 for a command it cannot find is reported here too, while death by a signal
    // fails WIFEXITED and leaves failure empty.
    if (waited == child && WIFEXITED(status) && WEXITSTATUS(status) != 0) {
        result.failure = "exit status " + std::to_string(WEXITSTATUS(status));
    }
    return result;
}

}  // namespace medref::lookup
