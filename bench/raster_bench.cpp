// Figures and fills of the program's frames, next to the surface floor.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench_floor.h"
#include "content/frame_styles.h"
#include "screen/figure.h"
#include "screen/fill.h"
#include "screen/surface.h"

namespace medref {
namespace {

enum class Work : std::uint8_t { FillOnly, DrawAndFill };

// A colour other than the given two, so that alternate fills of one region
// each find it holding none of their own colour, as a fresh screen would.
std::uint8_t otherColour(std::uint8_t a, std::uint8_t b) {
    std::uint8_t c = 1;
    while (c == a || c == b) {
        ++c;
    }
    return c;
}

void drawFrame(Surface& surface, Pen& pen, const FrameStyle& style) {
    pen = {320, 175, 15};
    drawFigure(surface, pen, style.moveFigure, 15);
    drawFigure(surface, pen, style.outlineFigure, 15);
}

// The surface is cleared once; after that the fill colour alternates, so each
// iteration repaints the whole region without a clear inside the timing.
void frameBenchmark(benchmark::State& state, const FrameStyle& style, Work work) {
    Surface surface{640, 350};
    Pen pen;
    drawFrame(surface, pen, style);
    const int seedX = pen.x - 1;
    const int seedY = pen.y - 1;
    const auto border = static_cast<std::uint8_t>(style.borderColour);
    const auto fill = static_cast<std::uint8_t>(style.fillColour.value_or(1));
    const std::uint8_t colours[2] = {fill, otherColour(fill, border)};

    FillStats stats;
    unsigned turn = 0;
    bench::FloorRatio ratio;
    for (auto _ : state) {
        if (work == Work::DrawAndFill) {
            drawFrame(surface, pen, style);
        }
        stats = fillRegion(surface, seedX, seedY, colours[turn++ & 1], border);
        benchmark::DoNotOptimize(surface.row(0));
        benchmark::ClobberMemory();
    }
    state.counters["xFloor"] = ratio.of(state);
    state.counters["pixels"] = static_cast<double>(stats.pixelsPainted);
    state.counters["peakPendingSeeds"] = static_cast<double>(stats.peakPendingSeeds);
}

void surfaceFloor(benchmark::State& state) {
    std::vector<std::uint8_t> bytes(bench::SurfaceBytes);
    std::uint8_t value = 0;
    for (auto _ : state) {
        bench::touchOnce(bytes, value++);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(2 * bench::SurfaceBytes));
    state.counters["floorNs"] = bench::surfaceFloorNs();
}

BENCHMARK(surfaceFloor);
BENCHMARK_CAPTURE(frameBenchmark, CprMenuSurround_Fill, CprMenuFrame, Work::FillOnly);
BENCHMARK_CAPTURE(frameBenchmark, CprMenuSurround_DrawAndFill, CprMenuFrame, Work::DrawAndFill);
BENCHMARK_CAPTURE(frameBenchmark, HotlineFrame_Fill, HotlineFrame, Work::FillOnly);
BENCHMARK_CAPTURE(frameBenchmark, HotlineFrame_DrawAndFill, HotlineFrame, Work::DrawAndFill);

}  // namespace
}  // namespace medref
