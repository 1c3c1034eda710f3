#pragma once

#include <string_view>

#include "navigation/menu.h"
#include "screen/screen.h"

namespace medref {

// The names the observers are told for the two notices of every run.
inline constexpr std::string_view TitleNoticeName = "title";
inline constexpr std::string_view ClosingNoticeName = "closing-notice";

// The screens of the program's own flow that are not menus, each drawn and
// held.
void showTitleNotice(Screen& screen);
void showClosingNotice(Screen& screen);
void showWrongNumberNotice(Screen& screen, const WrongNumberNotice& notice);

}  // namespace medref
