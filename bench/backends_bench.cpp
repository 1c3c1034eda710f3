// What it costs to show one frame on the real displays: the window's scaling
// and its upload to the X server, the terminal's summary of the cells and
// curses' output. Frames alternate between two screens, so every present
// has a whole screen of changes to show.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <thread>

#include "content/drawing.h"
#include "content/frame_styles.h"
#include "content/hotline_page.h"
#include "content/program_screens.h"
#include "screen/backends/offscreen_backend.h"
#include "screen/backends/sdl_display.h"
#include "screen/backends/terminal_cells.h"
#include "screen/backends/terminal_display.h"
#include "screen/backends/window_scaler.h"
#include "screen/mode_facts.h"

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

// A pseudo-terminal whose output a thread reads and throws away, as a
// terminal emulator would take it.
class DrainedPty {
  public:
    DrainedPty() {
        master_ = posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) {
            throw std::runtime_error("no pseudo-terminal");
        }
        slave_ = open(ptsname(master_), O_RDWR | O_NOCTTY);
        winsize size{25, 80, 0, 0};
        ioctl(master_, TIOCSWINSZ, &size);
        reader_ = std::thread([this] {
            char buffer[65536];
            while (read(master_, buffer, sizeof buffer) > 0) {
            }
        });
    }
    ~DrainedPty() {
        close(slave_);
        reader_.join();
        close(master_);
    }
    int slave() const { return slave_; }

  private:
    int master_ = -1;
    int slave_ = -1;
    std::thread reader_;
};

void presentToTerminal(benchmark::State& state) {
    setenv("TERM", "xterm-256color", 1);
    TwoScreens screens;
    DrainedPty pty;
    TerminalDisplay terminal(pty.slave(), pty.slave());
    std::int64_t i = 0;
    for (auto _ : state) {
        terminal.present(screens.view(i++));
    }
    terminal.restoreDisplay();
}
BENCHMARK(presentToTerminal)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace medref
