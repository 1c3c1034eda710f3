#pragma once

// Names the screen a recorded step shows, so a test can state a run as a
// short list: {"title", "main", "abbrev-menu", "abbrev-3", ...}.

#include <string>

#include "content/abbrev_section.h"
#include "content/category_section.h"
#include "content/class_section.h"
#include "content/cpr_section.h"
#include "content/hotline_page.h"
#include "content/suffix_section.h"
#include "support/run_log.h"

namespace medref::testing {

inline bool showsLine(const Step& step, const TextLine& line) {
    const std::string& row = step.rows[static_cast<std::size_t>(line.row - 1)];
    return row.compare(static_cast<std::size_t>(line.column - 1), line.text.size(), line.text) == 0;
}

// The page is on screen when its first and last lines are where they belong.
inline bool showsPage(const Step& step, const Page& page) {
    return !page.lines.empty() && showsLine(step, page.lines.front()) &&
           showsLine(step, page.lines.back());
}

template <std::size_t N>
std::string pageName(const Step& step, const std::array<Page, N>& pages, const char* prefix) {
    for (std::size_t i = 0; i < N; ++i) {
        if (showsPage(step, pages[i])) {
            return std::string(prefix) + std::to_string(i + 1);
        }
    }
    return {};
}

inline std::string contentPageName(const Step& step) {
    for (const std::string& name :
         {pageName(step, AbbrevPages, "abbrev-"), pageName(step, CategoryPages, "category-"),
          pageName(step, SuffixPages, "suffix-"), pageName(step, ClassPages, "class-"),
          pageName(step, LabTestsPages, "labtests-")}) {
        if (!name.empty()) {
            return name;
        }
    }
    if (showsPage(step, CprDiabeticPage)) return "cpr";
    if (showsPage(step, LabValuesPage)) return "labvalues";
    if (showsPage(step, HotlinePage)) return "hotline";
    return "unknown page";
}

inline std::string screenName(const Step& step) {
    if (step.kind == Step::Kind::Prompt) {
        const TextCell c = step.cell;
        if (c == TextCell{23, 32}) return "main";
        if (c == TextCell{20, 32}) return "abbrev-menu";
        if (c == TextCell{24, 30}) return "suffix-menu";
        if (c == TextCell{21, 30}) return step.shows("(1)=CPR") ? "cpr-menu" : "class-menu";
        if (c == TextCell{25, 2}) return contentPageName(step) + "?";
        return "unknown prompt";
    }
    if (step.mode == ScreenMode::Text) {
        return step.shows("THANK YOU") ? "closing" : "main-notice";
    }
    if (step.mode == ScreenMode::Graphics4) {
        return "notice";
    }
    if (step.seconds == 4 && step.shows("THE FOLLOWING MEDICAL")) {
        return "title";
    }
    return contentPageName(step);
}

inline std::vector<std::string> screenNames(const RunLog& log) {
    std::vector<std::string> names;
    for (const Step& step : log.steps) {
        names.push_back(screenName(step));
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
