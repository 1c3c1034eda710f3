#include "lookup/reference.h"

#include <array>
#include <charconv>

#include "content/abbrev_section.h"
#include "content/category_section.h"
#include "content/class_section.h"
#include "content/cpr_section.h"
#include "content/hotline_page.h"
#include "content/program_screens.h"
#include "content/suffix_section.h"

namespace medref::lookup {
namespace {

constexpr std::array<std::string_view, 14> Numbers{"1", "2", "3",  "4",  "5",  "6",  "7",
                                                   "8", "9", "10", "11", "12", "13", "14"};
constexpr std::array<std::string_view, 14> PageTitles{
    "page 1", "page 2", "page 3",  "page 4",  "page 5",  "page 6",  "page 7",
    "page 8", "page 9", "page 10", "page 11", "page 12", "page 13", "page 14"};

template <std::size_t N>
std::array<ReferencePage, N> numbered(const std::array<Page, N>& pages) {
    std::array<ReferencePage, N> out{};
    for (std::size_t i = 0; i < N; ++i) {
        out[i] = {Numbers[i], PageTitles[i], pages[i].lines};
    }
    return out;
}

// Built on first use: the page tables of the content library are complete by
// then, whatever the order of static initialisation.
struct Registry {
    std::array<ReferencePage, 10> abbrev = numbered(AbbrevPages);
    std::array<ReferencePage, 6> category = numbered(CategoryPages);
    std::array<ReferencePage, 5> suffix = numbered(SuffixPages);
    std::array<ReferencePage, 1> cpr{{{"1", "page 1", CprDiabeticPage.lines}}};
    std::array<ReferencePage, 3> lab{{
        {"tests-1", "page 1 (lab tests)", LabTestsPages[0].lines},
        {"tests-2", "page 2 (lab tests)", LabTestsPages[1].lines},
        {"values", "page 3 (lab values)", LabValuesPage.lines},
    }};
    std::array<ReferencePage, 14> classes = numbered(ClassPages);
    std::array<ReferencePage, 1> hotline{{{"1", "page 1", HotlinePage.lines}}};
    std::array<ReferencePage, 7> menus{{
        {"title", "page 1 (title notice)", TitleNoticeLines},
        {"main", "page 2 (main menu)", MainMenuLines},
        {"abbreviations", "page 3 (abbreviations menu)", AbbrevMenuLines},
        {"suffixes", "page 4 (suffixes and prefixes menu)", SuffixMenuLines},
        {"cpr", "page 5 (CPR and laboratory menu)", CprMenuLines},
        {"classifications", "page 6 (classifications menu)", ClassMenuLines},
        {"closing", "page 7 (closing notice)", ClosingNoticeLines},
    }};
    std::array<ReferenceSection, 8> sections{{
        {"categories", "General drug categories", "main menu choice 1: the six pages read in turn",
         category, &CategoryNotes},
        {"abbreviations", "Medical abbreviations", "main menu choice 2: the ten pages", abbrev,
         &AbbrevNotes},
        {"suffixes", "Medical suffixes and prefixes", "main menu choice 3: the five pages", suffix,
         &SuffixNotes},
        {"cpr", "CPR and diabetic information", "main menu choice 4, then 1: the CPR page", cpr,
         &CprNotes},
        {"lab", "Laboratory tests and values",
         "main menu choice 4, then 2 (the two lab test pages) and 3 (the lab values page)", lab,
         &LabNotes},
        {"classifications", "Drug therapeutic classifications",
         "main menu choice 5: pages 1 to 13; page 14 (V to Z) is held but no menu choice shows it",
         classes, &ClassNotes},
        {"hotline", "National medical hot-line numbers", "main menu choice 6: the one page",
         hotline, &HotlineNotes},
        {"menus", "Title notice, menus and closing notice",
         "the program's own screens: the title notice, the main menu, the four section menus "
         "and the closing notice",
         menus, &ScreenNotes},
    }};
};

const Registry& registry() {
    static const Registry r;
    return r;
}

}  // namespace

std::span<const ReferenceSection> referenceSections() {
    return registry().sections;
}

const ReferenceSection* findSection(std::string_view name) {
    for (const ReferenceSection& section : referenceSections()) {
        if (section.name == name) {
            return &section;
        }
    }
    return nullptr;
}

int findPage(const ReferenceSection& section, std::string_view name) {
    for (std::size_t i = 0; i < section.pages.size(); ++i) {
        if (section.pages[i].name == name) {
            return static_cast<int>(i) + 1;
        }
    }
    int number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    if (error != std::errc{} || end != name.data() + name.size() || number < 1 ||
        static_cast<std::size_t>(number) > section.pages.size()) {
        return 0;
    }
    return number;
}

}  // namespace medref::lookup
