#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "content/line_origin.h"
#include "content/page.h"
#include "content/section_record.h"
#include "navigation/menu.h"
#include "screen/screen.h"

namespace medref {

// What a section hands back to the main menu.
enum class SectionOutcome : std::uint8_t { BackToMainMenu, EndProgram };

// What a main-menu entry opens: exactly one of its section's own menu, its
// section's sequence of pages read in turn, or its section's one page, held;
// none for the entry that quits.
struct SectionOpening {
    const Menu* menu = nullptr;
    const PageSequence* sequence = nullptr;
    const Page* page = nullptr;
};

// One choice of the main menu: its number, its line, and what it opens: one
// section of the reference, or two that share a menu of their own (CPR and
// lab); or it closes the program. Each run starts the section from its
// beginning; nothing is remembered from an earlier visit.
struct MainMenuEntry {
    int number = 0;
    std::string_view text;  // its line as the menu shows it: "(1) = General Drug Categories."
    LineOrigin origin = LineOrigin::Written;
    ActionKind kind = ActionKind::OpenSection;  // or CloseProgram
    std::array<const SectionRecord*, 2> sections{};
    const Menu* menu = nullptr;  // its own menu; without one, its section's sequence or page

    constexpr bool quits() const { return kind == ActionKind::CloseProgram; }
    // A menu of its own comes first; without one, its first section's
    // sequence, else its page.
    constexpr SectionOpening opens() const {
        if (menu != nullptr) {
            return {.menu = menu};
        }
        if (sections[0] == nullptr) {
            return {};
        }
        if (sections[0]->sequence != nullptr) {
            return {.sequence = sections[0]->sequence};
        }
        return {.page = sections[0]->page};
    }
    SectionOutcome run(Screen& screen) const;
};

// The main menu's choices in the order its lines show them
// (src/navigation/main_menu.cpp); its lines, rules and first wrong number,
// and the registry's sections, follow from them.
std::span<const MainMenuEntry> mainMenuEntries();

// The main menu's title and its choices' lines, each at its row.
extern const std::span<const TextLine> MainMenuLines;

// The main menu as a Menu record; runProgram carries out its OpenSection,
// CloseProgram and EndProgram itself.
extern const Menu MainMenu;

}  // namespace medref
