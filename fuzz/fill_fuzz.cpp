// Random pictures, then one fill: it never leaves the surface, paints only
// pixels of the 4-connected region that a plain breadth-first flood finds
// (all of them when no pixel held the fill colour before), and its stack of
// pending seeds stays bounded by the region.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <utility>
#include <vector>

#include "fuzz_check.h"
#include "screen/figure.h"
#include "screen/fill.h"

namespace {

using medref::fuzz::require;

// Which pixels the fill may paint: the region reached through non-border
// pixels by steps left, right, up and down.
std::vector<bool> regionOf(const medref::Surface& s, int seedX, int seedY, std::uint8_t border,
                           std::size_t& regionPx) {
    std::vector<bool> in(s.pixels().size(), false);
    regionPx = 0;
    if (!s.contains(seedX, seedY) || s.at(seedX, seedY) == border) {
        return in;
    }
    auto index = [&](int x, int y) { return static_cast<std::size_t>(y) * s.widthPx() + x; };
    std::deque<std::pair<int, int>> queue{{seedX, seedY}};
    in[index(seedX, seedY)] = true;
    while (!queue.empty()) {
        const auto [x, y] = queue.front();
        queue.pop_front();
        ++regionPx;
        const std::pair<int, int> steps[] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
        for (const auto& [nx, ny] : steps) {
            if (s.contains(nx, ny) && s.at(nx, ny) != border && !in[index(nx, ny)]) {
                in[index(nx, ny)] = true;
                queue.emplace_back(nx, ny);
            }
        }
    }
    return in;
}

class Bytes {
  public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return pos_ >= size_; }
    int next() { return pos_ < size_ ? data_[pos_++] : 0; }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes in(data, size);
    const int w = 1 + in.next() % 40;
    const int h = 1 + in.next() % 30;
    const auto border = static_cast<std::uint8_t>(in.next() & 15);
    const auto fill = static_cast<std::uint8_t>(in.next() & 15);
    const int seedX = in.next() % (w + 2) - 1;
    const int seedY = in.next() % (h + 2) - 1;
    medref::Surface surface{w, h, static_cast<std::uint8_t>(in.next() & 15)};

    // Each stroke: a colour byte, then its end points, reaching a little past
    // every edge.
    while (!in.empty()) {
        const auto colour = static_cast<std::uint8_t>(in.next() & 15);
        const int x0 = in.next() % (w + 8) - 4;
        const int y0 = in.next() % (h + 8) - 4;
        const int x1 = in.next() % (w + 8) - 4;
        const int y1 = in.next() % (h + 8) - 4;
        medref::drawStroke(surface, x0, y0, x1, y1, colour);
    }

    bool heldFill = false;
    for (const std::uint8_t pixel : surface.pixels()) {
        heldFill = heldFill || pixel == fill;
    }
    std::size_t regionPx = 0;
    const std::vector<bool> region = regionOf(surface, seedX, seedY, border, regionPx);
    const medref::Surface before = surface;
    const medref::FillStats stats = medref::fillRegion(surface, seedX, seedY, fill, border);

    require(surface.widthPx() == w && surface.heightPx() == h);
    require(surface.pixels().size() == before.pixels().size());
    std::size_t fillPx = 0;
    for (std::size_t i = 0; i < region.size(); ++i) {
        const bool changed = surface.pixels()[i] != before.pixels()[i];
        require(!changed || (region[i] && surface.pixels()[i] == fill));
        require(!region[i] || heldFill || surface.pixels()[i] == fill);
        fillPx += region[i] && surface.pixels()[i] == fill ? 1 : 0;
    }
    require(stats.pixelsPainted <= regionPx && stats.pixelsPainted <= fillPx);
    require(heldFill || stats.pixelsPainted == regionPx);
    // A pending seed is a region pixel pushed by the run above or below it,
    // and each run is painted once, so the stack never holds more than two
    // seeds per pixel of the region, plus the first.
    require(stats.peakPendingSeeds <= 2 * regionPx + 1);
    require(regionPx > 0 || stats.peakPendingSeeds == 0);
    return 0;
}
