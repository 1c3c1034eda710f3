#pragma once

#include <span>
#include <string_view>

#include "content/content_notes.h"
#include "lookup/entry_layout.h"
#include "navigation/menu.h"
#include "navigation/section.h"

namespace medref::lookup {

// A page table as the lookup commands speak of it, where a section of the
// reference has several tables: what a user types ("tests", then "tests-1"
// for a page of a table of several) and how output names it ("lab tests").
// Empty for the one table of a section.
struct TableWords {
    const PageTable* table = nullptr;
    std::string_view name{};
    std::string_view title{};
};

// One section of the reference as a user types it: the tables of the
// program's sections it stands for, and its notes.
struct SectionWords {
    std::string_view name;    // "abbreviations"
    std::string_view title;   // "Medical abbreviations"
    std::string_view covers;  // where it is in the program
    std::span<const TableWords> tables;
    const SectionNotes& notes;
    EntryLayout layout = EntryLayout::Rows;  // how its pages fall into entries
};

// One of the program's own screens in the section "menus": a menu, or a
// notice by its registry name, with what a user types and how output names
// it.
struct OwnScreenWords {
    const Menu* menu = nullptr;
    std::string_view notice{};
    std::string_view name;   // "abbreviations", "title"
    std::string_view title;  // "abbreviations menu", "title notice"
};

// The sections in the order the main menu offers them; every table of the
// screen registry is in exactly one (a test says which is missing).
std::span<const SectionWords> sectionWords();

// The section of the program's own screens: its name, title, what it covers
// and notes, and the screens in the order it lists them.
const SectionWords& ownScreensWords();
std::span<const OwnScreenWords> ownScreenWords();

}  // namespace medref::lookup
