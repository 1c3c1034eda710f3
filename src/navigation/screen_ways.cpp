// The ways to the screens, made on first use by walking the main menu's rules
// as a user would: each rule's first number that the menu gives to it, into
// the section it opens, and so on to every page. Names are the registry's
// (pageIdentity's last for the whole run).

#include "navigation/screen_ways.h"

#include <optional>
#include <vector>

#include "navigation/main_menu.h"
#include "navigation/menu_choices.h"
#include "navigation/notices.h"
#include "navigation/page_sequence.h"
#include "navigation/screen_registry.h"

namespace medref {

namespace {

class WayFinder {
  public:
    std::vector<ScreenWayEntry> found;

    void walkProgram() {
        add(TitleNoticeName, {});
        walkMenu(MainMenu, {});
    }

    void walkFrom(const Menu& menu) { walkMenu(menu, {}); }

  private:
    // The first way found to a screen is kept: the walk goes in the rules'
    // order, so it is the one of the lowest numbers.
    void add(std::string_view name, const ScreenWay& way) {
        for (const ScreenWayEntry& e : found) {
            if (e.name == name) {
                return;
            }
        }
        found.push_back({name, way});
    }

    void walkMenu(const Menu& menu, const ScreenWay& way) {
        add(menu.name, way);
        const std::vector<MenuChoice> choices = menuChoices(menu);
        for (const ChoiceRule& rule : menu.rules) {
            const std::optional<int> number = firstNumberOf(choices, rule);
            if (!number) {
                continue;  // earlier rules take every number of this one
            }
            const ScreenWay next = way + typedNumber(*number);
            switch (rule.action.kind) {
                case ActionKind::WrongNumber:
                    add(menu.notice.name, next);
                    break;
                case ActionKind::ShowPage:
                    add(pageIdentity(
                            *menu.pages[static_cast<std::size_t>(rule.action.pageNumber - 1)])
                            .name,
                        next);
                    break;
                case ActionKind::RunPageSequence:
                    walkSequence(*rule.action.sequence, next);
                    break;
                case ActionKind::OpenSection:
                    walkSection(*rule.action.entry, next);
                    break;
                case ActionKind::CloseProgram:
                    add(ClosingNoticeName, next);
                    break;
                case ActionKind::MenuAgain:
                case ActionKind::BackToMainMenu:
                case ActionKind::EndProgram:
                    break;
            }
        }
    }

    void walkSequence(const PageSequence& sequence, ScreenWay way) {
        for (const Page& page : sequence.pages) {
            add(pageIdentity(page).name, way);
            way += GoOnAnswer;
        }
    }

    void walkSection(const MainMenuEntry& entry, const ScreenWay& way) {
        const SectionOpening opening = entry.opens();
        if (opening.menu != nullptr) {
            walkMenu(*opening.menu, way);
        } else if (opening.sequence != nullptr) {
            walkSequence(*opening.sequence, way);
        } else if (opening.page != nullptr) {
            add(pageIdentity(*opening.page).name, way);
        }
    }
};

}  // namespace

std::span<const ScreenWayEntry> screenWays() {
    static const std::vector<ScreenWayEntry> ways = [] {
        WayFinder finder;
        finder.walkProgram();
        return std::move(finder.found);
    }();
    return ways;
}

std::vector<ScreenWayEntry> waysFrom(const Menu& menu) {
    WayFinder finder;
    finder.walkFrom(menu);
    return std::move(finder.found);
}

const ScreenWay* wayTo(std::string_view screenName) {
    for (const ScreenWayEntry& entry : screenWays()) {
        if (entry.name == screenName) {
            return &entry.way;
        }
    }
    return nullptr;
}

}  // namespace medref
