#include "navigation/menu_choices.h"

#include <algorithm>
#include <climits>

namespace medref {

namespace {

std::optional<int> firstWhere(const std::vector<MenuChoice>& choices, auto taken) {
    const auto found = std::find_if(choices.begin(), choices.end(), taken);
    return found == choices.end() ? std::nullopt : std::optional<int>(found->number);
}

}  // namespace

std::vector<MenuChoice> menuChoices(const Menu& menu) {
    int low = INT_MAX;
    int high = INT_MIN;
    for (const ChoiceRule& rule : menu.rules) {
        low = std::min(low, rule.low);
        high = std::max(high, rule.high);
    }
    std::vector<MenuChoice> choices;
    // Counted wide, so that a rule up to INT_MAX ends the loop.
    for (long long n = low; n <= high; ++n) {
        if (const ChoiceRule* rule = matchingRule(menu, static_cast<float>(n))) {
            choices.push_back({.number = static_cast<int>(n), .rule = rule});
        }
    }
    return choices;
}

std::optional<int> firstNumberOf(const std::vector<MenuChoice>& choices, const ChoiceRule& rule) {
    return firstWhere(choices, [&](const MenuChoice& c) { return c.rule == &rule; });
}

std::optional<int> firstNumberOf(const std::vector<MenuChoice>& choices, ActionKind kind) {
    return firstWhere(choices, [&](const MenuChoice& c) { return c.rule->action.kind == kind; });
}

std::string typedNumber(int number) {
    return std::to_string(number) + '\r';
}

}  // namespace medref
