// The full drawing of every framed screen, and a scripted tour through every
// screen of the program on the virtual clock, against the surface floor.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench_floor.h"
#include "content/drawing.h"
#include "content/frame_styles.h"
#include "content/program_screens.h"
#include "navigation/program.h"
#include "navigation/screen_registry.h"
#include "navigation/tour.h"
#include "screen/backends/offscreen/backend.h"

namespace medref {
namespace {

struct FramedScreen {
    std::string name;
    const FrameStyle* frame;
    const FrameStyle* overlay;
    std::span<const TextLine> lines;
};

// Every framed screen of the registry: the title, the menus and every page
// in the tables (the fourteenth classification page too).
std::vector<FramedScreen> everyFramedScreen() {
    std::vector<FramedScreen> all{
        {"title", &TitleFrame, nullptr, TitleNoticeLines},
    };
    for (const Menu* menu : registeredMenus()) {
        all.push_back({std::string(menu->name), menu->frame, nullptr, menu->lines});
    }
    for (const PageTable* table : registeredTables()) {
        for (const Page& page : table->pages) {
            all.push_back({registeredPageName(page), page.frame, page.overlay, page.lines});
        }
    }
    return all;
}

void drawOneScreen(benchmark::State& state, const FramedScreen& screenData) {
    OffscreenBackend backend;
    Screen screen(backend);
    bench::FloorRatio ratio;
    for (auto _ : state) {
        drawScreen(screen, *screenData.frame, screenData.overlay, screenData.lines);
        benchmark::DoNotOptimize(screen.surface().pixels().data());
    }
    state.counters["xFloor"] = ratio.of(state);
}

// Counts the screens a run draws, as the program tells them.
struct ScreenCounter final : ScreenObserver {
    int screens = 0;
    void onScreen(const ScreenIdentity&) override { ++screens; }
};

void tourEveryScreen(benchmark::State& state) {
    const std::vector<ScriptItem> script = parseKeyScript(tourKeys());
    int screens = 0;
    bench::FloorRatio ratio;
    for (auto _ : state) {
        OffscreenBackend backend(script);
        ScreenCounter counter;
        benchmark::DoNotOptimize(runProgram(backend, &counter));
        screens = counter.screens;
    }
    state.counters["screens"] = screens;
    // Time per screen against the floor: the tour's ratio divided by its screens.
    state.counters["xFloorPerScreen"] = screens > 0 ? ratio.of(state) / screens : 0.0;
}

const bool registered = [] {
    for (const FramedScreen& s : everyFramedScreen()) {
        benchmark::RegisterBenchmark(("drawScreen/" + s.name).c_str(), drawOneScreen, s);
    }
    benchmark::RegisterBenchmark("tourEveryScreen", tourEveryScreen)->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace
}  // namespace medref
