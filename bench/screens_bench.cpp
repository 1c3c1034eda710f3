// The full drawing of every framed screen, and a scripted tour through every
// screen of the system on the virtual clock, against the surface floor.

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench_floor.h"
#include "content/abbrev_section.h"
#include "content/category_section.h"
#include "content/class_section.h"
#include "content/cpr_section.h"
#include "content/drawing.h"
#include "content/frame_styles.h"
#include "content/hotline_page.h"
#include "content/program_screens.h"
#include "content/suffix_section.h"
#include "navigation/menus.h"
#include "navigation/program.h"
#include "screen/backends/offscreen_backend.h"

namespace medref {
namespace {

struct FramedScreen {
    std::string name;
    const FrameStyle* frame;
    const FrameStyle* overlay;
    std::span<const TextLine> lines;
};

template <std::size_t N>
void addPages(std::vector<FramedScreen>& out, const std::string& prefix,
              const std::array<Page, N>& pages) {
    for (std::size_t i = 0; i < N; ++i) {
        out.push_back({prefix + std::to_string(i + 1), pages[i].frame, pages[i].overlay,
                       pages[i].lines});
    }
}

std::vector<FramedScreen> everyFramedScreen() {
    std::vector<FramedScreen> all{
        {"Title", &TitleFrame, nullptr, TitleNoticeLines},
    };
    for (const Menu* menu : {&MainMenu, &AbbrevMenu, &SuffixMenu, &CprMenu, &ClassMenu}) {
        all.push_back({std::string(menu->name), menu->frame, nullptr, menu->lines});
    }
    addPages(all, "AbbrevPage", AbbrevPages);
    addPages(all, "CategoryPage", CategoryPages);
    addPages(all, "SuffixPage", SuffixPages);
    addPages(all, "ClassPage", ClassPages);
    addPages(all, "LabTestsPage", LabTestsPages);
    for (const auto& [name, page] : {std::pair{"CprPage", &CprDiabeticPage},
                                     std::pair{"LabValuesPage", &LabValuesPage},
                                     std::pair{"HotlinePage", &HotlinePage}}) {
        all.push_back({name, page->frame, page->overlay, page->lines});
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

std::string tourKeys() {
    std::ifstream in(MEDREF_TOUR_KEYS_FILE);
    std::stringstream text;
    text << in.rdbuf();
    std::string keys = text.str();
    while (!keys.empty() && (keys.back() == '\n' || keys.back() == ' ')) {
        keys.pop_back();
    }
    return keys;
}

// Counts the screens a run shows: every hold and every prompt.
struct ScreenCounter final : ScreenObserver {
    int screens = 0;
    void onHold(int, std::int64_t, const DisplayView&) override { ++screens; }
    void onPrompt(PromptKind, TextCell, const DisplayView&) override { ++screens; }
};

void tourEveryScreen(benchmark::State& state) {
    const std::vector<ScriptItem> script = parseKeyScript(tourKeys());
    if (script.empty()) {
        state.SkipWithError("no tour script at " MEDREF_TOUR_KEYS_FILE);
        return;
    }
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
    benchmark::RegisterBenchmark("tourEveryScreen", tourEveryScreen)
        ->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace
}  // namespace medref
