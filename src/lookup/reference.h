#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "content/content_notes.h"
#include "content/page.h"
#include "content/section_record.h"

namespace medref::lookup {

// One screen of the reference as the lookup commands name it.
struct ReferencePage {
    std::string_view name;   // what a user types after the section: "3", "values"
    std::string_view title;  // how output names it: "page 3 (lab values)"
    std::span<const TextLine> lines;
    // Where a section has several tables, the name of this page's table,
    // which names all of its pages at once: "tests" for "tests-1" and
    // "tests-2"; empty otherwise.
    std::string_view table{};
    // The screen's name in the program's registry: "lab-tests-page-01",
    // "main-menu".
    std::string_view screen{};
};

// One section as a user types it, with the program's screens it stands for.
struct ReferenceSection {
    // Its name, title, tables and layout as written beside its pages (the
    // program's own screens: own_screens.cpp).
    const SectionRecord& record;
    std::string_view covers;  // where it is in the program
    std::span<const ReferencePage> pages;
    // The record's notes, with the counts of the lines written in where they
    // name them: what every reader prints.
    const SectionNotes& notes;
    // The registry's name of the screen the section opens at when it is
    // named alone: its menu where the section is all of what a menu offers
    // ("abbrev-menu"), the main menu for the program's own screens, and its
    // first page otherwise ("cpr-page", "lab-tests-page-01").
    std::string_view screen{};
};

// Every section, in the order the program's main menu offers them, then the
// program's own screens: the words of each (its record, own_screens.cpp) with
// the pages of the tables and screens they name. The lookup commands,
// the notes document and the atlas read it.
std::span<const ReferenceSection> referenceSections();

// What the notes are, ahead of every section of them, with the counts of
// the lines written in.
std::string_view notesPreface();

// What a name a user typed stands for: the sections or pages it names (one
// when it is a whole name or a unique prefix of one, several when the
// prefix is ambiguous; the candidates then), none when it names nothing.
template <typename T>
struct NameMatch {
    std::vector<T> found;
    bool ambiguous = false;  // several candidates, none chosen
};

// The section a user named, in any case, by its whole name or a prefix that
// only it has.
NameMatch<const ReferenceSection*> matchSection(std::string_view name);

// The pages a user named (numbers counted from 1), in any case: by number,
// by the page's name, by its table's name or title ("tests", "lab tests"
// for both lab test pages), or by a prefix of a name that names one thing.
NameMatch<int> matchPages(const ReferenceSection& section, std::string_view name);

}  // namespace medref::lookup
