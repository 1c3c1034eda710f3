// What it costs to show one frame on the real displays: the window's scaling
// and its upload to the X server, the terminal's summary of the cells and
// curses' output. Frames alternate between two screens, so every present
// has a whole screen of changes to show; the tour benchmark goes through
// every screen of the program in the order a run shows them.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "content/drawing.h"
#include "content/frame_styles.h"
#include "content/hotline_page.h"
#include "content/program_screens.h"
#include "navigation/main_menu.h"
#include "navigation/program.h"
#include "navigation/tour.h"
#include "screen/backends/offscreen/backend.h"
#include "screen/backends/terminal/display.h"
#include "screen/backends/terminal/picture.h"
#include "screen/backends/window/display.h"
#include "screen/backends/window/scaler.h"
#include "screen/mode_facts.h"
#include "screen/screen_observer.h"
#include "support/pseudo_terminal.h"

namespace medref {
namespace {

// Two framed screens drawn on the off-screen display.
struct TwoScreens {
    OffscreenBackend backendA, backendB;
    Screen menu{backendA};
    Screen hotlines{backendB};
    TwoScreens() {
        drawScreen(menu, MainMenuFrame, nullptr, MainMenuLines);
        drawScreen(hotlines, *HotlinePage.frame, nullptr, HotlinePage.lines);
    }
    DisplayView view(std::int64_t i) const { return (i % 2 == 0 ? menu : hotlines).view(); }
};

void scaleToWindow(benchmark::State& state) {
    TwoScreens screens;
    WindowPalette palette{};
    for (std::size_t i = 0; i < palette.size(); ++i) {
        palette[i] = StandardPalette[i & 15];
    }
    const int w = static_cast<int>(state.range(0));
    const int h = w * 3 / 4;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    PictureScaler scaler;
    std::int64_t i = 0;
    for (auto _ : state) {
        scaler.draw(screens.view(i++).surface, palette, pixels.data(), w, {0, 0, w, h});
        benchmark::ClobberMemory();
    }
}
BENCHMARK(scaleToWindow)->Arg(640)->Arg(1280)->Arg(1920);

void presentToWindow(benchmark::State& state) {
    if (std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("no X display (set DISPLAY, e.g. to an Xvfb)");
        return;
    }
    TwoScreens screens;
    std::unique_ptr<SdlDisplay> window;
    try {
        window = std::make_unique<SdlDisplay>();
    } catch (const BackendFailure& failure) {
        state.SkipWithError(failure.what());
        return;
    }
    std::int64_t i = 0;
    for (auto _ : state) {
        window->present(screens.view(i++));
    }
    window->restoreDisplay();
}
BENCHMARK(presentToWindow)->Unit(benchmark::kMicrosecond);

void summariseForTerminal(benchmark::State& state) {
    TwoScreens screens;
    std::int64_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(terminalPicture(screens.view(i++)));
    }
}
BENCHMARK(summariseForTerminal)->Unit(benchmark::kMicrosecond);

// A pseudo-terminal whose output is read and counted, as a terminal
// emulator would take it.
class DrainedPty : public testing::PseudoTerminal {
  public:
    explicit DrainedPty(int rows = 25) : PseudoTerminal(80, rows, Keep::CountOnly) {}
    // The bytes that arrive from now until the output has been quiet for a
    // moment: what one present sent.
    std::size_t bytesOf(const std::function<void()>& write) const {
        const std::size_t before = bytes();
        write();
        std::size_t seen = bytes();
        for (;;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (bytes() == seen) {
                return seen - before;
            }
            seen = bytes();
        }
    }
};

void presentToTerminal(benchmark::State& state) {
    setenv("TERM", "xterm-256color", 1);
    TwoScreens screens;
    DrainedPty pty;
    TerminalDisplay terminal(pty.slave(), pty.slave());
    std::int64_t i = 0;
    const std::size_t before = pty.bytes();
    for (auto _ : state) {
        terminal.present(screens.view(i++));
    }
    state.counters["bytesPerPresent"] =
        benchmark::Counter(static_cast<double>(pty.bytes() - before) /
                           static_cast<double>(std::max<std::int64_t>(i, 1)));
    terminal.restoreDisplay();
}
BENCHMARK(presentToTerminal)->Unit(benchmark::kMicrosecond);

// Every screen of the tour, kept with its own copy of the pixels and cells.
struct ShownScreen {
    ScreenMode mode;
    Surface surface;
    CellGrid cells;
    std::optional<TextCell> inputMark;
    DisplayView view() const { return {mode, surface, cells, inputMark}; }
};

struct TourScreens final : ScreenObserver {
    std::vector<ShownScreen> screens;
    void onHold(int, std::int64_t, const DisplayView& v) override {
        screens.push_back({v.mode, v.surface, v.cells, v.inputMark});
    }
    void onPrompt(PromptKind, TextCell, const DisplayView& v) override {
        screens.push_back({v.mode, v.surface, v.cells, v.inputMark});
    }
};

std::vector<ShownScreen> tourScreens() {
    TourScreens tour;
    OffscreenBackend backend(parseKeyScript(tourKeys()));
    runProgram(backend, &tour);
    return std::move(tour.screens);
}

// Each screen of the tour in turn, as the terminal shows them one after the
// other in a run: the time per screen change, and the bytes each change
// sends (the largest, and on average), at 80x25 (range 25) and 80x24.
void presentTourToTerminal(benchmark::State& state) {
    setenv("TERM", "xterm-256color", 1);
    const std::vector<ShownScreen> screens = tourScreens();
    DrainedPty pty(static_cast<int>(state.range(0)));
    TerminalDisplay terminal(pty.slave(), pty.slave());
    std::size_t largest = 0;
    std::size_t total = 0;
    for (const ShownScreen& s : screens) {
        const std::size_t n = pty.bytesOf([&] { terminal.present(s.view()); });
        largest = std::max(largest, n);
        total += n;
    }
    std::size_t i = 0;
    for (auto _ : state) {
        terminal.present(screens[i++ % screens.size()].view());
    }
    state.counters["screens"] = static_cast<double>(screens.size());
    state.counters["largestBytes"] = static_cast<double>(largest);
    state.counters["meanBytes"] = static_cast<double>(total) / static_cast<double>(screens.size());
    terminal.restoreDisplay();
}
BENCHMARK(presentTourToTerminal)->Arg(25)->Arg(24)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace medref
