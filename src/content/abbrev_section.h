#pragma once

#include <array>

#include "content/content_notes.h"
#include "content/page.h"

namespace medref {

// The medical abbreviations: the menu's seven lines and the ten pages.
extern const std::array<TextLine, 7> AbbrevMenuLines;
extern const std::array<Page, 10> AbbrevPages;  // page n at index n - 1

// The notes on its pages.
extern const SectionNotes AbbrevNotes;

}  // namespace medref
