// The lookup's words against the screen registry: every page table of the
// program is in exactly one section of the reference, and every menu and
// notice in its own screens, so that a new section cannot be left out of
// medref find, show and export.

#include "lookup/section_words.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "navigation/screen_registry.h"

namespace medref::lookup {
namespace {

// Checks the lookup's tables and screens against the registry in both directions. The first test
// counts how often the sections use each table, then walks the registered sections and strikes out
// each table it meets, so that whatever is left is unknown to the registry. The second gathers the
// menus and notices of the program's own screens into sets and looks up each registered one there.
// Tables and menus are told apart by address, notices by name.
TEST(SectionWords, EveryTableOfTheRegistryIsInExactlyOneSection) {
    std::map<const PageTable*, int> uses;
    for (const SectionWords& words : sectionWords()) {
        EXPECT_FALSE(words.tables.empty()) << words.name << " names no page table";
        for (const TableWords& table : words.tables) {
            // Stops the test before the null pointer would be counted, or read for its name in the
            // message below.
            ASSERT_NE(table.table, nullptr) << words.name;
            ++uses[table.table];
            // A name is required exactly when the section has several tables.
            EXPECT_EQ(words.tables.size() > 1, !table.name.empty())
                << words.name << ": " << table.table->name
                << (words.tables.size() > 1 ? " needs a name and a title, as the section has "
                                              "several tables"
                                            : " needs no name, as the section's one table");
        }
    }
    for (const RegisteredSection& entry : registeredSections()) {
        for (const PageTable* table : entry.section->tables) {
            // A table that was never counted reads as 0 here, which picks the first message.
            EXPECT_EQ(uses[table], 1)
                << entry.section->name << "'s table " << table->name
                << (uses[table] == 0 ? " is in no section of the reference: give it words in "
                                       "src/lookup/section_words.cpp"
                                     : " is in several sections of the reference");
            uses.erase(table);
        }
    }
    for (const auto& [table, count] : uses) {
        ADD_FAILURE() << "the reference names the table " << table->name
                      << ", which no section of the main menu lists: give its section a rule "
                         "in the main menu's rules, src/navigation/menus.cpp";
    }
}

TEST(SectionWords, EveryMenuAndNoticeIsAmongTheProgramsOwnScreens) {
    std::set<const Menu*> menus;
    std::set<std::string_view> notices;
    for (const OwnScreenWords& screen : ownScreenWords()) {
        EXPECT_FALSE(screen.name.empty());
        EXPECT_FALSE(screen.title.empty()) << screen.name;
        // Exactly one of the two is set: without a menu the notice must be named, and with one it
        // must be empty.
        EXPECT_NE(screen.menu == nullptr, screen.notice.empty())
            << screen.name << " must be a menu or a notice";
        if (screen.menu != nullptr) {
            menus.insert(screen.menu);
        } else {
            notices.insert(screen.notice);
        }
    }
    for (const Menu* menu : registeredMenus()) {
        EXPECT_EQ(menus.count(menu), 1u)
            << menu->name << " is not among the reference's own screens: give it words in "
            << "src/lookup/section_words.cpp";
    }
    for (const RegisteredNotice& notice : registeredNotices()) {
        EXPECT_EQ(notices.count(notice.name), 1u)
            << notice.name << " is not among the reference's own screens";
    }
    // The sets drop repeats, so a menu or notice listed twice makes the sum smaller than the list.
    EXPECT_EQ(menus.size() + notices.size(), ownScreenWords().size());
}

}  // namespace
}  // namespace medref::lookup
