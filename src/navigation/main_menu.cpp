// The main menu: one table of its choices, from which its lines and their
// rows, its rules and its first wrong number follow, and the registry finds
// the sections.

#include "navigation/main_menu.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "content/abbrev_section.h"
#include "content/category_section.h"
#include "content/class_section.h"
#include "content/cpr_section.h"
#include "content/drawing.h"
#include "content/frame_styles.h"
#include "content/hotline_page.h"
#include "content/quoted_lines.h"
#include "content/suffix_section.h"
#include "navigation/menus.h"
#include "navigation/page_sequence.h"

namespace medref {

namespace {

using enum LineOrigin;

// A new section takes the next number after the last; Quit keeps 7, so that
// whoever quits with 7 still does. A section with a menu of its own names it
// here (its record in src/navigation/menus.cpp); one without reads its
// record's sequence of pages or holds its page.
constexpr MainMenuEntry Entries[] = {
    {.number = 1,
     .text = "(1) = General Drug Categories.",
     .origin = Quoted,
     .sections = {&CategorySection}},
    {.number = 2,
     .text = "(2) = Medical Abbreviations.",
     .origin = Quoted,
     .sections = {&AbbrevSection},
     .menu = &AbbrevMenu},
    {.number = 3,
     .text = "(3) = Medical Suffixes / Prefixes.",
     .origin = Quoted,
     .sections = {&SuffixSection},
     .menu = &SuffixMenu},
    {.number = 4,
     .text = "(4) = CPR / Diabetic info / Lab tests",
     .origin = Quoted,
     .sections = {&CprSection, &LabSection},
     .menu = &CprMenu},
    {.number = 5,
     .text = "(5) = Drug Therapeutic Classifications",
     .origin = Quoted,
     .sections = {&ClassSection},
     .menu = &ClassMenu},
    {.number = 6,
     .text = "(6) = Medical Hot Line Numbers",
     .origin = Quoted,
     .sections = {&HotlineSection}},
    {.number = 7, .text = "(7)= Quit", .origin = Quoted, .kind = ActionKind::CloseProgram},
};
constexpr std::size_t EntryCount = std::size(Entries);

// Each line opens with its number in brackets, the number its rule takes.
constexpr bool numberedAsLabelled(const MainMenuEntry& entry) {
    std::array<char, 16> label{};
    std::size_t n = 0;
    label[n++] = '(';
    char digits[8]{};
    std::size_t d = 0;
    for (int v = entry.number; v > 0 && d < std::size(digits); v /= 10) {
        digits[d++] = static_cast<char>('0' + v % 10);
    }
    while (d > 0) {
        label[n++] = digits[--d];
    }
    label[n++] = ')';
    return entry.number > 0 && entry.text.starts_with(std::string_view(label.data(), n));
}

constexpr bool allNumberedAsLabelled() {
    for (const MainMenuEntry& entry : Entries) {
        if (!numberedAsLabelled(entry)) {
            return false;
        }
    }
    return true;
}
static_assert(allNumberedAsLabelled(),
              "every main-menu line in src/navigation/main_menu.cpp opens with its entry's number "
              "in brackets: (8) for .number = 8");

constexpr bool numbersDistinct() {
    for (std::size_t i = 0; i < EntryCount; ++i) {
        for (std::size_t j = i + 1; j < EntryCount; ++j) {
            if (Entries[i].number == Entries[j].number) {
                return false;
            }
        }
    }
    return true;
}
static_assert(numbersDistinct(),
              "two main-menu entries in src/navigation/main_menu.cpp take the same number: a new "
              "section takes the next one after the highest");

constexpr int highestNumber() {
    int highest = 0;
    for (const MainMenuEntry& entry : Entries) {
        highest = entry.number > highest ? entry.number : highest;
    }
    return highest;
}

// The highest answer a menu reads as a number; past it, and below 1, an
// answer matches no rule.
constexpr int HighestAnswer = 1000;

// The title, then the choices down a staircase: each line a column further
// right than the one above, two rows apart where they fit between the title
// and row 19, one row apart where they do not.
constexpr TextLine Title{3, 35, " Main Menu ", Quoted};
constexpr int LastRow = 19;
constexpr int FirstColumn = 18;
constexpr int RowStep = LastRow - 2 * static_cast<int>(EntryCount - 1) > Title.row + 1 ? 2 : 1;

constexpr std::array<TextLine, EntryCount + 1> layLines() {
    std::array<TextLine, EntryCount + 1> lines{};
    lines[0] = Title;
    for (std::size_t i = 0; i < EntryCount; ++i) {
        const int fromLast = static_cast<int>(EntryCount - 1 - i);
        lines[i + 1] = {.row = LastRow - RowStep * fromLast,
                        .column = FirstColumn + 2 * static_cast<int>(i),
                        .text = Entries[i].text,
                        .origin = Entries[i].origin};
    }
    return lines;
}
constexpr std::array<TextLine, EntryCount + 1> Lines = layLines();

static_assert(Lines[1].row > Title.row,
              "the main menu has more entries than rows between its title and row 19");
static_assert(fitsFrame(Lines, MainMenuFrame),
              "every main-menu line needs text inside the frame's columns 17 to 66: a line of "
              "src/navigation/main_menu.cpp runs past its column, each line starting two columns "
              "right of the one above");
static_assert(quotedTextsAsListed(Lines, "MainMenuLines"),
              "a main-menu line marked Quoted must stand in src/content/quoted_lines.h; a line new "
              "or renumbered is Written");

constexpr ChoiceAction openSection(const MainMenuEntry& entry) {
    return {.kind = ActionKind::OpenSection, .pageNumber = 0, .sequence = nullptr, .entry = &entry};
}

// The wrong numbers first, then one rule per entry.
constexpr std::array<ChoiceRule, EntryCount + 1> makeRules() {
    std::array<ChoiceRule, EntryCount + 1> rules{};
    rules[0] = {.low = highestNumber() + 1,
                .high = HighestAnswer,
                .action = {.kind = ActionKind::WrongNumber}};
    for (std::size_t i = 0; i < EntryCount; ++i) {
        rules[i + 1] = {.low = Entries[i].number,
                        .high = Entries[i].number,
                        .action = Entries[i].quits()
                                      ? ChoiceAction{.kind = ActionKind::CloseProgram}
                                      : openSection(Entries[i])};
    }
    return rules;
}
constexpr std::array<ChoiceRule, EntryCount + 1> Rules = makeRules();

}  // namespace

SectionOutcome MainMenuEntry::run(Screen& screen) const {
    const SectionOpening opening = opens();
    if (opening.menu != nullptr) {
        return runMenu(screen, *opening.menu) == MenuExit::BackToMainMenu
                   ? SectionOutcome::BackToMainMenu
                   : SectionOutcome::EndProgram;
    }
    if (opening.sequence != nullptr) {
        runPageSequence(screen, *opening.sequence);
    } else {
        showRegisteredPage(screen, *opening.page);
    }
    return SectionOutcome::BackToMainMenu;
}

std::span<const MainMenuEntry> mainMenuEntries() {
    return Entries;
}

constinit const std::span<const TextLine> MainMenuLines = Lines;

const Menu MainMenu{
    .name = "main-menu",
    .frame = &MainMenuFrame,
    .lines = Lines,
    .promptCell = {23, 32},
    .rules = Rules,
    .fallThrough = {.kind = ActionKind::EndProgram},
    .notice = {.name = "main-menu-notice",
               .mode = ScreenMode::Text,
               .column = 6,
               .text = "You entered an incorrect number!"},
    .pages = {},  // it opens sections, not pages
};

}  // namespace medref
