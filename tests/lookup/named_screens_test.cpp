// The screens that words and web addresses name: every screen a choice
// reaches has one address that leads back to it, and what names no screen is
// told as show tells it.

#include "lookup/named_screens.h"

#include <gtest/gtest.h>

#include <string>

#include "lookup/reference.h"
#include "navigation/menus.h"
#include "navigation/screen_registry.h"
#include "navigation/screen_ways.h"

namespace medref::lookup {
namespace {

bool isWrongNumberNotice(std::string_view name) {
    for (const Menu* menu : registeredMenus()) {
        if (menu->notice.name == name) {
            return true;
        }
    }
    return false;
}

TEST(NamedScreens, EveryScreenAChoiceReachesHasAnAddressThatLeadsBackToIt) {
    for (const ScreenWayEntry& entry : screenWays()) {
        const std::string address = screenAddress(entry.name);
        if (isWrongNumberNotice(entry.name)) {
            EXPECT_EQ(address, "") << entry.name << ": a notice for a moment has no address";
            continue;
        }
        ASSERT_NE(address, "") << entry.name << " has no address: give its table words in "
                               << "src/lookup/section_words.cpp";
        const NamedScreen back = screenAtAddress(address);
        EXPECT_EQ(back.screen, entry.name) << address << ": " << back.problem;
    }
}

TEST(NamedScreens, AddressesAreTheNamesShowTakes) {
    struct Case {
        const char* screen;
        const char* address;
    };
    const Case cases[] = {
        {"abbrev-menu", "abbreviations"},
        {"abbrev-page-03", "abbreviations/3"},
        {"class-page-13", "classifications/13"},
        {"cpr-page", "cpr"},
        {"hotline", "hotline"},
        {"category-page-01", "categories/1"},
        {"lab-tests-page-02", "lab/tests-2"},
        {"lab-values", "lab/values"},
        {"main-menu", "menus/main"},
        {"cpr-menu", "menus/cpr"},
        {"title", "menus/title"},
        {"closing-notice", "menus/closing"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(screenAddress(c.screen), c.address) << c.screen;
    }
}

TEST(NamedScreens, TheNotesOnAScreenAreInTheSectionThatListsIt) {
    struct Case {
        const char* screen;
        const char* section;
    };
    const Case cases[] = {
        {"abbrev-menu", "menus"}, {"main-menu", "menus"}, {"class-page-13", "classifications"},
        {"cpr-page", "cpr"},      {"lab-values", "lab"},  {"abbrev-notice", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(notesSection(c.screen), c.section) << c.screen;
    }
}

TEST(NamedScreens, AnAddressOrWordsOpenTheScreenTheyName) {
    struct Case {
        const char* address;
        const char* screen;
    };
    const Case cases[] = {
        {"cpr", "cpr-page"},
        {"CLASS/13", "class-page-13"},
        {"classifications/3", "class-page-03"},
        {"abbrev", "abbrev-menu"},
        {"categories", "category-page-01"},
        {"lab", "lab-tests-page-01"},
        {"lab/tests", "lab-tests-page-01"},
        {"lab/lab%20values", "lab-values"},
        {"Lab/VALUES", "lab-values"},
        {"menus", "main-menu"},
        {"menus/suffixes", "suffix-menu"},
        {"suffixes/5", "suffix-page-05"},
    };
    for (const Case& c : cases) {
        const NamedScreen named = screenAtAddress(c.address);
        EXPECT_EQ(named.screen, c.screen) << c.address << ": " << named.problem;
        EXPECT_EQ(named.problem, "") << c.address;
    }
}

TEST(NamedScreens, WhatNamesNoScreenIsToldWhy) {
    struct Case {
        std::string address;
        std::string problem;
    };
    // Every section in the main menu's order, then the program's own screens.
    std::string sections;
    for (const ReferenceSection& section : referenceSections()) {
        sections += (sections.empty() ? "" : ", ") + std::string(section.record.name);
    }
    const Case cases[] = {
        {"", "it is not a section's name, nor a section and a page"},
        {"%4", "it is not a section's name, nor a section and a page"},
        {std::string(201, 'a'), "it is not a section's name, nor a section and a page"},
        {"nothing", "no section 'nothing'; the sections are: " + sections},
        {"c", "'c' could be any of categories, cpr, classifications"},
        {"classifications/14",
         "classifications page 14 is in the reference, but no choice of the program shows it"},
        {"hotline/2", "hotline has no page '2'; its pages are 1"},
        {"lab/x", "lab has no page 'x'; its pages are 1 (tests-1), 2 (tests-2), 3 (values)"},
        {"cpr/%1b[2J", "cpr has no page '?[2J'; its pages are 1"},
        {"javascript:alert(1)", "no section 'javascript:alert(1)'; the sections are: " + sections},
    };
    for (const Case& c : cases) {
        const NamedScreen named = screenAtAddress(c.address);
        EXPECT_EQ(named.screen, "") << c.address;
        EXPECT_EQ(named.problem, c.problem) << c.address;
    }
}

}  // namespace
}  // namespace medref::lookup
