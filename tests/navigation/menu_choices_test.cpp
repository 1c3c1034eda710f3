// A menu whose rules overlap, read by the tour and the ways to the screens as
// the program reads an answer: a number goes to the first rule that holds it,
// however many later rules hold it too.

#include "navigation/menu_choices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "content/abbrev_section.h"
#include "content/cpr_section.h"
#include "navigation/screen_ways.h"
#include "navigation/tour.h"

namespace medref {
namespace {

constexpr ChoiceAction showPage(int n) {
    return {.kind = ActionKind::ShowPage, .pageNumber = n, .sequence = nullptr, .entry = nullptr};
}
constexpr ChoiceAction BackAction{ActionKind::BackToMainMenu};
constexpr ChoiceAction ReadLabTests{.kind = ActionKind::RunPageSequence,
                                    .pageNumber = 0,
                                    .sequence = &LabTestsSequence,
                                    .entry = nullptr};

// Rules 3 and 5 lose every number to earlier rules, rule 2 all but one; the
// lowest bound of a way back (rule 3's 2) shows a page.
const std::array<ChoiceRule, 7> OverlappingRules{{
    {.low = 5, .high = 9, .action = {ActionKind::WrongNumber}},
    {.low = 1, .high = 1, .action = showPage(1)},
    {.low = 1, .high = 2, .action = showPage(2)},
    {.low = 2, .high = 2, .action = BackAction},
    {.low = 4, .high = 4, .action = BackAction},
    {.low = 5, .high = 5, .action = ReadLabTests},
    {.low = 3, .high = 3, .action = showPage(1)},
}};
const std::array<const Page*, 2> OverlapPages{&AbbrevPages[0], &AbbrevPages[1]};
// Only what the reading looks at: the rules, the fall-through, the notice's
// name and the pages.
Menu overlappingMenu() {
    Menu menu;
    menu.name = "overlap-menu";
    menu.rules = OverlappingRules;
    menu.fallThrough = {ActionKind::MenuAgain};
    menu.notice.name = "overlap-notice";
    menu.pages = OverlapPages;
    return menu;
}
const Menu OverlappingMenu = overlappingMenu();

TEST(MenuChoices, EachNumberGoesToTheFirstRuleThatHoldsIt) {
    const std::vector<MenuChoice> choices = menuChoices(OverlappingMenu);
    std::string read;
    for (const MenuChoice& choice : choices) {
        read += std::to_string(choice.number) + ":" +
                std::to_string(choice.rule - OverlappingRules.data()) + " ";
    }
    EXPECT_EQ(read, "1:1 2:2 3:6 4:4 5:0 6:0 7:0 8:0 9:0 ");
    // Each number does what the program does with it; the unlisted fall through.
    for (int n = -1; n <= 11; ++n) {
        const auto at = std::find_if(choices.begin(), choices.end(),
                                     [&](const MenuChoice& c) { return c.number == n; });
        const ChoiceAction taken =
            at == choices.end() ? OverlappingMenu.fallThrough : at->rule->action;
        EXPECT_EQ(taken, matchRule(OverlappingMenu, static_cast<float>(n))) << "answer " << n;
    }
}

TEST(MenuChoices, ARuleOrKindHasTheLeastNumberGivenToIt) {
    const std::vector<MenuChoice> choices = menuChoices(OverlappingMenu);
    EXPECT_EQ(firstNumberOf(choices, OverlappingRules[2]), 2);
    EXPECT_EQ(firstNumberOf(choices, OverlappingRules[3]), std::nullopt);
    EXPECT_EQ(firstNumberOf(choices, OverlappingRules[5]), std::nullopt);
    EXPECT_EQ(firstNumberOf(choices, ActionKind::BackToMainMenu), 4);
    EXPECT_EQ(firstNumberOf(choices, ActionKind::RunPageSequence), std::nullopt);
}

TEST(MenuChoices, TheTourVisitsWhatTheNumbersShow) {
    // Pages by 1, 2 and 3; the notice by 5, which no sequence takes; back by 4.
    EXPECT_EQ(menuTourKeys(OverlappingMenu), "1\\r2\\r3\\r5\\r4\\r");
}

TEST(MenuChoices, TheWaysTakeEachRuleByTheFirstNumberGivenToIt) {
    std::string ways;
    for (const ScreenWayEntry& entry : waysFrom(OverlappingMenu)) {
        ways.append(entry.name).append(" ").append(entry.way).append("\n");
    }
    // The lab tests sequence is not among them: 5 is a wrong number.
    EXPECT_EQ(ways,
              "overlap-menu \n"
              "overlap-notice 5\r\n"
              "abbrev-page-01 1\r\n"
              "abbrev-page-02 2\r\n");
}

}  // namespace
}  // namespace medref
