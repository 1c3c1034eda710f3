#include "screen/backends/browser/display.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "screen/backends/browser/events.h"
#include "screen/backends/browser/words.h"
#include "screen/mode_facts.h"
#include "screen/render.h"

// The page's side of the display: Module.medrefPage, set up by web/page.js
// before the program starts.

// Waits until the page has an event for the program or timeoutMs have passed
// (a negative timeout waits for an event only). Returns at once when events
// are already queued.
EM_ASYNC_JS(void, medref_page_wait, (double timeoutMs),
            { await Module.medrefPage.wait(timeoutMs); });

// Moves up to `capacity` queued events into `out`; returns how many.
EM_JS(int, medref_page_take, (std::int32_t * out, int capacity),
      { return Module.medrefPage.take(HEAP32.subarray(out >> 2, (out >> 2) + capacity)); });

EM_JS(double, medref_page_now_ms, (), { return Module.medrefPage.nowMs(); });

// Shows widthPx x heightPx RGBA pixels (in memory order R, G, B, A).
EM_JS(void, medref_page_paint, (const std::uint32_t* rgba, int widthPx, int heightPx), {
    Module.medrefPage.paint(HEAPU8.subarray(rgba, rgba + widthPx * heightPx * 4), widthPx,
                            heightPx);
});

// The screen's words for the page's text copy: one line a row (UTF-8), the
// input mark's row and column (0 when no prompt reads a line), and what the
// screen says of its notes (ASCII).
EM_JS(void, medref_page_words,
      (const char* text, int length, int markRow, int markColumn, const char* caption,
       int captionLength),
      {
          Module.medrefPage.words(UTF8ToString(text, length), markRow, markColumn,
                                  UTF8ToString(caption, captionLength));
      });

EM_JS(void, medref_page_restore, (), { Module.medrefPage.restore(); });

EM_JS(void, medref_page_report_end,
      (const char* reason, int reasonLength, int exitStatus, const char* report, int reportLength),
      {
          Module.medrefPage.ended(UTF8ToString(reason, reasonLength), exitStatus,
                                  UTF8ToString(report, reportLength));
      });

namespace medref {

namespace {

// Canvas pixels are bytes R, G, B, A in memory, which a little-endian word
// holds as 0xAABBGGRR.
constexpr std::array<std::uint32_t, 16> canvasPalette() {
    std::array<std::uint32_t, 16> palette{};
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const std::uint32_t rgb = StandardPalette[i];
        palette[i] = 0xFF000000u | ((rgb & 0xFFu) << 16) | (rgb & 0xFF00u) | ((rgb >> 16) & 0xFFu);
    }
    return palette;
}

constexpr std::array<std::uint32_t, 16> CanvasPalette = canvasPalette();

}  // namespace

BrowserDisplay::BrowserDisplay() = default;

std::int64_t BrowserDisplay::nowNs() {
    return static_cast<std::int64_t>(std::floor(medref_page_now_ms() * 1e6));
}

void BrowserDisplay::present(const DisplayView& view) {
    view_.emplace(view);
    blink_.follow(view, nowNs());
    paint();
    std::string words = browserWords(view.mode, view.cells);
    const TextCell mark = view.inputMark.value_or(TextCell{0, 0});
    if (words != words_ || mark != markShown_ || view.caption != captionShown_) {
        words_ = std::move(words);
        markShown_ = mark;
        captionShown_ = view.caption;
        medref_page_words(words_.data(), static_cast<int>(words_.size()), mark.row, mark.column,
                          captionShown_.data(), static_cast<int>(captionShown_.size()));
    }
}

void BrowserDisplay::paint() {
    Surface picture = renderStandardColours(*view_, blink_.visible());
    if (picture == shown_) {
        return;
    }
    shown_ = std::move(picture);
    rgba_.resize(shown_.pixels().size());
    std::transform(shown_.pixels().begin(), shown_.pixels().end(), rgba_.begin(),
                   [](std::uint8_t colour) { return CanvasPalette[colour & 15u]; });
    medref_page_paint(rgba_.data(), shown_.widthPx(), shown_.heightPx());
}

void BrowserDisplay::takeQueued(std::vector<InputEvent>& events) {
    std::array<std::int32_t, 64> queued{};
    for (;;) {
        const int count = medref_page_take(queued.data(), static_cast<int>(queued.size()));
        for (int i = 0; i < count; ++i) {
            if (const auto event = decodeBrowserEvent(queued[static_cast<std::size_t>(i)])) {
                events.push_back(*event);
            }
        }
        if (count < static_cast<int>(queued.size())) {
            return;
        }
    }
}

void BrowserDisplay::waitInput(std::optional<std::int64_t> deadlineNs,
                               std::vector<InputEvent>& arrived) {
    for (;;) {
        takeQueued(arrived);
        const std::int64_t now = nowNs();
        if (blink_.advance(now)) {
            paint();
        }
        if (!arrived.empty() || (deadlineNs && now >= *deadlineNs)) {
            return;
        }
        // Rounded up to whole milliseconds, so that the page's timer never
        // wakes the program before the moment is due.
        const std::optional<std::int64_t> wake = blink_.nextWakeNs(deadlineNs);
        double timeoutMs = -1;
        if (wake) {
            timeoutMs =
                static_cast<double>((std::max<std::int64_t>(*wake - now, 0) + 999'999) / 1'000'000);
        }
        medref_page_wait(timeoutMs);
    }
}

void BrowserDisplay::restoreDisplay() {
    view_.reset();
    shown_ = Surface();
    words_.clear();
    markShown_ = TextCell{0, 0};
    captionShown_.clear();
    blink_ = BlinkPhase();
    medref_page_restore();
}

void BrowserDisplay::reportEnd(std::string_view reason, int exitStatus, std::string_view report) {
    medref_page_report_end(reason.data(), static_cast<int>(reason.size()), exitStatus,
                           report.data(), static_cast<int>(report.size()));
}

}  // namespace medref
