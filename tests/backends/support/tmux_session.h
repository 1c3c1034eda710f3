#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "child_process.h"

namespace medref::testing {

// A tmux server of the test's own, on a socket in the test's directory, with
// one pane of the given size running a command under sh -c (not an
// interactive shell, which would repair the terminal's modes and hide a
// program that fails to).
class TmuxSession {
  public:
    // Throws std::runtime_error when tmux cannot be started.
    TmuxSession(const TempDir& dir, int columns, int rows, const std::string& command);
    ~TmuxSession();
    TmuxSession(const TmuxSession&) = delete;
    TmuxSession& operator=(const TmuxSession&) = delete;

    // The pane's lines as text, trailing blanks removed.
    std::vector<std::string> capture();
    // tmux send-keys: each argument a key name or a string.
    void sendKeys(const std::vector<std::string>& keys);
    // A tmux format evaluated for the pane, e.g. "#{alternate_on}".
    std::string format(const std::string& format);
    void resize(int columns, int rows);
    // The process that runs in the pane (the shell).
    pid_t panePid();
    // The pane's terminal device, e.g. /dev/pts/3.
    std::string paneTty();
    // Copies everything the pane's program writes from now on to a file.
    void pipeOutput(const std::string& path);
    // Ends the server, as a closed terminal window would: the pane's
    // terminal hangs up.
    void killServer();

  private:
    std::string tmux(const std::vector<std::string>& arguments);

    const TempDir& dir_;
    std::string socket_;
};

// The processes whose parent is the given one.
std::vector<pid_t> childrenOf(pid_t parent);

std::string rightTrimmed(std::string line);

// A pane's lines as one text, each line ended by a line break.
std::string paneText(const std::vector<std::string>& lines);

}  // namespace medref::testing
