// The lists of every screen. A new section is a line in each list it has
// screens in; the registry test says which one was forgotten.

#include "navigation/screen_registry.h"

#include <array>
#include <cstdio>

#include "content/abbrev_section.h"
#include "content/category_section.h"
#include "content/class_section.h"
#include "content/cpr_section.h"
#include "content/hotline_page.h"
#include "content/program_screens.h"
#include "content/suffix_section.h"
#include "navigation/menus.h"
#include "navigation/notices.h"

namespace medref {

namespace {

const std::array<RegisteredSection, 6> Sections{{
    {.choice = 1, .section = &DrugCategories},
    {.choice = 2, .section = &Abbreviations},
    {.choice = 3, .section = &SuffixesPrefixes},
    {.choice = 4, .section = &CprLab},
    {.choice = 5, .section = &DrugClassifications},
    {.choice = 6, .section = &Hotlines},
}};

const std::array<RegisteredMenu, 5> Menus{{
    {.menu = &MainMenu, .lookupName = "main", .title = "main menu"},
    {.menu = &AbbrevMenu, .lookupName = "abbreviations", .title = "abbreviations menu"},
    {.menu = &SuffixMenu, .lookupName = "suffixes", .title = "suffixes and prefixes menu"},
    {.menu = &CprMenu, .lookupName = "cpr", .title = "CPR and laboratory menu"},
    {.menu = &ClassMenu, .lookupName = "classifications", .title = "classifications menu"},
}};

const std::array<RegisteredPages, 8> Pages{{
    {.name = "category-page", .section = "categories", .pages = CategoryPages},
    {.name = "abbrev-page", .section = "abbreviations", .pages = AbbrevPages},
    {.name = "suffix-page", .section = "suffixes", .pages = SuffixPages},
    {.name = "cpr-page",
     .section = "cpr",
     .pages = std::span<const Page>(&CprDiabeticPage, 1),
     .numbered = false},
    {.name = "lab-tests-page",
     .section = "lab",
     .pages = LabTestsPages,
     .lookupName = "tests",
     .title = "lab tests"},
    {.name = "lab-values",
     .section = "lab",
     .pages = std::span<const Page>(&LabValuesPage, 1),
     .numbered = false,
     .lookupName = "values",
     .title = "lab values"},
    {.name = "class-page", .section = "classifications", .pages = ClassPages, .shownPages = 13},
    {.name = "hotline",
     .section = "hotline",
     .pages = std::span<const Page>(&HotlinePage, 1),
     .numbered = false},
}};

const std::array<RegisteredNotice, 2> Notices{{
    {.name = TitleNoticeName,
     .mode = ScreenMode::Graphics16,
     .lines = TitleNoticeLines,
     .lookupName = "title",
     .title = "title notice"},
    {.name = ClosingNoticeName,
     .mode = ScreenMode::Text,
     .lines = ClosingNoticeLines,
     .lookupName = "closing",
     .title = "closing notice"},
}};

std::string numbered(std::string_view name, std::size_t number) {
    char digits[24];
    std::snprintf(digits, sizeof digits, "-%02zu", number);
    return std::string(name) + digits;
}

}  // namespace

std::span<const RegisteredSection> registeredSections() {
    return Sections;
}
std::span<const RegisteredMenu> registeredMenus() {
    return Menus;
}
std::span<const RegisteredPages> registeredPages() {
    return Pages;
}
std::span<const RegisteredNotice> registeredNotices() {
    return Notices;
}

const RegisteredNotice& titleNotice() {
    return Notices.front();
}
const RegisteredNotice& closingNotice() {
    return Notices.back();
}

std::string registeredPageName(const Page& page) {
    for (const RegisteredPages& group : Pages) {
        for (std::size_t i = 0; i < group.pages.size(); ++i) {
            if (&group.pages[i] == &page) {
                return group.numbered ? numbered(group.name, i + 1) : std::string(group.name);
            }
        }
    }
    return {};
}

ScreenIdentity pageIdentity(const Page& page) {
    // Names made once, so that the observers may keep them for the run.
    static const std::vector<std::pair<const Page*, std::string>> names = [] {
        std::vector<std::pair<const Page*, std::string>> made;
        for (const RegisteredPages& group : Pages) {
            for (const Page& each : group.pages) {
                made.emplace_back(&each, registeredPageName(each));
            }
        }
        return made;
    }();
    for (const auto& [known, name] : names) {
        if (known == &page) {
            return {.name = name, .page = &page};
        }
    }
    return {.name = {}, .page = &page};
}

std::vector<std::string> allScreenNames() {
    std::vector<std::string> names;
    for (const RegisteredNotice& notice : Notices) {
        names.emplace_back(notice.name);
    }
    for (const RegisteredMenu& menu : Menus) {
        names.emplace_back(menu.menu->name);
        names.emplace_back(menu.menu->notice.name);
    }
    for (const RegisteredPages& group : Pages) {
        for (std::size_t i = 0; i < group.shownCount(); ++i) {
            names.push_back(registeredPageName(group.pages[i]));
        }
    }
    return names;
}

}  // namespace medref
