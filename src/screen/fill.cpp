#include "screen/fill.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "screen/row_scan.h"

// The fill follows the classic run-and-stack scheme: pop a seed, paint its
// run from border to border, and push one seed for every stretch of the rows
// above and below that still holds a pixel of another colour than the fill.
//
// Pixels that already carry the fill colour are painted over where a run
// crosses them, but a stretch made only of them seeds nothing, so a fill does
// not pass through such a stretch to what lies behind it.

namespace medref {

namespace {

// A pending seed, with the run that pushed it. That run lies on the row
// parentDy away (0 for the first seed) and is painted already, so the part of
// that row over it holds nothing to seed and need not be read again. Because
// the parent run reached from border to border, no stretch of its row crosses
// its ends, and skipping it pushes exactly the seeds that reading it would.
struct Seed {
    int x;
    int y;
    int parentFirst;
    int parentEnd;
    int parentDy;
};

class RunFill {
  public:
    RunFill(Surface& surface, std::uint8_t fill, std::uint8_t border)
        : surface_(surface), width_(surface.widthPx()), fill_(fill), border_(border) {
        pending_.reserve(64);
    }

    FillStats run(int x, int y) {
        stats_.peakPendingSeeds = 1;
        spread({.x = x, .y = y, .parentFirst = 0, .parentEnd = 0, .parentDy = 0});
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
    void spread(const Seed& seed) {
        std::uint8_t* row = surface_.row(seed.y);
        const std::uint8_t* scan = row;
        const int first =
            static_cast<int>(rowscan::afterLastByte(scan, scan + seed.x, border_) - scan);
        const int end =
            static_cast<int>(rowscan::findByte(scan + seed.x, scan + width_, border_) - scan);
        std::memset(row + first, fill_, static_cast<std::size_t>(end - first));
        stats_.pixelsPainted += static_cast<std::size_t>(end - first);

        for (const int dy : {-1, 1}) {
            const int y = seed.y + dy;
            if (y < 0 || y >= surface_.heightPx()) {
                continue;
            }
            if (dy == seed.parentDy) {
                seedStretches(y, -dy, first, std::min(end, seed.parentFirst), first, end);
                seedStretches(y, -dy, std::max(first, seed.parentEnd), end, first, end);
            } else {
                seedStretches(y, -dy, first, end, first, end);
            }
        }
        stats_.peakPendingSeeds = std::max(stats_.peakPendingSeeds, pending_.size());
    }

    // Splits [from, to) of row y into stretches without the border colour
    // and pushes the first pixel of each that is not yet of the fill colour.
    // The run [runFirst, runEnd) that is looking lies parentDy rows away.
    void seedStretches(int y, int parentDy, int from, int to, int runFirst, int runEnd) {
        const std::uint8_t* row = surface_.row(y);
        const std::uint8_t* stop = row + to;
        const std::uint8_t* p = row + from;
        while (p < stop) {
            p = rowscan::findOtherByte(p, stop, border_);
            if (p == stop) {
                break;
            }
            const std::uint8_t* stretchEnd = rowscan::findByte(p, stop, border_);
            const std::uint8_t* open = rowscan::findOtherByte(p, stretchEnd, fill_);
            if (open != stretchEnd) {
                pending_.push_back({.x = static_cast<int>(open - row),
                                    .y = y,
                                    .parentFirst = runFirst,
                                    .parentEnd = runEnd,
                                    .parentDy = parentDy});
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
    return RunFill(surface, fillColour, borderColour).run(seedX, seedY);
}

}  // namespace medref
