#include "navigation/menu.h"

#include "content/drawing.h"
#include "navigation/main_menu.h"
#include "navigation/notices.h"
#include "navigation/page_sequence.h"

namespace medref {

const ChoiceRule* matchingRule(const Menu& menu, float answer) {
    for (const ChoiceRule& rule : menu.rules) {
        if (static_cast<float>(rule.low) <= answer && answer <= static_cast<float>(rule.high)) {
            return &rule;
        }
    }
    return nullptr;
}

ChoiceAction matchRule(const Menu& menu, float answer) {
    const ChoiceRule* rule = matchingRule(menu, answer);
    return rule != nullptr ? rule->action : menu.fallThrough;
}

MenuExit runMenu(Screen& screen, const Menu& menu) {
    for (;;) {
        screen.beginScreen({.name = menu.name});
        drawScreen(screen, *menu.frame, nullptr, menu.lines);
        screen.placeCursor(menu.promptCell);
        const float answer = screen.promptNumber(menu.promptText);
        const ChoiceAction action = matchRule(menu, answer);
        switch (action.kind) {
            case ActionKind::WrongNumber:
                showWrongNumberNotice(screen, menu.notice);
                break;
            case ActionKind::ShowPage:
                showRegisteredPage(screen,
                                   *menu.pages[static_cast<std::size_t>(action.pageNumber - 1)]);
                break;
            case ActionKind::RunPageSequence:
                runPageSequence(screen, *action.sequence);
                break;
            case ActionKind::MenuAgain:
                break;
            case ActionKind::OpenSection:
                if (action.entry->run(screen) == SectionOutcome::EndProgram) {
                    return MenuExit::SectionEnded;
                }
                break;
            case ActionKind::BackToMainMenu:
                return MenuExit::BackToMainMenu;
            case ActionKind::EndProgram:
                return MenuExit::EndProgram;
            case ActionKind::CloseProgram:
                showClosingNotice(screen);
                return MenuExit::Closed;
        }
    }
}

}  // namespace medref
