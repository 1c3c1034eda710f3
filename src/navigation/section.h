#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string_view>

#include "content/page.h"
#include "screen/screen.h"

namespace medref {

struct Menu;

// What a section hands back to the main menu.
enum class SectionOutcome : std::uint8_t { BackToMainMenu, EndProgram };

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

    std::size_t shownCount() const { return shownPages < pages.size() ? shownPages : pages.size(); }
};

// One of the six parts the main menu opens: a menu of its own, a page
// sequence, or one held page (exactly one of the three). Each run starts the
// section from its beginning; nothing is remembered from an earlier visit.
// Its tables hold every page it has, in the order the reference lists them;
// the registry test checks them against what its choices reach.
struct Section {
    std::string_view name;
    const Menu* menu = nullptr;
    const PageSequence* sequence = nullptr;
    const Page* page = nullptr;
    std::span<const PageTable* const> tables;

    SectionOutcome run(Screen& screen) const;
};

extern const Section DrugCategories;
extern const Section Abbreviations;
extern const Section SuffixesPrefixes;
extern const Section CprLab;
extern const Section DrugClassifications;
extern const Section Hotlines;

// The sections' tables, for those that speak of them by name (the lookup's
// words for each).
extern const PageTable CategoryTable;
extern const PageTable AbbrevTable;
extern const PageTable SuffixTable;
extern const PageTable CprTable;
extern const PageTable LabTestsTable;
extern const PageTable LabValuesTable;
extern const PageTable ClassTable;
extern const PageTable HotlineTable;

}  // namespace medref
