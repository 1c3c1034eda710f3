#pragma once

#include <span>
#include <string_view>

#include "content/content_notes.h"
#include "content/page.h"

namespace medref::lookup {

// One screen of the reference as the lookup commands name it.
struct ReferencePage {
    std::string_view name;   // what a user types after the section: "3", "values"
    std::string_view title;  // how output names it: "page 3 (lab values)"
    std::span<const TextLine> lines;
};

// One section as a user types it, with the program's screens it stands for.
struct ReferenceSection {
    std::string_view name;    // "abbreviations"
    std::string_view title;   // "Medical abbreviations"
    std::string_view covers;  // where it is in the program
    std::span<const ReferencePage> pages;
    const SectionNotes& notes;
};

// Every section, in the order the program's main menu offers them, then the
// program's own screens: the lookup's words for each (section_words.cpp)
// with the pages of the tables and screens they name. The lookup commands,
// the notes document and the atlas read it.
std::span<const ReferenceSection> referenceSections();

// The section a user named, or nullptr.
const ReferenceSection* findSection(std::string_view name);

// The page a user named, by its number (counted from 1) or its name; 0 when
// the section has no such page.
int findPage(const ReferenceSection& section, std::string_view name);

}  // namespace medref::lookup
