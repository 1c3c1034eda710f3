#include "content/drawing.h"
#include "navigation/menu.h"
#include "navigation/page_sequence.h"

namespace medref {

ChoiceAction matchRule(const Menu& menu, float answer) {
    for (const ChoiceRule& rule : menu.rules) {
        if (static_cast<float>(rule.low) <= answer && answer <= static_cast<float>(rule.high)) {
            return rule.action;
        }
    }
    return menu.fallThrough;
}

void showWrongNumberNotice(Screen& screen, const WrongNumberNotice& notice) {
    if (notice.clearFirst) {
        screen.clear();
    }
    screen.setMode(notice.mode);
    screen.printLine(notice.row, notice.column, notice.text);
    screen.hold(notice.holdSeconds);
}

SectionOutcome runMenu(Screen& screen, const Menu& menu) {
    for (;;) {
        drawScreen(screen, *menu.frame, nullptr, menu.lines);
        screen.placeCursor(menu.promptCell);
        const float answer = screen.promptNumber(menu.promptText);
        const ChoiceAction action = matchRule(menu, answer);
        switch (action.kind) {
            case ActionKind::WrongNumber:
                showWrongNumberNotice(screen, menu.notice);
                break;
            case ActionKind::ShowPage:
                showPage(screen, *menu.pages[static_cast<std::size_t>(action.pageNumber - 1)]);
                break;
            case ActionKind::RunPageSequence:
                runPageSequence(screen, *action.sequence);
                break;
            case ActionKind::MenuAgain:
                break;
            case ActionKind::BackToMainMenu:
                return SectionOutcome::BackToMainMenu;
            case ActionKind::EndProgram:
            case ActionKind::OpenSection:
            case ActionKind::CloseProgram:
                // A section menu has no sections to open; anything else ends.
                return SectionOutcome::EndProgram;
        }
    }
}

}  // namespace medref
