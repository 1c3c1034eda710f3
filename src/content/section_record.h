#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string_view>

#include "content/content_notes.h"
#include "content/entry_layout.h"
#include "content/page.h"

namespace medref {

// How the pages of a table are named: by their number after the table's
// name ("abbrev-page-03"), or, for a table of one page, by the name alone
// ("hotline").
enum class PageNaming : std::uint8_t { Numbered, Single };

inline constexpr std::size_t EveryPageShown = std::numeric_limits<std::size_t>::max();

// One table of a section's pages, as the screen registry, the atlas and the
// lookup commands list them.
struct PageTable {
    std::string_view name;  // "abbrev-page", "lab-values"
    std::span<const Page> pages;
    PageNaming naming = PageNaming::Numbered;
    // How many pages, from the first on, some choice shows; the rest are
    // held in the table only.
    std::size_t shownPages = EveryPageShown;

    constexpr std::size_t shownCount() const {
        return shownPages < pages.size() ? shownPages : pages.size();
    }
};

// A page table as the lookup commands speak of it, where a section of the
// reference has several tables: what a user types ("tests", then "tests-1"
// for a page of a table of several) and how output names it ("lab tests").
// Empty for the one table of a section.
struct TableWords {
    const PageTable* table = nullptr;
    std::string_view name{};
    std::string_view title{};
};

// One section of the reference, written beside its pages: its tables, how
// the main menu's choice shows them when the section has no menu of its
// own, what the lookup commands call it and its notes. The main menu's
// table (src/navigation/main_menu.cpp) gives it its number.
struct SectionRecord {
    std::string_view name;   // what medref show takes: "abbreviations"
    std::string_view title;  // "Medical abbreviations"
    // What its main-menu choice shows, after "main menu choice N":
    // ": the ten pages", ", then 1: the CPR page". The program's own screens,
    // which no choice opens, say here all of where they are.
    std::string_view shown;
    std::span<const TableWords> tables;
    const SectionNotes& notes;
    EntryLayout layout = EntryLayout::Rows;  // how its pages fall into entries
    // Without a menu of its own, the choice reads a sequence of pages in
    // turn or holds one page.
    const PageSequence* sequence = nullptr;
    const Page* page = nullptr;
};

}  // namespace medref
