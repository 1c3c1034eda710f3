#pragma once

#include <string>
#include <vector>

#include "navigation/menu.h"
#include "screen/backend.h"
#include "screen/screen_observer.h"

namespace medref {

// Names the screen a run shows at each hold and each prompt, by the text
// the screen carries: "title", "main-menu", "abbrev-page-03",
// "suffix-notice", ... A wrong-number notice is named after the menu whose
// prompt came before it, since several menus share one notice text.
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

// Every distinct screen a run can show, each name once, in no given order.
std::vector<std::string> allScreenNames();

}  // namespace medref
