// What the lookup commands call the program's own screens.

#include "lookup/own_screens.h"

#include "content/program_screens.h"
#include "navigation/main_menu.h"
#include "navigation/menus.h"
#include "navigation/notices.h"

namespace medref::lookup {
namespace {

// Where it is in the program, {section menus} written in as how many.
constexpr SectionRecord OwnScreens{
    .name = "menus",
    .title = "Title notice, menus and closing notice",
    .shown =
        "the program's own screens: the title notice, the main menu, the {section menus} "
        "and the closing notice",
    .tables = {},
    .notes = ScreenNotes,
};

const OwnScreen OwnScreenList[] = {
    {.notice = TitleNoticeName, .name = "title", .title = "title notice"},
    {.menu = &MainMenu, .name = "main", .title = "main menu"},
    {.menu = &AbbrevMenu, .name = "abbreviations", .title = "abbreviations menu"},
    {.menu = &SuffixMenu, .name = "suffixes", .title = "suffixes and prefixes menu"},
    {.menu = &CprMenu, .name = "cpr", .title = "CPR and laboratory menu"},
    {.menu = &ClassMenu, .name = "classifications", .title = "classifications menu"},
    {.notice = ClosingNoticeName, .name = "closing", .title = "closing notice"},
};

}  // namespace

const SectionRecord& ownScreensSection() {
    return OwnScreens;
}

std::span<const OwnScreen> ownScreens() {
    return OwnScreenList;
}

}  // namespace medref::lookup
