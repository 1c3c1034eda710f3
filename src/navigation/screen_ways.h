#pragma once

// The answers that bring the program from its start to each of its screens,
// found from the menus' rules as the registry is: a new section or page has
// its way with its rule.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "navigation/menu.h"

namespace medref {

// The lines typed at the prompts on the way, in order, each ended by Enter
// ('\r'): "5\r13\r" for "class-page-13".
using ScreenWay = std::string;

struct ScreenWayEntry {
    std::string_view name;  // the registry's
    ScreenWay way;
};

// Every screen that a choice reaches, each once, in the order a walk over
// the menus' rules first comes to it, with its way. The way to the title and
// the main menu is empty: they come first.
std::span<const ScreenWayEntry> screenWays();

// The same walk from a menu's prompt: the menu itself with an empty way,
// then every screen its choices reach.
std::vector<ScreenWayEntry> waysFrom(const Menu& menu);

// The way to the screen of that registry name, or nullptr for a name that is
// not a screen a choice reaches (a page held but never shown, say).
const ScreenWay* wayTo(std::string_view screenName);

}  // namespace medref
