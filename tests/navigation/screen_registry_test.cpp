// The registry against the system itself: every screen that a choice can
// reach is registered once under a name of its own, and nothing is
// registered that no choice reaches. A section added without its registry
// lines fails here (and the atlas test fails when the tour misses it).

#include "navigation/screen_registry.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "navigation/menus.h"

namespace medref {
namespace {

TEST(ScreenRegistry, EveryNameIsGivenOnceAndEveryEntryHasWhatItNames) {
    std::set<std::string> seen;
    for (const std::string& name : allScreenNames()) {
        EXPECT_FALSE(name.empty());
        EXPECT_TRUE(seen.insert(name).second) << name << " is registered twice";
    }
    for (const RegisteredPages& group : registeredPages()) {
        EXPECT_FALSE(group.pages.empty()) << group.name << " has no page";
        EXPECT_FALSE(group.section.empty()) << group.name << " has no section name";
        EXPECT_TRUE(group.numbered || group.pages.size() == 1) << group.name;
        for (const Page& page : group.pages) {
            EXPECT_FALSE(page.lines.empty()) << registeredPageName(page) << " has no lines";
            EXPECT_NE(page.frame, nullptr) << registeredPageName(page) << " has no frame";
        }
    }
    for (const RegisteredMenu& named : registeredMenus()) {
        ASSERT_NE(named.menu, nullptr);
        EXPECT_FALSE(named.menu->name.empty());
        EXPECT_FALSE(named.menu->lines.empty()) << named.menu->name;
        EXPECT_FALSE(named.menu->notice.name.empty()) << named.menu->name;
    }
    for (const RegisteredSection& entry : registeredSections()) {
        const Section& s = *entry.section;
        EXPECT_EQ((s.menu != nullptr) + (s.sequence != nullptr) + (s.page != nullptr), 1)
            << s.name << " must be exactly one of a menu, a page sequence or a page";
    }
}

TEST(ScreenRegistry, TheMainMenuOpensEachRegisteredSectionByItsNumber) {
    std::set<const Section*> opened;
    for (const ChoiceRule& rule : MainMenu.rules) {
        if (rule.action.kind == ActionKind::OpenSection) {
            opened.insert(rule.action.section);
        }
    }
    std::set<const Section*> registered;
    for (const RegisteredSection& entry : registeredSections()) {
        registered.insert(entry.section);
        const ChoiceAction action = matchRule(MainMenu, static_cast<float>(entry.choice));
        EXPECT_EQ(action.kind, ActionKind::OpenSection) << entry.section->name;
        EXPECT_EQ(action.section, entry.section) << entry.section->name;
    }
    EXPECT_EQ(opened, registered);
}

bool isRegistered(const Menu* menu) {
    for (const RegisteredMenu& named : registeredMenus()) {
        if (named.menu == menu) {
            return true;
        }
    }
    return false;
}

// Every page that a choice of some menu shows, and every menu on the way.
std::set<const Page*> reachablePages() {
    std::set<const Page*> pages;
    auto addSequence = [&](const PageSequence& sequence) {
        for (const Page& page : sequence.pages) {
            pages.insert(&page);
        }
    };
    for (const RegisteredSection& entry : registeredSections()) {
        const Section& s = *entry.section;
        if (s.sequence != nullptr) {
            addSequence(*s.sequence);
        }
        if (s.page != nullptr) {
            pages.insert(s.page);
        }
        if (s.menu == nullptr) {
            continue;
        }
        EXPECT_TRUE(isRegistered(s.menu)) << s.menu->name << " is not registered";
        for (const ChoiceRule& rule : s.menu->rules) {
            if (rule.action.kind == ActionKind::ShowPage) {
                for (int n = rule.low; n <= rule.high; ++n) {
                    pages.insert(s.menu->pages[static_cast<std::size_t>(n - 1)]);
                }
            } else if (rule.action.kind == ActionKind::RunPageSequence) {
                addSequence(*rule.action.sequence);
            }
        }
    }
    return pages;
}

TEST(ScreenRegistry, ListsExactlyThePagesThatChoicesReach) {
    const std::set<const Page*> reachable = reachablePages();
    std::set<const Page*> shown;
    for (const RegisteredPages& group : registeredPages()) {
        for (std::size_t i = 0; i < group.pages.size(); ++i) {
            const Page* page = &group.pages[i];
            const bool isShown = i < group.shownCount();
            EXPECT_EQ(reachable.count(page) == 1, isShown)
                << registeredPageName(*page)
                << (isShown ? " is registered as shown, but no choice reaches it"
                            : " is registered as never shown, but a choice reaches it");
            if (isShown) {
                shown.insert(page);
            }
        }
    }
    for (const Page* page : reachable) {
        EXPECT_EQ(shown.count(page), 1u) << "a page that a choice reaches is not registered (its "
                                            "first line: \""
                                         << page->lines.front().text << "\")";
    }
    EXPECT_TRUE(isRegistered(&MainMenu));
}

// One walk over every screen's lines with the check the page tables'
// static_asserts make, so that a table without one is still checked.
TEST(ScreenRegistry, EveryLineOfEveryScreenLiesInsideItsFrame) {
    for (const RegisteredMenu& named : registeredMenus()) {
        EXPECT_TRUE(fitsFrame(named.menu->lines, *named.menu->frame)) << named.menu->name;
    }
    for (const RegisteredPages& group : registeredPages()) {
        for (const Page& page : group.pages) {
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
