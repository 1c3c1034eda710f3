#pragma once

#include <string_view>

#include "content/page.h"
#include "screen/screen.h"

namespace medref {

struct Menu;

// What a section hands back to the main menu.
enum class SectionOutcome : unsigned char { BackToMainMenu, EndProgram };

// One of the six parts the main menu opens: a menu of its own, a page
// sequence, or one held page (exactly one of the three). Each run starts the
// section from its beginning; nothing is remembered from an earlier visit.
struct Section {
    std::string_view name;
    const Menu* menu = nullptr;
    const PageSequence* sequence = nullptr;
    const Page* page = nullptr;

    SectionOutcome run(Screen& screen) const;
};

extern const Section DrugCategories;
extern const Section Abbreviations;
extern const Section SuffixesPrefixes;
extern const Section CprLab;
extern const Section DrugClassifications;
extern const Section Hotlines;

}  // namespace medref
