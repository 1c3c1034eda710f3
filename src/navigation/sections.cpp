// The six sections the main menu opens.

#include <array>

#include "content/abbrev_section.h"
#include "content/category_section.h"
#include "content/class_section.h"
#include "content/cpr_section.h"
#include "content/drawing.h"
#include "content/hotline_page.h"
#include "content/suffix_section.h"
#include "navigation/menus.h"
#include "navigation/page_sequence.h"
#include "navigation/section.h"

namespace medref {

SectionOutcome Section::run(Screen& screen) const {
    if (menu != nullptr) {
        return runMenu(screen, *menu) == MenuExit::BackToMainMenu ? SectionOutcome::BackToMainMenu
                                                                  : SectionOutcome::EndProgram;
    }
    if (sequence != nullptr) {
        runPageSequence(screen, *sequence);
    } else {
        showRegisteredPage(screen, *page);
    }
    return SectionOutcome::BackToMainMenu;
}

const PageTable CategoryTable{.name = "category-page", .pages = CategoryPages};
const PageTable AbbrevTable{.name = "abbrev-page", .pages = AbbrevPages};
const PageTable SuffixTable{.name = "suffix-page", .pages = SuffixPages};
const PageTable CprTable{.name = "cpr-page",
                         .pages = std::span<const Page>(&CprDiabeticPage, 1),
                         .naming = PageNaming::Single};
const PageTable LabTestsTable{.name = "lab-tests-page", .pages = LabTestsPages};
const PageTable LabValuesTable{.name = "lab-values",
                               .pages = std::span<const Page>(&LabValuesPage, 1),
                               .naming = PageNaming::Single};
// The fourteenth page is in the table, but no choice shows it.
const PageTable ClassTable{.name = "class-page", .pages = ClassPages, .shownPages = 13};
const PageTable HotlineTable{.name = "hotline",
                             .pages = std::span<const Page>(&HotlinePage, 1),
                             .naming = PageNaming::Single};

namespace {

const std::array<const PageTable*, 1> CategoryTables{&CategoryTable};
const std::array<const PageTable*, 1> AbbrevTables{&AbbrevTable};
const std::array<const PageTable*, 1> SuffixTables{&SuffixTable};
const std::array<const PageTable*, 3> CprLabTables{&CprTable, &LabTestsTable, &LabValuesTable};
const std::array<const PageTable*, 1> ClassTables{&ClassTable};
const std::array<const PageTable*, 1> HotlineTables{&HotlineTable};

}  // namespace

const Section DrugCategories{
    .name = "DrugCategories", .sequence = &CategorySequence, .tables = CategoryTables};
const Section Abbreviations{.name = "Abbreviations", .menu = &AbbrevMenu, .tables = AbbrevTables};
const Section SuffixesPrefixes{
    .name = "SuffixesPrefixes", .menu = &SuffixMenu, .tables = SuffixTables};
const Section CprLab{.name = "CprLab", .menu = &CprMenu, .tables = CprLabTables};
const Section DrugClassifications{
    .name = "DrugClassifications", .menu = &ClassMenu, .tables = ClassTables};
const Section Hotlines{.name = "Hotlines", .page = &HotlinePage, .tables = HotlineTables};

}  // namespace medref
