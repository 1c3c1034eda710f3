// Opening the program at a screen against walking there: for every screen a
// choice reaches, the run opened at it shows what the walk shows from that
// screen on, frame for frame, and nothing before it.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "navigation/program.h"
#include "navigation/replay_backend.h"
#include "navigation/screen_registry.h"
#include "navigation/screen_ways.h"
#include "screen/backends/offscreen/backend.h"
#include "support/main_menu_choices.h"

namespace medref {
namespace {

// What a display shows at one hold, prompt or frame: enough to tell any two
// screens, or one screen drawn two ways, apart.
struct Shown {
    std::string screen;  // the screen last begun, as the observer was told
    std::string what;    // "hold 10", "prompt 21,30", "frame"
    ScreenMode mode = ScreenMode::Text;
    std::size_t pixels = 0;  // a digest of the surface
    std::vector<Cell> cells;
    std::int64_t nowNs = 0;  // the display's own clock (frames only)
    friend bool operator==(const Shown&, const Shown&) = default;
};

Shown shownOf(std::string screen, std::string what, const DisplayView& view) {
    const std::vector<std::uint8_t>& p = view.surface.pixels();
    const std::string_view bytes(reinterpret_cast<const char*>(p.data()), p.size());
    Shown s{
        std::move(screen), std::move(what), view.mode, std::hash<std::string_view>{}(bytes), {}, 0};
    for (int row = 1; row <= view.cells.rows(); ++row) {
        for (int column = 1; column <= view.cells.columns(); ++column) {
            s.cells.push_back(view.cells.at(row, column));
        }
    }
    return s;
}

struct Recorder final : ScreenObserver {
    std::vector<Shown> steps;
    std::string screen;
    void onScreen(const ScreenIdentity& identity) override { screen = identity.name; }
    void onHold(int seconds, std::int64_t, const DisplayView& view) override {
        steps.push_back(shownOf(screen, "hold " + std::to_string(seconds), view));
    }
    void onPrompt(PromptKind, TextCell cell, const DisplayView& view) override {
        steps.push_back(shownOf(
            screen, "prompt " + std::to_string(cell.row) + "," + std::to_string(cell.column),
            view));
    }
};

// The off-screen display, keeping each frame it is given to show.
class FrameKeeper final : public Backend {
  public:
    explicit FrameKeeper(std::string_view keys) : keys_(parseKeyScript(keys)) {}
    std::vector<Shown> frames;
    void present(const DisplayView& view) override {
        frames.push_back(shownOf("", "frame", view));
        frames.back().nowNs = keys_.nowNs();
    }
    void waitInput(std::optional<std::int64_t> deadlineNs,
                   std::vector<InputEvent>& arrived) override {
        keys_.waitInput(deadlineNs, arrived);
    }
    std::int64_t nowNs() override { return keys_.nowNs(); }
    void restoreDisplay() override { keys_.restoreDisplay(); }
    int restores() const { return keys_.restoreCount(); }

  private:
    OffscreenBackend keys_;
};

// Keys as a script writes them: Enter as \r.
std::string visible(std::string_view keys) {
    std::string out;
    for (const char c : keys) {
        out += c == '\r' ? std::string("\\r") : std::string(1, c);
    }
    return out;
}

struct RunRecord {
    std::vector<Shown> steps;
    std::vector<Shown> frames;
    ProgramResult result;
    int restores = 0;
};

RunRecord run(std::string_view keys, std::string_view opened = {}) {
    RunRecord r;
    FrameKeeper display(keys);
    Recorder recorder;
    r.result = runProgram(display, &recorder, opened);
    r.steps = recorder.steps;
    r.frames = display.frames;
    r.restores = display.restores();
    return r;
}

// The steps from the first one of that screen on.
std::vector<Shown> from(const std::vector<Shown>& steps, std::string_view screen) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (steps[i].screen == screen) {
            return {steps.begin() + static_cast<std::ptrdiff_t>(i), steps.end()};
        }
    }
    return {};
}

std::string names(const std::vector<Shown>& steps) {
    std::string out;
    for (const Shown& s : steps) {
        out += (out.empty() ? "" : " ") + s.screen + " (" + s.what + ")";
    }
    return out;
}

TEST(ScreenOpening, EveryScreenOfTheRegistryHasAWay) {
    for (const std::string& name : allScreenNames()) {
        EXPECT_NE(wayTo(name), nullptr)
            << name << " is in the registry, but no walk over the menus' rules reaches it";
    }
    EXPECT_EQ(wayTo("class-page-14"), nullptr) << "no choice shows the fourteenth page";
    EXPECT_EQ(wayTo("no-such-screen"), nullptr);
}

// After the way, more keys go on from the screen as they would after a walk;
// none of the way's answers may be left over for them.
TEST(ScreenOpening, EachScreenOpensAsTheWalkThereShowsIt) {
    const std::vector<std::string> goingOn = {"", "Y\r", "N\r", "1\r"};
    for (const ScreenWayEntry& entry : screenWays()) {
        for (const std::string& more : goingOn) {
            const std::string label = std::string(entry.name) + ", way \"" + visible(entry.way) +
                                      "\", then \"" + visible(more) + "\"";
            const RunRecord walked = run(entry.way + more);
            const RunRecord opened = run(more, entry.name);
            const std::vector<Shown> expected = from(walked.steps, entry.name);
            ASSERT_FALSE(expected.empty()) << label << ": the walk never shows the screen";
            EXPECT_EQ(names(opened.steps), names(expected)) << label;
            EXPECT_TRUE(opened.steps == expected)
                << label << ": a step shows other pixels or cells";
            EXPECT_EQ(opened.result.reason, walked.result.reason) << label;
            EXPECT_EQ(opened.restores, 1) << label;
            // The first frame shown is the screen itself, before any time
            // passed on the display's clock.
            ASSERT_FALSE(opened.frames.empty()) << label;
            EXPECT_EQ(opened.frames.front().nowNs, 0) << label;
            Shown first = expected.front();
            first.screen.clear();
            first.what = "frame";
            EXPECT_TRUE(opened.frames.front() == first) << label << ": the first frame is another";
        }
    }
}

// The deepest screen: the classifications menu's thirteenth page, from the
// main menu's choice of that section.
TEST(ScreenOpening, WaysAreTheAnswersAUserWouldType) {
    struct Case {
        const char* screen;
        ScreenWay way;
    };
    const Case cases[] = {
        {"title", ""},
        {"main-menu", ""},
        {"main-menu-notice", testing::answer(testing::firstWrongNumber())},
        {"class-page-13", "5\r13\r"},
        {"abbrev-notice", "2\r11\r"},
        {"category-page-03", "1\rY\rY\r"},
        {"lab-tests-page-02", "4\r2\rY\r"},
        {"hotline", "6\r"},
        {"closing-notice", "7\r"},
    };
    for (const Case& c : cases) {
        const ScreenWay* way = wayTo(c.screen);
        ASSERT_NE(way, nullptr) << c.screen;
        EXPECT_EQ(visible(*way), visible(c.way)) << c.screen;
    }
}

TEST(ScreenOpening, AWayThatMissesItsScreenIsAnInternalErrorAndTheDisplayIsRestored) {
    struct Case {
        const char* label;
        const char* screen;
        ScreenWay way;
        const char* report;
    };
    const Case cases[] = {
        {"too short", "class-page-13", "5\r",
         "the way to class-page-13 comes to a prompt before the screen"},
        {"too long", "class-menu", "5\r13\r",
         "the way to class-menu shows it before its last answer"},
    };
    for (const Case& c : cases) {
        FrameKeeper display("");
        ReplayBackend replay(display, nullptr, c.screen, c.way);
        const ProgramResult result = runProgram(replay, replay.observer());
        EXPECT_EQ(result.reason, EndReason::InternalError) << c.label;
        EXPECT_EQ(result.report, c.report) << c.label;
        EXPECT_FALSE(replay.reached()) << c.label;
        EXPECT_EQ(display.restores(), 1) << c.label;
        EXPECT_TRUE(display.frames.empty()) << c.label << ": nothing is shown before the screen";
    }
}

TEST(ScreenOpening, ANameNoWayReachesEndsTheRunShowingNothing) {
    const RunRecord r = run("7\r", "class-page-14");
    EXPECT_EQ(r.result.reason, EndReason::InternalError);
    EXPECT_EQ(r.result.report, "the way to class-page-14 comes to a prompt before the screen");
    EXPECT_TRUE(r.steps.empty());
    EXPECT_TRUE(r.frames.empty());
    EXPECT_EQ(r.restores, 1);
}

}  // namespace
}  // namespace medref
