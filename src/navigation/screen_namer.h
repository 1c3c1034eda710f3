#pragma once

#include <span>
#include <string>

#include "content/page.h"
#include "navigation/menu.h"
#include "screen/backend.h"
#include "screen/screen_observer.h"

namespace medref {

// Whether the cells show the line at its place, character for character.
bool showsLine(const CellGrid& cells, const TextLine& line);
// Whether they show every one of the lines (and there is at least one).
bool showsAll(const CellGrid& cells, std::span<const TextLine> lines);

// Names the screen a run shows at each hold and each prompt, by the text the
// screen carries, with the registry's names: "title", "main-menu",
// "abbrev-page-03", "suffix-notice", ... A wrong-number notice is named after
// the menu whose prompt came before it, since several menus share one
// notice text. The atlas and the tests name screens with it.
class ScreenNamer {
  public:
    // The name of the screen on hold, or "unknown" when no screen of the
    // system matches.
    std::string holdName(const DisplayView& view) const;
    // The name of the screen at a prompt; remembers the menu for the notices.
    std::string promptName(PromptKind kind, TextCell cell, const DisplayView& view);

  private:
    const Menu* lastMenu_ = nullptr;
};

}  // namespace medref
