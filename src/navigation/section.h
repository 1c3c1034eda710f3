#pragma once

#include <string_view>

#include "screen/screen.h"

namespace medref {

// What a section hands back to the main menu.
enum class SectionOutcome : unsigned char { BackToMainMenu, EndProgram };

// One of the six parts the main menu opens. Each run starts the section from
// its beginning; nothing is remembered from an earlier visit.
struct Section {
    std::string_view name;
    SectionOutcome (*run)(Screen& screen);
};

extern const Section DrugCategories;
extern const Section Abbreviations;
extern const Section SuffixesPrefixes;
extern const Section CprLab;
extern const Section DrugClassifications;
extern const Section Hotlines;

}  // namespace medref
