#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "screen/backend.h"
#include "screen/blink_phase.h"
#include "screen/surface.h"

namespace medref {

// The display as a canvas on a web page (web/page.js holds the page's side).
// One thread: a wait hands control back to the browser through Asyncify and
// comes back when the page has a key for the program or the deadline has
// passed, so the page stays responsive and nothing runs while nothing is due.
// The canvas is repainted only when the picture changes.
class BrowserDisplay final : public Backend {
  public:
    BrowserDisplay();

    void present(const DisplayView& view) override;
    void waitInput(std::optional<std::int64_t> deadlineNs,
                   std::vector<InputEvent>& arrived) override;
    std::int64_t nowNs() override;
    // The page shows that the program has ended; keys are no longer read.
    void restoreDisplay() override;

    // Tells the page how the run ended: the end's name, the exit status and
    // the fatal error's report line or the failure message (may be empty).
    static void reportEnd(std::string_view reason, int exitStatus, std::string_view report);

  private:
    void paint();
    void takeQueued(std::vector<InputEvent>& events);

    std::optional<DisplayView> view_;
    Surface shown_;  // what the canvas holds, in standard colours
    std::vector<std::uint32_t> rgba_;
    std::string words_;  // the text the page was last given
    TextCell markShown_{0, 0};
    std::string captionShown_;
    BlinkPhase blink_;
};

}  // namespace medref
