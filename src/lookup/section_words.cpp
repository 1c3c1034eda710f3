// What the lookup commands call each section of the reference, and which of
// the program's page tables and screens it holds.

#include "lookup/section_words.h"

#include "content/abbrev_section.h"
#include "content/category_section.h"
#include "content/class_section.h"
#include "content/cpr_section.h"
#include "content/hotline_page.h"
#include "content/program_screens.h"
#include "content/suffix_section.h"
#include "navigation/menus.h"
#include "navigation/notices.h"

namespace medref::lookup {
namespace {

const TableWords CategoryWords[] = {{.table = &CategoryTable}};
const TableWords AbbrevWords[] = {{.table = &AbbrevTable}};
const TableWords SuffixWords[] = {{.table = &SuffixTable}};
const TableWords CprWords[] = {{.table = &CprTable}};
const TableWords LabWords[] = {
    {.table = &LabTestsTable, .name = "tests", .title = "lab tests"},
    {.table = &LabValuesTable, .name = "values", .title = "lab values"},
};
const TableWords ClassWords[] = {{.table = &ClassTable}};
const TableWords HotlineWords[] = {{.table = &HotlineTable}};

const SectionWords Sections[] = {
    {.name = "categories",
     .title = "General drug categories",
     .covers = "main menu choice 1: the six pages read in turn",
     .tables = CategoryWords,
     .notes = CategoryNotes,
     .layout = EntryLayout::Paragraphs},
    {.name = "abbreviations",
     .title = "Medical abbreviations",
     .covers = "main menu choice 2: the ten pages",
     .tables = AbbrevWords,
     .notes = AbbrevNotes,
     .layout = EntryLayout::TwoColumns},
    {.name = "suffixes",
     .title = "Medical suffixes and prefixes",
     .covers = "main menu choice 3: the five pages",
     .tables = SuffixWords,
     .notes = SuffixNotes,
     .layout = EntryLayout::TwoColumns},
    {.name = "cpr",
     .title = "CPR and diabetic information",
     .covers = "main menu choice 4, then 1: the CPR page",
     .tables = CprWords,
     .notes = CprNotes,
     .layout = EntryLayout::Paragraphs},
    {.name = "lab",
     .title = "Laboratory tests and values",
     .covers = "main menu choice 4, then 2 (the two lab test pages) and 3 (the lab values page)",
     .tables = LabWords,
     .notes = LabNotes,
     .layout = EntryLayout::Paragraphs},
    {.name = "classifications",
     .title = "Drug therapeutic classifications",
     .covers =
         "main menu choice 5: pages 1 to 13; page 14 (V to Z) is held but no menu choice shows it",
     .tables = ClassWords,
     .notes = ClassNotes,
     .layout = EntryLayout::Rows},
    {.name = "hotline",
     .title = "National medical hot-line numbers",
     .covers = "main menu choice 6: the one page",
     .tables = HotlineWords,
     .notes = HotlineNotes,
     .layout = EntryLayout::TwoColumns},
};

const SectionWords OwnScreens{
    .name = "menus",
    .title = "Title notice, menus and closing notice",
    .covers =
        "the program's own screens: the title notice, the main menu, the four section menus "
        "and the closing notice",
    .tables = {},
    .notes = ScreenNotes,
    .layout = EntryLayout::Rows,
};

const OwnScreenWords OwnScreenList[] = {
    {.notice = TitleNoticeName, .name = "title", .title = "title notice"},
    {.menu = &MainMenu, .name = "main", .title = "main menu"},
    {.menu = &AbbrevMenu, .name = "abbreviations", .title = "abbreviations menu"},
    {.menu = &SuffixMenu, .name = "suffixes", .title = "suffixes and prefixes menu"},
    {.menu = &CprMenu, .name = "cpr", .title = "CPR and laboratory menu"},
    {.menu = &ClassMenu, .name = "classifications", .title = "classifications menu"},
    {.notice = ClosingNoticeName, .name = "closing", .title = "closing notice"},
};

}  // namespace

std::span<const SectionWords> sectionWords() {
    return Sections;
}

const SectionWords& ownScreensWords() {
    return OwnScreens;
}

std::span<const OwnScreenWords> ownScreenWords() {
    return OwnScreenList;
}

}  // namespace medref::lookup
