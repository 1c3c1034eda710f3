#pragma once

#include <array>

#include "content/page.h"

namespace medref {

// The screens of the program's own flow.
extern const std::array<TextLine, 6> TitleNoticeLines;
extern const std::array<TextLine, 8> MainMenuLines;
extern const std::array<TextLine, 3> ClosingNoticeLines;

}  // namespace medref
