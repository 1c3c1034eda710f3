#include "screen/fill.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "screen/row_scan.h"

namespace medref {

namespace {

struct Seed {
    int x;
    int y;
};

class RunFill {
  public:
    RunFill(Surface& surface, std::uint8_t fill, std::uint8_t border)
        : surface_(surface), width_(surface.widthPx()), fill_(fill), border_(border) {
        pending_.reserve(64);
    }

    FillStats run(Seed first) {
        stats_.peakPendingSeeds = 1;
        spread(first);
        while (!pending_.empty()) {
            const Seed seed = pending_.back();
            pending_.pop_back();
            // Every pushed seed held another colour when pushed. If it has the
            // fill colour now, a run painted since covers it: that run reached
            // from border to border and has already looked at its neighbours.
            if (surface_.row(seed.y)[seed.x] != fill_) {
                spread(seed);
            }
        }
        return stats_;
    }

  private:
    // Paints the seed's run, then seeds the stretches above and below it.
    void spread(Seed seed) {
        std::uint8_t* row = surface_.row(seed.y);
        const std::uint8_t* scan = row;
        const int first =
            static_cast<int>(rowscan::afterLastByte(scan, scan + seed.x, border_) - scan);
        const int end =
            static_cast<int>(rowscan::findByte(scan + seed.x, scan + width_, border_) - scan);
        std::memset(row + first, fill_, static_cast<std::size_t>(end - first));
        stats_.pixelsPainted += static_cast<std::size_t>(end - first);

        if (seed.y > 0) {
            seedStretches(seed.y - 1, first, end);
        }
        if (seed.y + 1 < surface_.heightPx()) {
            seedStretches(seed.y + 1, first, end);
        }
        stats_.peakPendingSeeds = std::max(stats_.peakPendingSeeds, pending_.size());
    }

    // Splits [first, end) of row y into stretches without the border colour
    // and pushes the first pixel of each that is not yet of the fill colour.
    void seedStretches(int y, int first, int end) {
        const std::uint8_t* row = surface_.row(y);
        const std::uint8_t* stop = row + end;
        const std::uint8_t* p = row + first;
        while (p < stop) {
            p = rowscan::findOtherByte(p, stop, border_);
            if (p == stop) {
                break;
            }
            const std::uint8_t* stretchEnd = rowscan::findByte(p, stop, border_);
            const std::uint8_t* open = rowscan::findOtherByte(p, stretchEnd, fill_);
            if (open != stretchEnd) {
                pending_.push_back({static_cast<int>(open - row), y});
            }
            p = stretchEnd;
        }
    }

    Surface& surface_;
    int width_;
    std::uint8_t fill_;
    std::uint8_t border_;
    std::vector<Seed> pending_;
    FillStats stats_;
};

}  // namespace

FillStats fillRegion(Surface& surface, int seedX, int seedY, std::uint8_t fillColour,
                     std::uint8_t borderColour) {
    if (!surface.contains(seedX, seedY) || surface.at(seedX, seedY) == borderColour) {
        return {};
    }
    return RunFill(surface, fillColour, borderColour).run({seedX, seedY});
}

}  // namespace medref
