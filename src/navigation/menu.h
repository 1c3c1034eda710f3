#pragma once

#include <span>
#include <string_view>

#include "content/page.h"
#include "navigation/section.h"
#include "screen/screen.h"

namespace medref {

enum class ActionKind : unsigned char {
    WrongNumber,      // the menu's notice, then the menu again
    ShowPage,         // a page of the section with its hold, then the menu again
    RunPageSequence,  // a page sequence, then the menu again
    MenuAgain,        // the menu again at once
    BackToMainMenu,   // the section is finished
    EndProgram,       // the program ends at once, without the closing notice
    OpenSection,      // main menu only: run a section
    CloseProgram,     // main menu only: the closing notice, then the end
};

struct ChoiceAction {
    ActionKind kind = ActionKind::MenuAgain;
    int pageNumber = 0;                      // ShowPage
    const PageSequence* sequence = nullptr;  // RunPageSequence
    const Section* section = nullptr;        // OpenSection
    friend bool operator==(const ChoiceAction&, const ChoiceAction&) = default;
};

// Whole-number bounds, both included.
struct ChoiceRule {
    int low;
    int high;
    ChoiceAction action;
};

struct WrongNumberNotice {
    bool clearFirst;
    ScreenMode mode;
    int row;
    int column;
    std::string_view text;
    int holdSeconds;
};

struct Menu {
    std::string_view name;
    const FrameStyle* frame;
    std::span<const TextLine> lines;
    TextCell promptCell;
    std::string_view promptText;
    std::span<const ChoiceRule> rules;  // tried in order; the first match wins
    ChoiceAction fallThrough;
    WrongNumberNotice notice;
    std::span<const Page* const> pages;  // page n at index n - 1 (nullptr: none)
};

inline constexpr std::string_view RequestPrompt = " Your request is";

// The first rule whose bounds hold the answer, compared exactly as the 32-bit
// real it is; the fall-through when none does. Pure: draws nothing.
ChoiceAction matchRule(const Menu& menu, float answer);

// Draws the notice and holds it.
void showWrongNumberNotice(Screen& screen, const WrongNumberNotice& notice);

// Runs a section menu until it yields BackToMainMenu or EndProgram.
SectionOutcome runMenu(Screen& screen, const Menu& menu);

}  // namespace medref
