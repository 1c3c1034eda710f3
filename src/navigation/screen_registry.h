#pragma once

// Every screen of the system, listed once, with the short names that the
// screen atlas, the tests, the benchmarks and the fuzzers use. Everything
// that needs "every menu" or "every page" reads these lists; a test checks
// them against what the main menu, the sections and the menus can reach, and
// the atlas test checks that the tour shows every screen named here.

#include <cstddef>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/page.h"
#include "navigation/menu.h"
#include "navigation/section.h"
#include "screen/screen_observer.h"

namespace medref {

// A section and its number at the main menu.
struct RegisteredSection {
    int choice = 0;
    const Section* section = nullptr;
};

// A menu; the menu and its wrong-number notice carry their own names.
struct RegisteredMenu {
    const Menu* menu = nullptr;
    std::string_view lookupName;  // as `medref show menus NAME` takes it: "abbreviations"
    std::string_view title;       // as the lookup commands print it: "abbreviations menu"
};

inline constexpr std::size_t EveryPageShown = std::numeric_limits<std::size_t>::max();

// Pages of one table: numbered from 1 under one name ("abbrev-page-03"), or
// a single page with a name of its own ("hotline").
struct RegisteredPages {
    std::string_view name;
    std::string_view section;  // as a user names it: "abbreviations", "lab"
    std::span<const Page> pages;
    bool numbered = true;
    // How many pages, from the first on, some choice shows; the rest are
    // held in the table only.
    std::size_t shownPages = EveryPageShown;
    // Where a section has several tables: what a user types for them
    // ("tests" for "tests-1", "values") and what the lookup commands print.
    std::string_view lookupName{};
    std::string_view title{};

    std::size_t shownCount() const { return shownPages < pages.size() ? shownPages : pages.size(); }
};

// A screen of the program's own flow that is neither a menu nor a page.
struct RegisteredNotice {
    std::string_view name;
    ScreenMode mode = ScreenMode::Graphics16;
    std::span<const TextLine> lines;
    std::string_view lookupName;  // as `medref show menus NAME` takes it: "title"
    std::string_view title;       // "title notice"
};

// The order of the program's own screens where they are listed together:
// the title notice, the menus, then the closing notice.

std::span<const RegisteredSection> registeredSections();
std::span<const RegisteredMenu> registeredMenus();
std::span<const RegisteredPages> registeredPages();
std::span<const RegisteredNotice> registeredNotices();
const RegisteredNotice& titleNotice();
const RegisteredNotice& closingNotice();

// The page's name ("abbrev-page-03", "hotline"), or empty when the page is
// not in the registry.
std::string registeredPageName(const Page& page);

// The page as the observers are told of it: its name (empty when it is not
// in the registry) and the page.
ScreenIdentity pageIdentity(const Page& page);

// Every distinct screen a run can show, each name once: the notices, each
// menu and its wrong-number notice, and every page that some choice shows.
std::vector<std::string> allScreenNames();

}  // namespace medref
