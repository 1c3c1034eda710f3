#include "lookup/reference.h"

#include <charconv>
#include <deque>
#include <iterator>
#include <string>
#include <vector>

#include "lookup/section_words.h"
#include "navigation/screen_registry.h"

namespace medref::lookup {
namespace {

// Built on first use: the page tables of the content library are complete by
// then, whatever the order of static initialisation.
class Reference {
  public:
    Reference() {
        pages_.reserve(sectionWords().size() + 1);
        for (const SectionWords& words : sectionWords()) {
            std::vector<ReferencePage>& pages = pages_.emplace_back();
            addPages(words, pages);
            sections_.push_back({words.name, words.title, words.covers, pages, words.notes});
        }
        const SectionWords& own = ownScreensWords();
        std::vector<ReferencePage>& pages = pages_.emplace_back();
        addOwnScreens(pages);
        sections_.push_back({own.name, own.title, own.covers, pages, own.notes});
    }

    std::span<const ReferenceSection> sections() const { return sections_; }

  private:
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
    void addPages(const SectionWords& words, std::vector<ReferencePage>& pages) {
        for (const TableWords& table : words.tables) {
            const std::span<const Page> tablePages = table.table->pages;
            for (std::size_t i = 0; i < tablePages.size(); ++i) {
                const std::size_t number = pages.size() + 1;
                if (words.tables.size() == 1) {
                    pages.push_back({keep(std::to_string(number)), keep(pageTitle(number)),
                                     tablePages[i].lines});
                    continue;
                }
                std::string name(table.name);
                if (tablePages.size() > 1) {
                    name.append("-").append(std::to_string(i + 1));
                }
                pages.push_back({keep(std::move(name)), keep(pageTitle(number, table.title)),
                                 tablePages[i].lines});
            }
        }
    }

    static std::span<const TextLine> noticeLines(std::string_view name) {
        for (const RegisteredNotice& notice : registeredNotices()) {
            if (notice.name == name) {
                return notice.lines;
            }
        }
        return {};
    }

    void addOwnScreens(std::vector<ReferencePage>& pages) {
        for (const OwnScreenWords& screen : ownScreenWords()) {
            const std::span<const TextLine> lines =
                screen.menu != nullptr ? screen.menu->lines : noticeLines(screen.notice);
            pages.push_back({screen.name, keep(pageTitle(pages.size() + 1, screen.title)), lines});
        }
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
