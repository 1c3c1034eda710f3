#include "screen/backends/terminal/display.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "content/drawing.h"
#include "content/frame_styles.h"
#include "screen/backends/offscreen/backend.h"
#include "screen/backends/terminal/restore.h"
#include "screen/cell_grid.h"
#include "screen/screen.h"
#include "screen/surface.h"
#include "support/pseudo_terminal.h"

namespace medref {
namespace {

using Pty = testing::PseudoTerminal;

// What one wait brings, as a value.
std::vector<InputEvent> waitFor(Backend& display, std::int64_t deadlineNs) {
    std::vector<InputEvent> arrived;
    display.waitInput(deadlineNs, arrived);
    return arrived;
}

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

// Sets an environment variable for the life of the object.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        const char* old = std::getenv(name);
        saved_ = old != nullptr ? std::optional<std::string>(old) : std::nullopt;
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (saved_) {
            setenv(name_, saved_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    const char* name_;
    std::optional<std::string> saved_;
};

class TerminalDisplayTest : public ::testing::Test {
  protected:
    std::vector<InputEvent> typeAndRead(TerminalDisplay& display, const std::string& bytes) {
        pty.type(bytes);
        return waitFor(display, display.nowNs() + 2'000'000'000);
    }

    ScopedEnv term_{"TERM", "xterm-256color"};
    ScopedEnv locale_{"LC_ALL", "C.UTF-8"};
    Pty pty;
};

TEST_F(TerminalDisplayTest, LeavesTheTerminalAsItFoundIt) {
    const std::string before = modesOf(pty.slave());
    const std::string locale = std::setlocale(LC_CTYPE, nullptr);
    std::map<int, sighandler_t> fatal;
    for (int signal : fatalSignals()) {
        fatal[signal] = handlerOf(signal);
    }
    {
        TerminalDisplay display(pty.slave(), pty.slave());
        for (int signal : {SIGUSR1, SIGALRM, SIGPIPE, SIGXCPU, SIGRTMIN, SIGRTMAX}) {
            EXPECT_NE(handlerOf(signal), SIG_DFL) << strsignal(signal);
        }
        EXPECT_NE(modesOf(pty.slave()), before) << "curses puts the terminal in raw mode";
        Surface surface(640, 350);
        CellGrid cells;
        cells.at(1, 1) = {'A', 15, 1, false, false};
        display.present({ScreenMode::Text, surface, cells, std::nullopt});
        display.restoreDisplay();
        EXPECT_EQ(modesOf(pty.slave()), before);
        EXPECT_EQ(handlerOf(SIGINT), SIG_DFL);
        for (const auto& [signal, handler] : fatal) {
            EXPECT_EQ(handlerOf(signal), handler) << strsignal(signal);
        }
        EXPECT_EQ(std::setlocale(LC_CTYPE, nullptr), locale);
    }
    EXPECT_EQ(modesOf(pty.slave()), before) << "the destructor does not restore twice";
    const std::string out = pty.closeAndCollect();
    // xterm's alternate screen: entered for the program and left at the end.
    EXPECT_NE(out.find("\x1b[?1049h"), std::string::npos);
    EXPECT_NE(out.rfind("\x1b[?1049l"), std::string::npos);
    EXPECT_GT(out.rfind("\x1b[?1049l"), out.find('A'));
}

// A terminal that curses cannot drive is refused before anything is sent
// to it, with a message that names it.
TEST_F(TerminalDisplayTest, RefusesAnUnusableTerminalTypeAndLeavesItAlone) {
    struct Case {
        const char* term;  // nullptr: unset
        const char* message;
    };
    const Case cases[] = {
        {nullptr, "TERM is not set"},
        {"", "TERM is not set"},
        {"no-such-terminal", "'no-such-terminal' (TERM): it is not in this system's terminal"},
        {"dumb", "'dumb' (TERM): it cannot move the cursor"},
        // and what works without one
        {"dumb", "'medref show' and 'medref find' print the reference as plain text"},
    };
    const std::string before = modesOf(pty.slave());
    for (const Case& c : cases) {
        ScopedEnv term("TERM", c.term);
        try {
            TerminalDisplay display(pty.slave(), pty.slave());
            ADD_FAILURE() << (c.term != nullptr ? c.term : "unset") << " was accepted";
        } catch (const BackendFailure& failure) {
            EXPECT_NE(std::string(failure.what()).find(c.message), std::string::npos)
                << failure.what();
        }
        EXPECT_EQ(modesOf(pty.slave()), before) << c.message;
        for (int signal : {SIGINT, SIGTERM, SIGWINCH, SIGUSR1}) {
            EXPECT_EQ(handlerOf(signal), SIG_DFL) << strsignal(signal);
        }
    }
    EXPECT_EQ(pty.closeAndCollect(), "") << "something was sent to the terminal";
}

// LANG=C, or a terminal without UTF-8: frame lines through the terminal's
// line-drawing set, other characters as ASCII stand-ins, never a byte that
// is not ASCII.
TEST_F(TerminalDisplayTest, SpeaksOnlyTheLocalesCharactersOutsideUtf8) {
    ScopedEnv locale("LC_ALL", "C");
    {
        TerminalDisplay display(pty.slave(), pty.slave());
        OffscreenBackend offscreen;
        Screen screen(offscreen);
        drawScreen(screen, AbbrevMenuFrame, nullptr, {});
        screen.printLine(22, 10,
                         std::string("caf\x82 \x9c"
                                     "5 \x01"));
        display.present(screen.view());
        display.restoreDisplay();
    }
    const std::string out = pty.closeAndCollect();
    for (std::size_t i = 0; i < out.size(); ++i) {
        ASSERT_LT(static_cast<unsigned char>(out[i]), 0x80) << "byte " << i << " of the output";
    }
    // xterm's line-drawing set: entered, 'l' the top left corner, 'q' lines.
    const std::size_t enter = out.find("\x1b(0");
    ASSERT_NE(enter, std::string::npos);
    EXPECT_NE(out.find("lq", enter), std::string::npos) << out;
    EXPECT_NE(out.find("cafe L5 o"), std::string::npos);
}

// Smaller than 80x23: a notice until the terminal grows, and the break key
// (or Ctrl+C) there ends the program at once.
TEST_F(TerminalDisplayTest, ATooSmallTerminalShowsTheNoticeAndQuitsOnTheBreakKey) {
    for (const char* key : {"\x1c", "\x03"}) {
        pty.resize(79, 24);
        TerminalDisplay display(pty.slave(), pty.slave());
        Surface surface(640, 350);
        CellGrid cells;
        pty.type(std::string("6") + key);
        display.present({ScreenMode::Text, surface, cells, std::nullopt});
        const std::vector<InputEvent> got = waitFor(display, display.nowNs() + 2'000'000'000);
        ASSERT_EQ(got.size(), 2u);
        EXPECT_EQ(got[0].keystroke, Keystroke::character('6')) << "typed ahead, kept";
        EXPECT_EQ(got[1].kind, InputEvent::Kind::Quit);
        display.restoreDisplay();
    }
    const std::string out = pty.closeAndCollect();
    EXPECT_NE(out.find("medref needs a terminal of at least 80 columns and 23 rows"),
              std::string::npos);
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
    EXPECT_TRUE(waitFor(display, deadline).empty());
    EXPECT_GE(display.nowNs(), deadline);
}

TEST_F(TerminalDisplayTest, AStopSignalWakesTheWaitAsQuit) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        TerminalDisplay display(pty.slave(), pty.slave());
        std::thread sender([signal] { kill(getpid(), signal); });
        const std::vector<InputEvent> got = waitFor(display, display.nowNs() + 10'000'000'000);
        sender.join();
        ASSERT_EQ(got.size(), 1u) << strsignal(signal);
        EXPECT_EQ(got[0].kind, InputEvent::Kind::Quit) << strsignal(signal);
    }
}

}  // namespace
}  // namespace medref
