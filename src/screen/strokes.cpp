#include <algorithm>
#include <cstdint>
#include <cstring>

#include "screen/figure.h"

namespace medref {

namespace {

void drawRowSpan(Surface& surface, int y, int x0, int x1, std::uint8_t colour) {
    if (y < 0 || y >= surface.heightPx()) {
        return;
    }
    const int lo = std::max(std::min(x0, x1), 0);
    const int hi = std::min(std::max(x0, x1), surface.widthPx() - 1);
    if (lo <= hi) {
        std::memset(surface.row(y) + lo, colour, static_cast<std::size_t>(hi - lo) + 1);
    }
}

void drawColumnSpan(Surface& surface, int x, int y0, int y1, std::uint8_t colour) {
    if (x < 0 || x >= surface.widthPx()) {
        return;
    }
    const int lo = std::max(std::min(y0, y1), 0);
    const int hi = std::min(std::max(y0, y1), surface.heightPx() - 1);
    if (lo > hi) {
        return;
    }
    const auto stride = static_cast<std::size_t>(surface.widthPx());
    std::uint8_t* p = surface.row(lo) + x;
    for (int y = lo; y <= hi; ++y, p += stride) {
        *p = colour;
    }
}

// The steps i in [0, length] at which start + sign * i lies in [0, extent).
struct StepRange {
    std::int64_t first;
    std::int64_t last;
};

StepRange stepsInside(std::int64_t start, int sign, std::int64_t length, int extent) {
    if (sign > 0) {
        return {.first = std::max<std::int64_t>(0, -start),
                .last = std::min<std::int64_t>(length, extent - 1 - start)};
    }
    return {.first = std::max<std::int64_t>(0, start - (extent - 1)),
            .last = std::min<std::int64_t>(length, start)};
}

}  // namespace

// Bresenham's line, stepping along the longer axis from the start point. At
// step i the shorter axis has moved round(i * minor / major), an exact half
// rounding back toward the start, which is what the classic error-term loop
// picks. Only the steps whose long-axis coordinate lies on the surface are
// visited, with the error term set up for the first of them by one division,
// so a stroke reaching far off the surface costs no more than one across it.
// Every int input is safe: the deltas fit 32 bits unsigned and their product
// fits 64.
void drawStroke(Surface& surface, int x0, int y0, int x1, int y1, std::uint8_t colour) {
    if (y0 == y1) {
        drawRowSpan(surface, y0, x0, x1, colour);
        return;
    }
    if (x0 == x1) {
        drawColumnSpan(surface, x0, y0, y1, colour);
        return;
    }
    const std::int64_t dx = std::int64_t{x1} - x0;
    const std::int64_t dy = std::int64_t{y1} - y0;
    const bool xMajor = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
    const std::int64_t majorDelta = xMajor ? dx : dy;
    const std::int64_t minorDelta = xMajor ? dy : dx;
    const int majorSign = majorDelta < 0 ? -1 : 1;
    const int minorSign = minorDelta < 0 ? -1 : 1;
    const auto major = static_cast<std::uint64_t>(majorDelta < 0 ? -majorDelta : majorDelta);
    const auto minor = static_cast<std::uint64_t>(minorDelta < 0 ? -minorDelta : minorDelta);
    const std::int64_t majorStart = xMajor ? x0 : y0;
    const std::int64_t minorStart = xMajor ? y0 : x0;
    const int majorExtent = xMajor ? surface.widthPx() : surface.heightPx();
    const int minorExtent = xMajor ? surface.heightPx() : surface.widthPx();

    const StepRange steps =
        stepsInside(majorStart, majorSign, static_cast<std::int64_t>(major), majorExtent);
    if (steps.first > steps.last) {
        return;
    }
    const std::uint64_t numerator =
        static_cast<std::uint64_t>(steps.first) * minor + (major - 1) / 2;
    auto moved = static_cast<std::int64_t>(numerator / major);
    std::uint64_t error = numerator % major;
    for (std::int64_t i = steps.first; i <= steps.last; ++i) {
        const std::int64_t m = majorStart + majorSign * i;
        const std::int64_t n = minorStart + minorSign * moved;
        if (n >= 0 && n < minorExtent) {
            const int x = static_cast<int>(xMajor ? m : n);
            const int y = static_cast<int>(xMajor ? n : m);
            surface.set(x, y, colour);
        }
        error += minor;
        if (error >= major) {
            error -= major;
            ++moved;
        }
    }
}

}  // namespace medref
