#pragma once

#include "content/page.h"

namespace medref {

// National medical hot-line numbers, one page held 15 seconds.
extern const Page HotlinePage;

}  // namespace medref
