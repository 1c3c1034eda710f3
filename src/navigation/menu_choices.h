#pragma once

// How a menu reads the whole numbers typed at its prompt: which of its rules
// each one goes to. The tour and the ways to the screens both read a menu
// through this, so that where rules overlap they take the numbers the
// program gives them, not the numbers their bounds name.

#include <optional>
#include <string>
#include <vector>

#include "navigation/menu.h"

namespace medref {

// A whole number and the rule the menu gives it to.
struct MenuChoice {
    int number = 0;
    const ChoiceRule* rule = nullptr;
};

// Every whole number within some rule's bounds, in increasing order, with
// the rule that matchingRule gives it to: the first whose bounds hold it.
std::vector<MenuChoice> menuChoices(const Menu& menu);

// The least of the choices given to this rule; none when earlier rules take
// every number of its bounds.
std::optional<int> firstNumberOf(const std::vector<MenuChoice>& choices, const ChoiceRule& rule);

// The least of the choices given to a rule of that kind.
std::optional<int> firstNumberOf(const std::vector<MenuChoice>& choices, ActionKind kind);

// The line typed for a number at a prompt, with its Enter: "13\r".
std::string typedNumber(int number);

}  // namespace medref
