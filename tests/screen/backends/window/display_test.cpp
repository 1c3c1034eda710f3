// The window backend on an X server of the test's own, driven directly.

#include "screen/backends/window/display.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/drawing.h"
#include "content/frame_styles.h"
#include "content/program_screens.h"
#include "navigation/main_menu.h"
#include "recorded_run.h"
#include "screen/backends/offscreen/backend.h"
#include "screen/render.h"
#include "screen/screen.h"
#include "x_display.h"

namespace medref::testing {
namespace {

using std::chrono::seconds;

// What one wait brings, as a value.
std::vector<InputEvent> waitFor(Backend& display, std::int64_t deadlineNs) {
    std::vector<InputEvent> arrived;
    display.waitInput(deadlineNs, arrived);
    return arrived;
}

class SdlDisplayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string why;
        server_ = XServer::start(why);
        if (!server_) {
            GTEST_SKIP() << "no X server for the window tests: " << why;
        }
        setenv("DISPLAY", server_->display().c_str(), 1);
        // The client first: Xlib's error handlers are the process's, and the
        // display's must be the one in force, passing the client's on.
        client_ = std::make_unique<XClient>(server_->display());
        display_ = std::make_unique<SdlDisplay>();
        const auto window = client_->waitForWindow("medref", seconds(10));
        ASSERT_TRUE(window);
        window_ = *window;
    }
    void TearDown() override {
        display_.reset();
        unsetenv("DISPLAY");
    }

    // Lets the display handle its events for a moment, then looks at it.
    std::optional<Screenshot> lookAfterAWhile() {
        waitFor(*display_, display_->nowNs() + 20'000'000);
        return client_->capture(window_);
    }

    std::optional<XServer> server_;
    std::unique_ptr<SdlDisplay> display_;
    std::unique_ptr<XClient> client_;
    unsigned long window_ = 0;
};

TEST_F(SdlDisplayTest, RepaintsAResizedWindowWithBarsBesideThePicture) {
    OffscreenBackend offscreen;
    Screen screen(offscreen);
    drawScreen(screen, MainMenuFrame, nullptr, MainMenuLines);
    display_->present(screen.view());
    const Surface picture = renderStandardColours(screen.view());
    client_->resize(window_, 800, 480);
    std::optional<Screenshot> shot;
    const bool repainted = eventually(seconds(10), [&] {
        shot = lookAfterAWhile();
        return shot && shot->widthPx == 800 && mismatchedPixels(*shot, picture) == 0;
    });
    EXPECT_TRUE(repainted) << (shot ? std::to_string(shot->widthPx) + "x" +
                                          std::to_string(shot->heightPx) + ", " +
                                          std::to_string(mismatchedPixels(*shot, picture)) +
                                          " pixels differ"
                                    : "no screenshot");
}

TEST_F(SdlDisplayTest, BlinkingTextBlinksWhileTheProgramWaits) {
    Surface unused(640, 350);
    CellGrid cells;
    cells.at(12, 40) = {'X', 14, 1, true, false};
    const DisplayView view{ScreenMode::Text, unused, cells, std::nullopt};
    const Surface shown = renderStandardColours(view, true);
    const Surface hidden = renderStandardColours(view, false);
    ASSERT_NE(shown, hidden);
    display_->present(view);
    bool sawShown = false;
    bool sawHidden = false;
    eventually(seconds(10), [&] {
        const std::optional<Screenshot> shot = lookAfterAWhile();
        sawShown = sawShown || (shot && mismatchedPixels(*shot, shown) == 0);
        sawHidden = sawHidden || (shot && mismatchedPixels(*shot, hidden) == 0);
        return sawShown && sawHidden;
    });
    EXPECT_TRUE(sawShown);
    EXPECT_TRUE(sawHidden);
}

TEST_F(SdlDisplayTest, WaitsUntilTheDeadlineAndNoLonger) {
    const std::int64_t deadline = display_->nowNs() + 30'000'000;
    EXPECT_TRUE(waitFor(*display_, deadline).empty());
    EXPECT_GE(display_->nowNs(), deadline);
}

TEST_F(SdlDisplayTest, ClosingTheWindowIsQuit) {
    client_->askToClose(window_);
    const std::vector<InputEvent> events = waitFor(*display_, display_->nowNs() + 10'000'000'000);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, InputEvent::Kind::Quit);
}

TEST_F(SdlDisplayTest, AWindowAnotherProgramDestroyedIsQuitAndClosesQuietly) {
    OffscreenBackend offscreen;
    Screen screen(offscreen);
    drawScreen(screen, MainMenuFrame, nullptr, MainMenuLines);
    display_->present(screen.view());
    client_->destroy(window_);
    const std::vector<InputEvent> events = waitFor(*display_, display_->nowNs() + 10'000'000'000);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, InputEvent::Kind::Quit);
    // Drawing into the window that is gone changes nothing, and closing it
    // neither waits for it nor fails.
    display_->present(screen.view());
    EXPECT_NO_THROW(display_->restoreDisplay());
}

TEST_F(SdlDisplayTest, ARequestTheServerRefusesIsReportedAsAFailure) {
    ASSERT_TRUE(failARequestOfThisProcessWindow());
    try {
        waitFor(*display_, display_->nowNs() + 10'000'000'000);
        ADD_FAILURE() << "the refused request went unnoticed";
    } catch (const BackendFailure& failure) {
        EXPECT_NE(std::string(failure.what()).find("BadWindow"), std::string::npos)
            << failure.what();
    }
}

}  // namespace
}  // namespace medref::testing
