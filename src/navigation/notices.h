#pragma once

#include "navigation/menu.h"
#include "screen/screen.h"

namespace medref {

// The screens of the program's own flow that are not menus, each drawn and
// held.
void showTitleNotice(Screen& screen);
void showClosingNotice(Screen& screen);
void showWrongNumberNotice(Screen& screen, const WrongNumberNotice& notice);

}  // namespace medref
