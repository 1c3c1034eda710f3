#pragma once

#include <cstdint>

#include "screen/backend.h"
#include "screen/types.h"

namespace medref {

enum class PromptKind : std::uint8_t { Number, TextAnswer };

// Watches what the Screen does, for tools that record a run (screenshots, an
// event log). Every hook has an empty default; none may change the screen.
class ScreenObserver {
  public:
    virtual ~ScreenObserver() = default;
    virtual void onModeChange(ScreenMode /*mode*/) {}
    // A hold starts; the display shown is the one it holds.
    virtual void onHold(int /*seconds*/, std::int64_t /*ticks*/, const DisplayView& /*view*/) {}
    // A prompt has drawn its text and input mark and is about to read the
    // first key of its line.
    virtual void onPrompt(PromptKind /*kind*/, TextCell /*cell*/, const DisplayView& /*view*/) {}
    // A prompt's line is complete: the line as typed and the answer read.
    virtual void onNumberAnswer(const Text& /*line*/, float /*value*/) {}
    virtual void onTextAnswer(const Text& /*line*/, const Text& /*answer*/) {}
    // The run ends; the view is the last screen, just before it is given back.
    virtual void onRestoreDisplay(const DisplayView& /*view*/) {}
};

}  // namespace medref
