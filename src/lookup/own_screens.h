#pragma once

#include <span>
#include <string_view>

#include "content/section_record.h"
#include "navigation/menu.h"

namespace medref::lookup {

// The section "menus" of the lookup commands: the title notice, the menus
// and the closing notice, which no main-menu choice opens. (The sections of
// the reference are named in their records, beside their pages.) Its record
// has no page tables: its screens are listed below.
const SectionRecord& ownScreensSection();

// One of its screens: a menu, or a notice by its registry name, with what a
// user types and how output names it.
struct OwnScreen {
    const Menu* menu = nullptr;
    std::string_view notice{};
    std::string_view name;   // "abbreviations", "title"
    std::string_view title;  // "abbreviations menu", "title notice"
};

// Its screens in the order it lists them; every menu and notice of the
// registry is among them (a test says which is missing).
std::span<const OwnScreen> ownScreens();

}  // namespace medref::lookup
