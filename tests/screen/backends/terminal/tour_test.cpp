// Every screen of the tour on a real terminal: a tmux pane of 80x24 and one
// of 80x23. The screens come from the off-screen display, which replays the
// tour's keys on its own clock, so the holds cost no time; each is shown
// through the terminal display on the pane's terminal and read back.

#include "navigation/tour.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "child_process.h"
#include "navigation/program.h"
#include "pane_check.h"
#include "recorded_run.h"
#include "screen/backends/offscreen/backend.h"
#include "screen/backends/terminal/display.h"
#include "screen/mode_facts.h"
#include "screen/screen_observer.h"
#include "tmux_session.h"

namespace medref::testing {
namespace {

// The first text of the screen, to say which one a failure is about.
std::string firstText(const TerminalPicture& p) {
    for (const std::string& line : terminalLines(p)) {
        const auto start = line.find_first_not_of(' ');
        if (start != std::string::npos &&
            line.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") != std::string::npos) {
            return line.substr(start);
        }
    }
    return "(no text)";
}

// Off-screen keys and clock, the terminal's display, and at each hold and
// each prompt a look at the pane: every pane line is a row of the screen, in
// order, every row with text and the prompt's row among them, the cursor
// on the input mark.
class PaneCheckedBackend final : public Backend {
  public:
    PaneCheckedBackend(TmuxSession& session, int fd, int rows)
        : session_(session), script_(parseKeyScript(tourKeys())), terminal_(fd, fd), rows_(rows) {}

    void present(const DisplayView& view) override {
        script_.present(view);
        terminal_.present(view);
    }

    // Shows the screen as present does, then reads it back from the pane.
    void check(const DisplayView& view) {
        terminal_.present(view);
        ++presented;
        const TerminalPicture picture = terminalPicture(view);
        const int offset = (TerminalPicture::Columns - factsOf(view.mode).columns) / 2;
        std::string fault;
        const bool shown = eventually(std::chrono::seconds(10), [&] {
            fault = paneMismatch(session_, rows_, picture, view.inputMark, offset);
            return fault.empty();
        });
        if (shown) {
            return;
        }
        std::string pane;
        for (const std::string& line : session_.capture()) {
            pane += line + "\n";
        }
        ADD_FAILURE() << "screen " << presented << " (" << firstText(picture) << ") in " << rows_
                      << " rows: " << fault << "\n"
                      << pane;
    }
    void waitInput(std::optional<std::int64_t> deadlineNs,
                   std::vector<InputEvent>& arrived) override {
        script_.waitInput(deadlineNs, arrived);
    }
    std::int64_t nowNs() override { return script_.nowNs(); }
    void restoreDisplay() override {
        terminal_.restoreDisplay();
        script_.restoreDisplay();
    }

    int presented = 0;  // screens checked

  private:
    TmuxSession& session_;
    OffscreenBackend script_;
    TerminalDisplay terminal_;
    int rows_;
};

class CheckEachScreen final : public ScreenObserver {
  public:
    explicit CheckEachScreen(PaneCheckedBackend& backend) : backend_(backend) {}
    void onHold(int, std::int64_t, const DisplayView& view) override { backend_.check(view); }
    void onPrompt(PromptKind, TextCell, const DisplayView& view) override { backend_.check(view); }

  private:
    PaneCheckedBackend& backend_;
};

class TerminalTour : public ::testing::TestWithParam<int> {};

TEST_P(TerminalTour, EveryScreenShowsItsTextAndPromptWhole) {
    const int rows = GetParam();
    TempDir dir;
    TmuxSession session(dir, 80, rows, "exec sleep 600");
    const int fd = open(session.paneTty().c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(fd, 0);
    setenv("TERM", "tmux-256color", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    {
        PaneCheckedBackend backend(session, fd, rows);
        CheckEachScreen observer(backend);
        runProgram(backend, &observer);
        EXPECT_GT(backend.presented, 90);
    }
    close(fd);
}

INSTANTIATE_TEST_SUITE_P(Sizes, TerminalTour, ::testing::Values(24, 23),
                         [](const ::testing::TestParamInfo<int>& test) {
                             return "Rows" + std::to_string(test.param);
                         });

}  // namespace
}  // namespace medref::testing
