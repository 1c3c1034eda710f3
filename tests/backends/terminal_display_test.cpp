#include "screen/backends/terminal_display.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "screen/backends/terminal_restore.h"
#include "screen/cell_grid.h"
#include "screen/surface.h"

namespace medref {
namespace {

TEST(UndoStack, RunsEveryStepNewestFirstAndOnlyOnce) {
    std::vector<int> ran;
    {
        UndoStack undo;
        undo.push([&] { ran.push_back(1); });
        undo.push([&] { throw std::runtime_error("step 2 fails"); });
        undo.push([&] { ran.push_back(3); });
        undo.runAll();
        EXPECT_EQ(ran, (std::vector<int>{3, 1})) << "a failing step stops none of the others";
        EXPECT_TRUE(undo.empty());
        undo.push([&] { ran.push_back(4); });
    }
    EXPECT_EQ(ran, (std::vector<int>{3, 1, 4})) << "what is left runs when the stack goes";
}

// A pseudo-terminal whose other end the test holds: what the program writes
// is drained as it comes, and the test types into it.
class Pty {
  public:
    Pty() {
        master_ = posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) {
            throw std::runtime_error("no pseudo-terminal");
        }
        slave_ = open(ptsname(master_), O_RDWR | O_NOCTTY);
        winsize size{25, 80, 0, 0};
        ioctl(master_, TIOCSWINSZ, &size);
        reader_ = std::thread([this] { drain(); });
    }
    ~Pty() {
        closeSlave();
        close(master_);
    }
    // Everything written to the terminal, once the writing side is closed.
    std::string closeAndCollect() {
        closeSlave();
        return output_;
    }
    int slave() const { return slave_; }
    void type(const std::string& bytes) const {
        ASSERT_EQ(write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }

  private:
    void closeSlave() {
        if (slave_ >= 0) {
            close(slave_);
            slave_ = -1;
            reader_.join();
        }
    }

    void drain() {
        char buffer[4096];
        for (;;) {
            const ssize_t n = read(master_, buffer, sizeof buffer);
            if (n <= 0) {
                return;  // the slave side is closed
            }
            output_.append(buffer, static_cast<std::size_t>(n));
        }
    }
    int master_ = -1;
    int slave_ = -1;
    std::thread reader_;
    std::string output_;  // the reader's until it has been joined
};

std::string modesOf(int fd) {
    termios t{};
    tcgetattr(fd, &t);
    return std::string(reinterpret_cast<const char*>(&t), sizeof t);
}

sighandler_t handlerOf(int signal) {
    struct sigaction current {};
    sigaction(signal, nullptr, &current);
    return current.sa_handler;
}

class TerminalDisplayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* term = std::getenv("TERM");
        savedTerm_ = term != nullptr ? std::optional<std::string>(term) : std::nullopt;
        setenv("TERM", "xterm-256color", 1);
    }
    void TearDown() override {
        if (savedTerm_) {
            setenv("TERM", savedTerm_->c_str(), 1);
        } else {
            unsetenv("TERM");
        }
    }

    std::vector<InputEvent> typeAndRead(TerminalDisplay& display, const std::string& bytes) {
        pty.type(bytes);
        return display.waitInput(display.nowNs() + 2'000'000'000);
    }

    Pty pty;
    std::optional<std::string> savedTerm_;
};

TEST_F(TerminalDisplayTest, LeavesTheTerminalAsItFoundIt) {
    const std::string before = modesOf(pty.slave());
    const std::string locale = std::setlocale(LC_CTYPE, nullptr);
    const sighandler_t segv = handlerOf(SIGSEGV);
    {
        TerminalDisplay display(pty.slave(), pty.slave());
        EXPECT_NE(modesOf(pty.slave()), before) << "curses puts the terminal in raw mode";
        Surface surface(640, 350);
        CellGrid cells;
        cells.at(1, 1) = {'A', 15, 1, false, false};
        display.present({ScreenMode::Text, surface, cells, std::nullopt});
        display.restoreDisplay();
        EXPECT_EQ(modesOf(pty.slave()), before);
        EXPECT_EQ(handlerOf(SIGINT), SIG_DFL);
        EXPECT_EQ(handlerOf(SIGSEGV), segv);
        EXPECT_EQ(std::setlocale(LC_CTYPE, nullptr), locale);
    }
    EXPECT_EQ(modesOf(pty.slave()), before) << "the destructor does not restore twice";
    const std::string out = pty.closeAndCollect();
    // xterm's alternate screen: entered for the program and left at the end.
    EXPECT_NE(out.find("\x1b[?1049h"), std::string::npos);
    EXPECT_NE(out.rfind("\x1b[?1049l"), std::string::npos);
    EXPECT_GT(out.rfind("\x1b[?1049l"), out.find('A'));
}

TEST_F(TerminalDisplayTest, SetUpThatFailsHalfwayUndoesWhatItDid) {
    setenv("TERM", "no-such-terminal", 1);
    const std::string before = modesOf(pty.slave());
    EXPECT_THROW(TerminalDisplay(pty.slave(), pty.slave()), BackendFailure);
    EXPECT_EQ(modesOf(pty.slave()), before);
    EXPECT_EQ(handlerOf(SIGINT), SIG_DFL);
    EXPECT_EQ(handlerOf(SIGTERM), SIG_DFL);
    EXPECT_EQ(handlerOf(SIGWINCH), SIG_DFL);
}

TEST_F(TerminalDisplayTest, RefusesWhatIsNotATerminal) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    EXPECT_THROW(TerminalDisplay(fds[0], fds[1]), BackendFailure);
    close(fds[0]);
    close(fds[1]);
}

TEST_F(TerminalDisplayTest, ReadsKeysAsThePcKeyboardGivesThem) {
    TerminalDisplay display(pty.slave(), pty.slave());
    struct Case {
        const char* name;
        std::string bytes;
        InputEvent expected;
    };
    const Case cases[] = {
        // xterm in keypad mode, which curses turns on.
        {"Left arrow", "\x1bOD", InputEvent::key(Keystroke::special(Key::Left))},
        {"Page Down", "\x1b[6~", InputEvent::key(Keystroke::special(Key::PageDown))},
        {"F5", "\x1b[15~", InputEvent::key(Keystroke::special(Key::Function))},
        {"Alt+x", "\x1bx", InputEvent::key(Keystroke::special(Key::AltLetter))},
        {"lone Escape", "\x1b", InputEvent::key(Keystroke::character(27))},
        {"Enter", "\r", InputEvent::key(Keystroke::character(13))},
        {"Backspace", "\x7f", InputEvent::key(Keystroke::character(8))},
        {"Ctrl+C, no signal in raw mode", "\x03", InputEvent::key(Keystroke::character(3))},
        {"Ctrl+\\", "\x1c", InputEvent::breakKey()},
        {"ç in UTF-8", "\xC3\xA7", InputEvent::key(Keystroke::character(135))},
    };
    for (const Case& c : cases) {
        const std::vector<InputEvent> got = typeAndRead(display, c.bytes);
        ASSERT_EQ(got.size(), 1u) << c.name;
        EXPECT_EQ(got[0].kind, c.expected.kind) << c.name;
        EXPECT_EQ(got[0].keystroke, c.expected.keystroke) << c.name;
    }
}

TEST_F(TerminalDisplayTest, WaitsUntilTheDeadlineAndNoLonger) {
    TerminalDisplay display(pty.slave(), pty.slave());
    const std::int64_t deadline = display.nowNs() + 30'000'000;
    EXPECT_TRUE(display.waitInput(deadline).empty());
    EXPECT_GE(display.nowNs(), deadline);
}

TEST_F(TerminalDisplayTest, AStopSignalWakesTheWaitAsQuit) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        TerminalDisplay display(pty.slave(), pty.slave());
        std::thread sender([signal] { kill(getpid(), signal); });
        const std::vector<InputEvent> got = display.waitInput(display.nowNs() + 10'000'000'000);
        sender.join();
        ASSERT_EQ(got.size(), 1u) << strsignal(signal);
        EXPECT_EQ(got[0].kind, InputEvent::Kind::Quit) << strsignal(signal);
    }
}

}  // namespace
}  // namespace medref
