#include "navigation/tour.h"

#include <optional>
#include <string_view>
#include <vector>

#include "navigation/main_menu.h"
#include "navigation/menu_choices.h"
#include "navigation/page_sequence.h"

namespace medref {

namespace {

// The key script writes Enter as \r.
std::string scriptKeys(std::string_view typed) {
    std::string keys;
    for (const char c : typed) {
        if (c == '\r') {
            keys += "\\r";
        } else {
            keys += c;
        }
    }
    return keys;
}

// Y at the continue prompt of each page of a sequence but the last.
std::string readThrough(const PageSequence& sequence) {
    std::string typed;
    for (std::size_t i = 1; i < sequence.pages.size(); ++i) {
        typed += GoOnAnswer;
    }
    return typed;
}

// The least number the menu gives to a rule of that kind, typed; nothing
// where no rule of that kind takes a number.
std::string firstOf(const std::vector<MenuChoice>& choices, ActionKind kind) {
    const std::optional<int> number = firstNumberOf(choices, kind);
    return number ? typedNumber(*number) : std::string();
}

std::string menuTour(const Menu& menu) {
    const std::vector<MenuChoice> choices = menuChoices(menu);
    std::string typed;
    for (const MenuChoice& choice : choices) {
        const ChoiceAction& action = choice.rule->action;
        if (action.kind == ActionKind::ShowPage) {
            typed += typedNumber(choice.number);
        } else if (action.kind == ActionKind::RunPageSequence) {
            typed += typedNumber(choice.number) + readThrough(*action.sequence);
        }
    }
    return typed + firstOf(choices, ActionKind::WrongNumber) +
           firstOf(choices, ActionKind::BackToMainMenu);
}

std::string entryTour(const MainMenuEntry& entry) {
    const SectionOpening opening = entry.opens();
    if (opening.menu != nullptr) {
        return menuTour(*opening.menu);
    }
    return opening.sequence != nullptr ? readThrough(*opening.sequence) : std::string();
}

std::string makeTour() {
    const std::vector<MenuChoice> choices = menuChoices(MainMenu);
    std::string typed = firstOf(choices, ActionKind::WrongNumber);
    for (const MenuChoice& choice : choices) {
        if (choice.rule->action.kind == ActionKind::OpenSection) {
            typed += typedNumber(choice.number) + entryTour(*choice.rule->action.entry);
        }
    }
    return scriptKeys(typed + firstOf(choices, ActionKind::CloseProgram));
}

}  // namespace

std::string menuTourKeys(const Menu& menu) {
    return scriptKeys(menuTour(menu));
}

const std::string& tourKeys() {
    static const std::string keys = makeTour();
    return keys;
}

}  // namespace medref
