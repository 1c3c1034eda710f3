#include "screen_namer.h"

#include <array>
#include <cstdio>
#include <span>

#include "content/abbrev_section.h"
#include "content/category_section.h"
#include "content/class_section.h"
#include "content/cpr_section.h"
#include "content/hotline_page.h"
#include "content/program_screens.h"
#include "content/suffix_section.h"
#include "navigation/menus.h"

namespace medref {

namespace {

constexpr const char* Unknown = "unknown";
constexpr TextCell ContinueCell{25, 2};

struct NamedMenu {
    const Menu* menu;
    const char* name;
    const char* noticeName;
};

const std::array<NamedMenu, 5> NamedMenus{{
    {&MainMenu, "main-menu", "main-menu-notice"},
    {&AbbrevMenu, "abbrev-menu", "abbrev-notice"},
    {&SuffixMenu, "suffix-menu", "suffix-notice"},
    {&CprMenu, "cpr-menu", "cpr-notice"},
    {&ClassMenu, "class-menu", "class-notice"},
}};

// Pages that come in numbered runs, named prefix-NN.
struct NumberedPages {
    std::span<const Page> pages;
    const char* prefix;
};

const std::array<NumberedPages, 5> PageRuns{{
    {CategoryPages, "category-page"},
    {AbbrevPages, "abbrev-page"},
    {SuffixPages, "suffix-page"},
    {LabTestsPages, "lab-tests-page"},
    {ClassPages, "class-page"},
}};

struct SinglePage {
    const Page* page;
    const char* name;
};

const std::array<SinglePage, 3> SinglePages{{
    {&CprDiabeticPage, "cpr-page"},
    {&LabValuesPage, "lab-values"},
    {&HotlinePage, "hotline"},
}};

bool showsLine(const CellGrid& cells, const TextLine& line) {
    if (line.row > cells.rows() ||
        line.column - 1 + static_cast<int>(line.text.size()) > cells.columns()) {
        return false;
    }
    for (std::size_t i = 0; i < line.text.size(); ++i) {
        const Cell& cell = cells.at(line.row, line.column + static_cast<int>(i));
        if (cell.code != static_cast<std::uint8_t>(line.text[i])) {
            return false;
        }
    }
    return true;
}

bool showsAll(const CellGrid& cells, std::span<const TextLine> lines) {
    for (const TextLine& line : lines) {
        if (!showsLine(cells, line)) {
            return false;
        }
    }
    return !lines.empty();
}

std::string numbered(const char* prefix, std::size_t number) {
    char name[48];
    std::snprintf(name, sizeof name, "%s-%02zu", prefix, number);
    return name;
}

std::string pageName(const Page& page) {
    for (const NumberedPages& run : PageRuns) {
        for (std::size_t i = 0; i < run.pages.size(); ++i) {
            if (&run.pages[i] == &page) {
                return numbered(run.prefix, i + 1);
            }
        }
    }
    for (const SinglePage& single : SinglePages) {
        if (single.page == &page) {
            return single.name;
        }
    }
    return Unknown;
}

// The page on screen. Pages are told apart by all of their lines, since
// some pages share their first line's place and text style.
std::string shownPageName(const CellGrid& cells) {
    for (const NumberedPages& run : PageRuns) {
        for (const Page& page : run.pages) {
            if (showsAll(cells, page.lines)) {
                return pageName(page);
            }
        }
    }
    for (const SinglePage& single : SinglePages) {
        if (showsAll(cells, single.page->lines)) {
            return single.name;
        }
    }
    return Unknown;
}

bool showsNotice(const DisplayView& view, const WrongNumberNotice& notice) {
    return view.mode == notice.mode &&
           showsLine(view.cells, TextLine{notice.row, notice.column, notice.text});
}

}  // namespace

std::string ScreenNamer::holdName(const DisplayView& view) const {
    if (view.mode != ScreenMode::Graphics16) {
        if (showsAll(view.cells, ClosingNoticeLines)) {
            return "closing-notice";
        }
        for (const NamedMenu& named : NamedMenus) {
            if (named.menu == lastMenu_ && showsNotice(view, named.menu->notice)) {
                return named.noticeName;
            }
        }
        return Unknown;
    }
    if (showsAll(view.cells, TitleNoticeLines)) {
        return "title";
    }
    return shownPageName(view.cells);
}

std::string ScreenNamer::promptName(PromptKind kind, TextCell cell, const DisplayView& view) {
    if (kind == PromptKind::Text) {
        return cell == ContinueCell ? shownPageName(view.cells) : Unknown;
    }
    for (const NamedMenu& named : NamedMenus) {
        if (named.menu->promptCell == cell && showsAll(view.cells, named.menu->lines)) {
            lastMenu_ = named.menu;
            return named.name;
        }
    }
    lastMenu_ = nullptr;
    return Unknown;
}

std::vector<std::string> allScreenNames() {
    std::vector<std::string> names{"title", "closing-notice", "hotline"};
    for (const NamedMenu& named : NamedMenus) {
        names.emplace_back(named.name);
        names.emplace_back(named.noticeName);
        for (const Page* page : named.menu->pages) {
            if (page != nullptr) {
                names.push_back(pageName(*page));
            }
        }
    }
    for (const PageSequence* sequence : {&CategorySequence, &LabTestsSequence}) {
        for (const Page& page : sequence->pages) {
            names.push_back(pageName(page));
        }
    }
    return names;
}

}  // namespace medref
