// The six sections the main menu opens.

#include "content/category_section.h"
#include "content/drawing.h"
#include "content/hotline_page.h"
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

const Section DrugCategories{.name = "DrugCategories", .sequence = &CategorySequence};
const Section Abbreviations{.name = "Abbreviations", .menu = &AbbrevMenu};
const Section SuffixesPrefixes{.name = "SuffixesPrefixes", .menu = &SuffixMenu};
const Section CprLab{.name = "CprLab", .menu = &CprMenu};
const Section DrugClassifications{.name = "DrugClassifications", .menu = &ClassMenu};
const Section Hotlines{.name = "Hotlines", .page = &HotlinePage};

}  // namespace medref
