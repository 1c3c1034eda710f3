// The medref program in a terminal: a tmux pane of the test's own.

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "child_process.h"
#include "recorded_run.h"
#include "tmux_session.h"

namespace medref::testing {
namespace {

using std::chrono::seconds;

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) {
        out += line + "\n";
    }
    return out;
}

class TerminalRun : public ::testing::Test {
  protected:
    // The pane's shell notes the terminal's modes before and after the
    // program and its status, then stays, so the pane can still be read.
    void start(int columns = 80, int rows = 25) {
        const std::string d = dir_.path();
        const std::string command =
            "ulimit -c 0; stty -g > " + d + "/before; " MEDREF_PROGRAM " --terminal 2> " + d +
            "/stderr; echo $? > " + d + "/status; stty -g > " + d + "/after; exec sleep 600";
        session_.emplace(dir_, columns, rows, command);
    }

    bool shows(const std::function<bool(const std::string&)>& match) {
        return eventually(seconds(15), [&] { return match(joined(session_->capture())); });
    }
    bool showsText(const std::string& text) {
        return shows(
            [&](const std::string& screen) { return screen.find(text) != std::string::npos; });
    }
    void expectScreen(const TerminalPicture& expected, const char* what) {
        const std::string want = joined(terminalLines(expected));
        const bool same = shows([&](const std::string& screen) { return screen == want; });
        EXPECT_TRUE(same) << what << ": the pane shows\n"
                          << joined(session_->capture()) << "instead of\n"
                          << want;
    }

    // The program, a child of the pane's shell.
    pid_t programPid() {
        std::vector<pid_t> children;
        eventually(seconds(10), [&] {
            children = childrenOf(session_->panePid());
            return !children.empty();
        });
        return children.empty() ? -1 : children.front();
    }

    // Waits for the program to end; its status as the shell saw it.
    int endStatus() {
        const bool ended = eventually(seconds(20), [&] {
            return std::filesystem::exists(dir_.file("after")) &&
                   !readFile(dir_.file("after")).empty();
        });
        EXPECT_TRUE(ended) << "the program has not ended; the pane shows\n"
                           << joined(session_->capture());
        return ended ? std::stoi(readFile(dir_.file("status"))) : -1;
    }

    void expectTerminalAsItWas() {
        EXPECT_EQ(readFile(dir_.file("after")), readFile(dir_.file("before")))
            << "the terminal's modes changed";
        EXPECT_EQ(session_->format("#{alternate_on}"), "0") << "still on the alternate screen";
        EXPECT_EQ(session_->format("#{cursor_flag}"), "1") << "the cursor is hidden";
    }

    TempDir dir_;
    std::optional<TmuxSession> session_;
};

TEST_F(TerminalRun, MainMenuAndHotLinesReadAsOnTheDisplay) {
    const std::vector<RecordedScreen> screens = recordRun("6\r");
    ASSERT_GE(screens.size(), 3u);
    ASSERT_EQ(screens[2].holdSeconds, 15);
    start();
    expectScreen(screens[1].terminal, "main menu");
    // The input mark is the terminal's own cursor, where typing goes.
    ASSERT_TRUE(screens[1].inputMark);
    EXPECT_EQ(session_->format("#{cursor_flag} #{cursor_y} #{cursor_x}"),
              "1 " + std::to_string(screens[1].inputMark->row - 1) + " " +
                  std::to_string(screens[1].inputMark->column - 1));
    session_->sendKeys({"6", "Enter"});
    expectScreen(screens[2].terminal, "hot-line page");
    kill(programPid(), SIGTERM);
    EXPECT_EQ(endStatus(), 0);
    expectTerminalAsItWas();
}

TEST_F(TerminalRun, ASmallTerminalGetsANoticeUntilItIsLargeEnough) {
    start(60, 20);
    EXPECT_TRUE(showsText("medref needs a terminal of at least 80 columns and 25"))
        << joined(session_->capture());
    // Keys typed meanwhile wait for the prompt as they would during a hold.
    session_->sendKeys({"6", "Enter"});
    session_->resize(80, 25);
    EXPECT_TRUE(showsText("NATIONAL MEDICAL HOTLINE PHONE NUMBERS")) << joined(session_->capture());
    kill(programPid(), SIGTERM);
    EXPECT_EQ(endStatus(), 0);
    expectTerminalAsItWas();
}

// Every way the program can end leaves the terminal exactly as it was.
struct Ending {
    const char* name;
    int signal;                     // sent to the program, or 0
    std::vector<std::string> keys;  // typed at the main menu
    int status;                     // as the shell reports it
    const char* stderrHas;
};

void PrintTo(const Ending& e, std::ostream* os) {
    *os << e.name;
}

class TerminalEnding : public TerminalRun, public ::testing::WithParamInterface<Ending> {};

TEST_P(TerminalEnding, LeavesTheTerminalAsItWas) {
    const Ending& e = GetParam();
    start();
    ASSERT_TRUE(showsText("(7)= Quit")) << joined(session_->capture());
    if (e.signal != 0) {
        kill(programPid(), e.signal);
    }
    if (!e.keys.empty()) {
        session_->sendKeys(e.keys);
    }
    EXPECT_EQ(endStatus(), e.status);
    expectTerminalAsItWas();
    EXPECT_NE(readFile(dir_.file("stderr")).find(e.stderrHas), std::string::npos)
        << readFile(dir_.file("stderr"));
}

INSTANTIATE_TEST_SUITE_P(
    Ends, TerminalEnding,
    ::testing::Values(Ending{"SIGINT", SIGINT, {}, 0, ""}, Ending{"SIGTERM", SIGTERM, {}, 0, ""},
                      Ending{"SIGHUP", SIGHUP, {}, 0, ""},
                      Ending{"SIGQUIT", SIGQUIT, {}, 128 + SIGQUIT, ""},
                      Ending{"SIGSEGV", SIGSEGV, {}, 128 + SIGSEGV, ""},
                      Ending{"CtrlBackslash", 0, {"C-\\", "2", "Enter"}, 0, ""},
                      Ending{"ClosingNotice", 0, {"7", "Enter"}, 0, ""},
                      Ending{"UnmatchedNumber", 0, {"0", "Enter"}, 0, ""},
                      Ending{"FatalError", 0, {"1E39", "Enter"}, 1, "Error 6  at pgm-ctr:"}),
    [](const ::testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace medref::testing
