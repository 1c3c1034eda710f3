// The six sections the main menu opens.

#include "content/category_section.h"
#include "content/drawing.h"
#include "content/hotline_page.h"
#include "navigation/menus.h"
#include "navigation/page_sequence.h"
#include "navigation/section.h"

namespace medref {

namespace {

SectionOutcome runDrugCategories(Screen& screen) {
    runPageSequence(screen, CategorySequence);
    return SectionOutcome::BackToMainMenu;
}

SectionOutcome runHotlines(Screen& screen) {
    showPage(screen, HotlinePage);
    return SectionOutcome::BackToMainMenu;
}

SectionOutcome runAbbreviations(Screen& screen) {
    return runMenu(screen, AbbrevMenu);
}
SectionOutcome runSuffixesPrefixes(Screen& screen) {
    return runMenu(screen, SuffixMenu);
}
SectionOutcome runCprLab(Screen& screen) {
    return runMenu(screen, CprMenu);
}
SectionOutcome runDrugClassifications(Screen& screen) {
    return runMenu(screen, ClassMenu);
}

}  // namespace

const Section DrugCategories{"DrugCategories", runDrugCategories};
const Section Abbreviations{"Abbreviations", runAbbreviations};
const Section SuffixesPrefixes{"SuffixesPrefixes", runSuffixesPrefixes};
const Section CprLab{"CprLab", runCprLab};
const Section DrugClassifications{"DrugClassifications", runDrugClassifications};
const Section Hotlines{"Hotlines", runHotlines};

}  // namespace medref
