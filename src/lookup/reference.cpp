#include "lookup/reference.h"

#include <charconv>
#include <deque>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "navigation/screen_registry.h"

namespace medref::lookup {
namespace {

// What the lookup commands say of each section, in the order the main menu
// offers them, then the program's own screens. The pages themselves come
// from the screen registry.
struct SectionText {
    std::string_view name;
    std::string_view title;
    std::string_view covers;
    const SectionNotes* notes;
};

constexpr std::string_view OwnScreens = "menus";

constexpr SectionText SectionTexts[] = {
    {"categories", "General drug categories", "main menu choice 1: the six pages read in turn",
     &CategoryNotes},
    {"abbreviations", "Medical abbreviations", "main menu choice 2: the ten pages", &AbbrevNotes},
    {"suffixes", "Medical suffixes and prefixes", "main menu choice 3: the five pages",
     &SuffixNotes},
    {"cpr", "CPR and diabetic information", "main menu choice 4, then 1: the CPR page", &CprNotes},
    {"lab", "Laboratory tests and values",
     "main menu choice 4, then 2 (the two lab test pages) and 3 (the lab values page)", &LabNotes},
    {"classifications", "Drug therapeutic classifications",
     "main menu choice 5: pages 1 to 13; page 14 (V to Z) is held but no menu choice shows it",
     &ClassNotes},
    {"hotline", "National medical hot-line numbers", "main menu choice 6: the one page",
     &HotlineNotes},
    {OwnScreens, "Title notice, menus and closing notice",
     "the program's own screens: the title notice, the main menu, the four section menus and the "
     "closing notice",
     &ScreenNotes},
};

// Built on first use: the page tables of the content library are complete by
// then, whatever the order of static initialisation.
class Reference {
  public:
    Reference() {
        for (const RegisteredPages& group : registeredPages()) {
            if (textOf(group.section) == nullptr) {
                throw std::logic_error("the registry's section '" + std::string(group.section) +
                                       "' has no entry in the lookup's sections");
            }
        }
        pages_.reserve(std::size(SectionTexts));
        for (const SectionText& text : SectionTexts) {
            std::vector<ReferencePage>& pages = pages_.emplace_back();
            if (text.name == OwnScreens) {
                addOwnScreens(pages);
            } else {
                addPages(text.name, pages);
            }
            if (pages.empty()) {
                throw std::logic_error("the lookup's section '" + std::string(text.name) +
                                       "' has no page in the registry");
            }
            sections_.push_back({text.name, text.title, text.covers, pages, text.notes});
        }
    }

    std::span<const ReferenceSection> sections() const { return sections_; }

  private:
    static const SectionText* textOf(std::string_view name) {
        for (const SectionText& text : SectionTexts) {
            if (text.name == name) {
                return &text;
            }
        }
        return nullptr;
    }

    std::string_view keep(std::string text) { return strings_.emplace_back(std::move(text)); }

    // "page 3" or "page 3 (lab values)". Built by appending: GCC 12 warns
    // falsely (-Wrestrict) on a literal added to a std::string.
    static std::string pageTitle(std::size_t number, std::string_view table = {}) {
        std::string title("page ");
        title.append(std::to_string(number));
        if (!table.empty()) {
            title.append(" (").append(table).append(")");
        }
        return title;
    }

    // Pages are numbered across the section's tables; where it has several,
    // each page is also named after its table.
    void addPages(std::string_view section, std::vector<ReferencePage>& pages) {
        std::vector<const RegisteredPages*> groups;
        for (const RegisteredPages& group : registeredPages()) {
            if (group.section == section) {
                groups.push_back(&group);
            }
        }
        for (const RegisteredPages* group : groups) {
            for (std::size_t i = 0; i < group->pages.size(); ++i) {
                const std::size_t number = pages.size() + 1;
                if (groups.size() == 1) {
                    pages.push_back({keep(std::to_string(number)), keep(pageTitle(number)),
                                     group->pages[i].lines});
                    continue;
                }
                std::string name(group->lookupName);
                if (group->pages.size() > 1) {
                    name.append("-").append(std::to_string(i + 1));
                }
                pages.push_back({keep(std::move(name)), keep(pageTitle(number, group->title)),
                                 group->pages[i].lines});
            }
        }
    }

    void addOwnScreens(std::vector<ReferencePage>& pages) {
        auto add = [&](std::string_view name, std::string_view title,
                       std::span<const TextLine> lines) {
            pages.push_back({name, keep(pageTitle(pages.size() + 1, title)), lines});
        };
        add(titleNotice().lookupName, titleNotice().title, titleNotice().lines);
        for (const RegisteredMenu& named : registeredMenus()) {
            add(named.lookupName, named.title, named.menu->lines);
        }
        add(closingNotice().lookupName, closingNotice().title, closingNotice().lines);
    }

    std::deque<std::string> strings_;  // names and titles made here; a deque keeps them in place
    std::vector<std::vector<ReferencePage>> pages_;
    std::vector<ReferenceSection> sections_;
};

const Reference& reference() {
    static const Reference r;
    return r;
}

}  // namespace

std::span<const ReferenceSection> referenceSections() {
    return reference().sections();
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
