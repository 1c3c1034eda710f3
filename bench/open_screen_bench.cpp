// Opening the deepest screen, the classifications menu's thirteenth page,
// from a cold start: a display made afresh, the way there played, and the
// first frame shown. The goal is under 50 ms to that frame in the terminal
// and in the window. The off-screen run says what the way itself costs.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>

#include "navigation/program.h"
#include "screen/backends/offscreen/backend.h"
#include "screen/backends/terminal/display.h"
#include "screen/backends/window/display.h"
#include "support/pseudo_terminal.h"

namespace medref {
namespace {

constexpr std::string_view DeepestScreen = "class-page-13";

// The display underneath, until it has shown its first frame; then the run
// is told the display was closed, so that it ends there.
class FirstFrame final : public Backend {
  public:
    explicit FirstFrame(Backend& display) : display_(display) {}
    void present(const DisplayView& view) override {
        display_.present(view);
        if (!shown_) {
            shownAt_ = std::chrono::steady_clock::now();
            shown_ = true;
        }
    }
    void waitInput(std::optional<std::int64_t> deadlineNs,
                   std::vector<InputEvent>& arrived) override {
        if (shown_) {
            arrived.push_back(InputEvent::quit());
            return;
        }
        display_.waitInput(deadlineNs, arrived);
    }
    std::int64_t nowNs() override { return display_.nowNs(); }
    void restoreDisplay() override { display_.restoreDisplay(); }
    bool shown() const { return shown_; }
    std::chrono::steady_clock::time_point shownAt() const { return shownAt_; }

  private:
    Backend& display_;
    bool shown_ = false;
    std::chrono::steady_clock::time_point shownAt_{};
};

// Each iteration's time: from making the display to its first frame; giving
// the display back is not counted.
void openDeepest(benchmark::State& state, const std::function<std::unique_ptr<Backend>()>& make) {
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const std::unique_ptr<Backend> display = make();
        FirstFrame watched(*display);
        const ProgramResult result = runProgram(watched, nullptr, DeepestScreen);
        if (!watched.shown() || result.reason != EndReason::DisplayClosed) {
            state.SkipWithError("the run ended before its first frame");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(watched.shownAt() - start).count());
    }
}

void openDeepestOffscreen(benchmark::State& state) {
    openDeepest(state, [] { return std::make_unique<OffscreenBackend>(); });
}
BENCHMARK(openDeepestOffscreen)->UseManualTime()->Unit(benchmark::kMillisecond);

void openDeepestInTerminal(benchmark::State& state) {
    setenv("TERM", "xterm-256color", 1);
    testing::PseudoTerminal pty(80, 25, testing::PseudoTerminal::Keep::CountOnly);
    openDeepest(state, [&] { return std::make_unique<TerminalDisplay>(pty.slave(), pty.slave()); });
}
BENCHMARK(openDeepestInTerminal)->UseManualTime()->Unit(benchmark::kMillisecond);

void openDeepestInWindow(benchmark::State& state) {
    if (std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("no X display (set DISPLAY, e.g. to an Xvfb)");
        return;
    }
    try {
        openDeepest(state, [] { return std::make_unique<SdlDisplay>(); });
    } catch (const BackendFailure& failure) {
        state.SkipWithError(failure.what());
    }
}
BENCHMARK(openDeepestInWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace medref
