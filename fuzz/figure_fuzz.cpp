// Any text through drawFigure: it ends normally or with fatal error 5, and
// strokes are clipped, never moved. The same figure is drawn on a small and a
// full-size surface from the same pen; since clipping only drops pixels, the
// small surface must equal the full one's top-left corner, which catches a
// clipped stroke that wraps onto another row as well as one written outside.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz_check.h"
#include "screen/fatal_error.h"
#include "screen/figure.h"

namespace {

using medref::fuzz::require;

struct Outcome {
    medref::Pen pen;
    bool failed = false;
};

Outcome draw(medref::Surface& surface, medref::Pen start, std::string_view figure,
             std::uint8_t mask) {
    Outcome outcome{start, false};
    try {
        medref::drawFigure(surface, outcome.pen, figure, mask);
    } catch (const medref::FatalError& error) {
        require(error.number == 5 && error.position == medref::FatalPosition::AtDrawFigure);
        outcome.failed = true;
    }
    return outcome;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) {
        return 0;
    }
    // Two bytes place the pen, on or off the surface; one picks the mode's
    // colour mask; the rest is the figure.
    const std::uint8_t mask = (data[2] & 1) != 0 ? 15 : 3;
    const medref::Pen start{static_cast<std::int8_t>(data[0]) * 6,
                            static_cast<std::int8_t>(data[1]) * 3,
                            static_cast<std::uint8_t>(15 & mask)};
    const std::string_view figure(reinterpret_cast<const char*>(data + 3), size - 3);

    medref::Surface small{23, 17};
    static medref::Surface full{640, 350};  // kept between runs: clearing is cheaper than a new one
    full.fill(0);
    const Outcome a = draw(small, start, figure, mask);
    const Outcome b = draw(full, start, figure, mask);

    require(a.failed == b.failed);
    require(a.pen.x == b.pen.x && a.pen.y == b.pen.y && a.pen.colour == b.pen.colour);
    require(a.pen.colour <= mask);
    require(small.widthPx() == 23 && small.heightPx() == 17 && small.pixels().size() == 23u * 17u);
    require(full.widthPx() == 640 && full.heightPx() == 350 && full.pixels().size() == 640u * 350u);
    for (int y = 0; y < small.heightPx(); ++y) {
        for (int x = 0; x < small.widthPx(); ++x) {
            require(small.at(x, y) == full.at(x, y));
        }
    }
    for (const std::uint8_t pixel : small.pixels()) {
        require(pixel <= mask);
    }
    return 0;
}
