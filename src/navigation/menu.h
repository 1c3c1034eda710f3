#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "content/page.h"
#include "screen/screen.h"

namespace medref {

enum class ActionKind : std::uint8_t {
    WrongNumber,      // the menu's notice, then the menu again
    ShowPage,         // a page of the section with its hold, then the menu again
    RunPageSequence,  // a page sequence, then the menu again
    MenuAgain,        // the menu again at once
    BackToMainMenu,   // the section is finished
    EndProgram,       // the program ends at once, without the closing notice
    OpenSection,      // run a section, then the menu again unless it ended the program
    CloseProgram,     // the closing notice, then the end
};

struct MainMenuEntry;

struct ChoiceAction {
    ActionKind kind = ActionKind::MenuAgain;
    int pageNumber = 0;                      // ShowPage
    const PageSequence* sequence = nullptr;  // RunPageSequence
    const MainMenuEntry* entry = nullptr;    // OpenSection
    friend bool operator==(const ChoiceAction&, const ChoiceAction&) = default;
};

// Whole-number bounds, both included.
struct ChoiceRule {
    int low;
    int high;
    ChoiceAction action;
};

// Whether a wrong-number notice clears the screen before it changes mode.
enum class ClearFirst : std::uint8_t { No, Yes };

struct WrongNumberNotice {
    std::string_view name;  // the registry's: "abbrev-notice"
    ClearFirst clear = ClearFirst::Yes;
    ScreenMode mode = ScreenMode::Graphics4;
    int row = 10;
    int column = 8;
    std::string_view text;
    int holdSeconds = 2;
};

inline constexpr std::string_view RequestPrompt = " Your request is";

struct Menu {
    std::string_view name;  // the registry's: "abbrev-menu"
    const FrameStyle* frame = nullptr;
    std::span<const TextLine> lines;
    TextCell promptCell{};
    std::string_view promptText = RequestPrompt;
    std::span<const ChoiceRule> rules;  // tried in order; the first match wins
    ChoiceAction fallThrough{};
    WrongNumberNotice notice{};
    std::span<const Page* const> pages;  // page n at index n - 1 (nullptr: none)
};

// How a run of a menu ends.
enum class MenuExit : std::uint8_t {
    BackToMainMenu,  // a BackToMainMenu choice: a section menu is finished
    EndProgram,      // an EndProgram choice, or the fall-through that is one
    SectionEnded,    // a section the menu opened ended the program
    Closed,          // a CloseProgram choice: the closing notice was shown
};

// The first rule whose bounds hold the answer, compared exactly as the 32-bit
// real it is; nullptr when none does. Pure: draws nothing.
const ChoiceRule* matchingRule(const Menu& menu, float answer);

// What the menu does with an answer: its matching rule's action, or the
// fall-through.
ChoiceAction matchRule(const Menu& menu, float answer);

// The menu engine, for the main menu and the section menus alike: draws the
// menu from a cleared screen, reads an answer, carries out the first rule
// that matches, and again, until a choice leaves the menu.
MenuExit runMenu(Screen& screen, const Menu& menu);

}  // namespace medref
