#pragma once

#include "content/content_notes.h"
#include "content/page.h"

namespace medref {

// National medical hot-line numbers, one page held 15 seconds.
extern const Page HotlinePage;

// The notes on its page.
extern const SectionNotes HotlineNotes;

}  // namespace medref
