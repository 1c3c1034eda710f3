#include "tmux_session.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace medref::testing {

namespace {

constexpr auto CommandTimeout = std::chrono::seconds(10);

}  // namespace

TmuxSession::TmuxSession(const TempDir& dir, int columns, int rows, const std::string& command)
    : dir_(dir), socket_(dir.file("tmux.sock")) {
    {
        std::ofstream conf(dir.file("tmux.conf"));
        // No status line, so the pane is the whole window; the pane stays
        // when its command ends, so the end state can still be read.
        conf << "set -g status off\n"
                "set -g remain-on-exit on\n"
                "set -g default-terminal tmux-256color\n"
                "set -g history-limit 0\n";
    }
    tmux({"-f", dir.file("tmux.conf"), "new-session", "-d", "-x", std::to_string(columns), "-y",
          std::to_string(rows), "sh -c '" + command + "'"});
}

TmuxSession::~TmuxSession() {
    try {
        tmux({"kill-server"});
    } catch (const std::exception&) {
        // The server is gone already.
    }
}

std::string TmuxSession::tmux(const std::vector<std::string>& arguments) {
    ChildProcess::Options options;
    options.argv = {"/usr/bin/tmux", "-u", "-S", socket_};
    options.argv.insert(options.argv.end(), arguments.begin(), arguments.end());
    options.stdoutPath = dir_.file("tmux.out");
    options.stderrPath = dir_.file("tmux.err");
    ChildProcess process(options);
    const std::optional<int> status = process.waitFor(CommandTimeout);
    if (shellStatus(status) != 0) {
        throw std::runtime_error("tmux " + arguments.front() + ": " + describeStatus(status) + " " +
                                 readFile(dir_.file("tmux.err")));
    }
    return readFile(dir_.file("tmux.out"));
}

std::vector<std::string> TmuxSession::capture() {
    std::istringstream in(tmux({"capture-pane", "-p"}));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(rightTrimmed(line));
    }
    return lines;
}

void TmuxSession::sendKeys(const std::vector<std::string>& keys) {
    std::vector<std::string> arguments{"send-keys"};
    arguments.insert(arguments.end(), keys.begin(), keys.end());
    tmux(arguments);
}

std::string TmuxSession::format(const std::string& format) {
    std::string out = tmux({"display-message", "-p", format});
    while (!out.empty() && out.back() == '\n') {
        out.pop_back();
    }
    return out;
}

void TmuxSession::resize(int columns, int rows) {
    tmux({"resize-window", "-x", std::to_string(columns), "-y", std::to_string(rows)});
}

pid_t TmuxSession::panePid() {
    return static_cast<pid_t>(std::stol(format("#{pane_pid}")));
}

std::string TmuxSession::paneTty() {
    return format("#{pane_tty}");
}

void TmuxSession::pipeOutput(const std::string& path) {
    tmux({"pipe-pane", "-o", "cat > '" + path + "'"});
}

void TmuxSession::killServer() {
    tmux({"kill-server"});
}

std::vector<pid_t> childrenOf(pid_t parent) {
    std::vector<pid_t> children;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        // The parent is the fourth field, after the command name in parentheses.
        const std::string stat = readFile(entry.path().string() + "/stat");
        const auto close = stat.rfind(')');
        if (close == std::string::npos) {
            continue;
        }
        std::istringstream fields(stat.substr(close + 1));
        std::string state;
        pid_t ppid = 0;
        fields >> state >> ppid;
        if (ppid == parent) {
            children.push_back(static_cast<pid_t>(std::stol(name)));
        }
    }
    return children;
}

std::string rightTrimmed(std::string line) {
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) {
        line.pop_back();
    }
    return line;
}

std::string paneText(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) {
        out += line + "\n";
    }
    return out;
}

}  // namespace medref::testing
