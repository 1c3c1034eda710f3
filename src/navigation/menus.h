#pragma once

#include "navigation/menu.h"

namespace medref {

// The main menu as a Menu record; runProgram carries out its OpenSection,
// CloseProgram and EndProgram itself.
extern const Menu MainMenu;

extern const Menu AbbrevMenu;
extern const Menu SuffixMenu;
extern const Menu CprMenu;
extern const Menu ClassMenu;

}  // namespace medref
