#include "navigation/screen_namer.h"

#include <span>

#include "navigation/page_sequence.h"
#include "navigation/screen_registry.h"

namespace medref {

namespace {

constexpr const char* Unknown = "unknown";

// The page on screen. Pages are told apart by all of their lines, since
// some pages share their first line's place and text style.
std::string shownPageName(const CellGrid& cells) {
    for (const RegisteredPages& group : registeredPages()) {
        for (const Page& page : group.pages) {
            if (showsAll(cells, page.lines)) {
                return registeredPageName(page);
            }
        }
    }
    return Unknown;
}

bool showsNotice(const DisplayView& view, const WrongNumberNotice& notice) {
    return view.mode == notice.mode &&
           showsLine(view.cells,
                     TextLine{notice.row, notice.column, notice.text, LineOrigin::Quoted});
}

}  // namespace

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

std::string ScreenNamer::holdName(const DisplayView& view) const {
    for (const RegisteredNotice& notice : registeredNotices()) {
        if (view.mode == notice.mode && showsAll(view.cells, notice.lines)) {
            return std::string(notice.name);
        }
    }
    if (view.mode != ScreenMode::Graphics16) {
        for (const RegisteredMenu& named : registeredMenus()) {
            if (named.menu == lastMenu_ && showsNotice(view, named.menu->notice)) {
                return std::string(named.noticeName);
            }
        }
        return Unknown;
    }
    return shownPageName(view.cells);
}

std::string ScreenNamer::promptName(PromptKind kind, TextCell cell, const DisplayView& view) {
    if (kind == PromptKind::TextAnswer) {
        return cell == ContinueQuestion.cell ? shownPageName(view.cells) : Unknown;
    }
    for (const RegisteredMenu& named : registeredMenus()) {
        if (named.menu->promptCell == cell && showsAll(view.cells, named.menu->lines)) {
            lastMenu_ = named.menu;
            return std::string(named.name);
        }
    }
    lastMenu_ = nullptr;
    return Unknown;
}

}  // namespace medref
