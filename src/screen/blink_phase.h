#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

#include "screen/backend.h"

namespace medref {

// The blink phase of the text display: blinking cells show and hide in turn
// every 16 frames of 70 Hz, while any is on the display. Each display that
// paints pixels (the window, the web page) keeps one and asks it when to
// wake and what to paint.
class BlinkPhase {
  public:
    static constexpr std::int64_t HalfPeriodNs = 16'000'000'000 / 70;

    // A view was presented: a phase starts, shown, when blinking cells come
    // on the display, and ends, shown, when the last one goes.
    void follow(const DisplayView& view, std::int64_t nowNs) {
        const bool blinks = view.mode == ScreenMode::Text && view.cells.anyBlinking();
        if (blinks && !blinking_) {
            visible_ = true;
            nextNs_ = nowNs + HalfPeriodNs;
        }
        blinking_ = blinks;
        if (!blinks) {
            visible_ = true;
        }
    }

    // Turns the phase over when its time has come; true when it did, and
    // the display must be painted again. A late call turns it once and
    // counts the next turn from now, never from the past.
    bool advance(std::int64_t nowNs) {
        if (!blinking_ || nowNs < nextNs_) {
            return false;
        }
        visible_ = !visible_;
        nextNs_ = std::max(nextNs_ + HalfPeriodNs, nowNs + 1);
        return true;
    }

    // Whether blinking cells show now.
    bool visible() const { return visible_; }

    // The deadline, or the next turn of the phase if that comes first.
    std::optional<std::int64_t> nextWakeNs(std::optional<std::int64_t> deadlineNs) const {
        if (!blinking_) {
            return deadlineNs;
        }
        return deadlineNs ? std::min(*deadlineNs, nextNs_) : nextNs_;
    }

  private:
    bool blinking_ = false;
    bool visible_ = true;
    std::int64_t nextNs_ = 0;
};

}  // namespace medref
