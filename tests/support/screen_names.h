#pragma once

// States a recorded run as the names of the screens it showed, in order:
// "title main-menu abbrev-menu abbrev-page-03 ...", a page at its continue
// prompt with a "?" after its name.

#include <string>
#include <vector>

#include "support/run_log.h"

namespace medref::testing {

inline std::vector<std::string> screenNames(const RunLog& log) {
    std::vector<std::string> names;
    for (const Step& step : log.steps) {
        names.push_back(step.name);
    }
    return names;
}

inline std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) {
        out += (out.empty() ? "" : " ") + n;
    }
    return out;
}

}  // namespace medref::testing
