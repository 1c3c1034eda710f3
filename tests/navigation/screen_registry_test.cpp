// The registry against the program itself: every screen that a choice can
// reach is listed once under a name of its own, by the section whose
// choices reach it, and nothing is listed that no choice reaches. Each
// message says which record to mend.

#include "navigation/screen_registry.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/program_screens.h"
#include "navigation/menus.h"
#include "support/printers.h"

namespace medref {
namespace {

TEST(ScreenRegistry, EveryNameIsGivenOnceAndEveryEntryHasWhatItNames) {
    std::set<std::string> seen;
    for (const std::string& name : allScreenNames()) {
        EXPECT_FALSE(name.empty());
        EXPECT_TRUE(seen.insert(name).second)
            << name << " names two screens: give one of them another name";
    }
    for (const PageTable* table : registeredPages()) {
        EXPECT_FALSE(table->name.empty()) << "a page table without a name";
        EXPECT_FALSE(table->pages.empty()) << table->name << " has no page";
        EXPECT_TRUE(table->naming == PageNaming::Numbered || table->pages.size() == 1)
            << table->name << " has several pages, so they must be named by number";
        for (const Page& page : table->pages) {
            EXPECT_FALSE(page.lines.empty()) << registeredPageName(page) << " has no lines";
            EXPECT_NE(page.frame, nullptr) << registeredPageName(page) << " has no frame";
        }
    }
    for (const Menu* menu : registeredMenus()) {
        EXPECT_FALSE(menu->name.empty()) << "a menu without a name";
        EXPECT_FALSE(menu->lines.empty()) << menu->name << " has no lines";
        EXPECT_NE(menu->frame, nullptr) << menu->name << " has no frame";
        EXPECT_FALSE(menu->notice.name.empty())
            << menu->name << ": its wrong-number notice has no name";
    }
    for (const RegisteredSection& entry : registeredSections()) {
        const Section& s = *entry.section;
        EXPECT_EQ((s.menu != nullptr) + (s.sequence != nullptr) + (s.page != nullptr), 1)
            << s.name << " must be exactly one of a menu, a page sequence or a page";
        EXPECT_FALSE(s.tables.empty())
            << s.name << " lists no page table: give its Section record its tables";
    }
}

// The main menu offers each section by a line "(N)" and opens it by a rule for
// that one number.
TEST(ScreenRegistry, TheMainMenuOffersAndOpensEachSectionByItsNumber) {
    for (const ChoiceRule& rule : MainMenu.rules) {
        if (rule.action.kind == ActionKind::OpenSection) {
            EXPECT_EQ(rule.low, rule.high)
                << rule.action.section->name << ": a rule that opens a section is for one number";
        }
    }
    ASSERT_FALSE(registeredSections().empty());
    for (const RegisteredSection& entry : registeredSections()) {
        const ChoiceAction action = matchRule(MainMenu, static_cast<float>(entry.choice));
        EXPECT_EQ(action.kind, ActionKind::OpenSection)
            << entry.section->name << " at choice " << entry.choice;
        EXPECT_EQ(action.section, entry.section)
            << entry.section->name << ": an earlier rule of the main menu takes choice "
            << entry.choice << " first";
        const std::string label = "(" + std::to_string(entry.choice) + ")";
        bool offered = false;
        for (const TextLine& line : MainMenuLines) {
            offered = offered || line.text.find(label) != std::string_view::npos;
        }
        EXPECT_TRUE(offered) << entry.section->name << " opens at choice " << entry.choice
                             << ", but no line of the main menu offers " << label
                             << ": give it its line in src/content/program_screens.cpp";
    }
    // The other way round: each choice a line offers has a rule that acts on it.
    for (const TextLine& line : MainMenuLines) {
        if (!line.text.starts_with("(")) {
            continue;
        }
        const int choice = std::stoi(std::string(line.text.substr(1)));
        const ActionKind kind = matchRule(MainMenu, static_cast<float>(choice)).kind;
        EXPECT_TRUE(kind == ActionKind::OpenSection || kind == ActionKind::CloseProgram)
            << "the main menu's line \"" << line.text << "\" offers " << choice
            << ", but no rule opens a section there: give it its rule in MainMenuRules, "
               "src/navigation/menus.cpp, before the wrong-number rule takes it";
    }
}

// The pages that the section's own choices show.
std::set<const Page*> pagesReachedBy(const Section& s) {
    std::set<const Page*> pages;
    auto addSequence = [&](const PageSequence& sequence) {
        for (const Page& page : sequence.pages) {
            pages.insert(&page);
        }
    };
    if (s.sequence != nullptr) {
        addSequence(*s.sequence);
    }
    if (s.page != nullptr) {
        pages.insert(s.page);
    }
    if (s.menu == nullptr) {
        return pages;
    }
    for (const ChoiceRule& rule : s.menu->rules) {
        if (rule.action.kind == ActionKind::ShowPage) {
            for (int n = rule.low; n <= rule.high; ++n) {
                const auto index = static_cast<std::size_t>(n - 1);
                EXPECT_LT(index, s.menu->pages.size())
                    << s.menu->name << ": choice " << n << " shows page " << n
                    << ", but the menu's pages stop at " << s.menu->pages.size();
                if (index < s.menu->pages.size()) {
                    EXPECT_NE(s.menu->pages[index], nullptr)
                        << s.menu->name << ": choice " << n << " shows page " << n
                        << ", but the menu has none there";
                    pages.insert(s.menu->pages[index]);
                }
            }
        } else if (rule.action.kind == ActionKind::RunPageSequence) {
            addSequence(*rule.action.sequence);
        }
    }
    pages.erase(nullptr);
    return pages;
}

TEST(ScreenRegistry, EachSectionListsExactlyThePagesItsChoicesReach) {
    for (const RegisteredSection& entry : registeredSections()) {
        const Section& s = *entry.section;
        const std::set<const Page*> reachable = pagesReachedBy(s);
        std::set<const Page*> listed;
        for (const PageTable* table : s.tables) {
            for (std::size_t i = 0; i < table->pages.size(); ++i) {
                const Page* page = &table->pages[i];
                const bool isShown = i < table->shownCount();
                EXPECT_EQ(reachable.count(page) == 1, isShown)
                    << s.name << ": " << registeredPageName(*page)
                    << (isShown ? " is in its tables as shown, but none of its choices shows it"
                                : " is in its tables as never shown, but a choice shows it");
                listed.insert(page);
            }
        }
        for (const Page* page : reachable) {
            EXPECT_EQ(listed.count(page), 1u)
                << s.name << ": a choice shows a page that is in none of its tables (its first "
                << "line: \"" << (page->lines.empty() ? "" : page->lines.front().text)
                << "\"); add the table to the section's record";
        }
    }
}

// One walk over every screen's lines with the check the page tables'
// static_asserts make, so that a table without one is still checked.
TEST(ScreenRegistry, EveryLineOfEveryScreenLiesInsideItsFrame) {
    for (const Menu* menu : registeredMenus()) {
        EXPECT_TRUE(fitsFrame(menu->lines, *menu->frame)) << menu->name;
    }
    for (const PageTable* table : registeredPages()) {
        for (const Page& page : table->pages) {
            const std::string name = registeredPageName(page);
            // Abbreviation page 7's row 18 is stored one column longer, over
            // the frame's inner line.
            const int overhangingRow = name == "abbrev-page-07" ? 18 : 0;
            EXPECT_TRUE(fitsFrame(page.lines, *page.frame, overhangingRow)) << name;
        }
    }
}

}  // namespace
}  // namespace medref
