#include "lookup/reference.h"

#include <algorithm>
#include <charconv>
#include <deque>
#include <iterator>
#include <string>
#include <vector>

#include "lookup/own_screens.h"
#include "navigation/main_menu.h"
#include "navigation/screen_registry.h"

namespace medref::lookup {
namespace {

// Built on first use: the page tables of the content library are complete by
// then, whatever the order of static initialisation.
class Reference {
  public:
    Reference() {
        // The pages first, for the counts of their lines that notes may name.
        pages_.reserve(registeredRecords().size() + 1);
        for (const SectionRecord* record : registeredRecords()) {
            addPages(*record, pages_.emplace_back());
        }
        addOwnScreens(pages_.emplace_back());
        countLines();
        std::size_t next = 0;
        for (const RegisteredSection& choice : registeredSections()) {
            for (const SectionRecord* record : choice.entry->sections) {
                if (record == nullptr) {
                    continue;
                }
                std::string covers("main menu choice ");
                covers.append(std::to_string(choice.choice)).append(record->shown);
                const std::vector<ReferencePage>& pages = pages_[next++];
                sections_.push_back({*record, keep(std::move(covers)), pages,
                                     withCounts(record->notes),
                                     openingScreen(*choice.entry, pages)});
            }
        }
        const SectionRecord& own = ownScreensSection();
        sections_.push_back(
            {own, withCounts(own.shown), pages_[next], withCounts(own.notes), MainMenu.name});
        preface_ = withCounts(NotesPreface);
    }

    std::span<const ReferenceSection> sections() const { return sections_; }
    std::string_view preface() const { return preface_; }

  private:
    std::string_view keep(std::string text) { return strings_.emplace_back(std::move(text)); }

    // "page 3" or "page 3 (lab values)".
    static std::string pageTitle(std::size_t number, std::string_view table = {}) {
        const std::string title = "page " + std::to_string(number);
        return table.empty() ? title : title + " (" + std::string(table) + ")";
    }

    // Pages are numbered across the section's tables; where it has several,
    // each page is also named after its table.
    void addPages(const SectionRecord& record, std::vector<ReferencePage>& pages) {
        for (const TableWords& table : record.tables) {
            const std::span<const Page> tablePages = table.table->pages;
            for (std::size_t i = 0; i < tablePages.size(); ++i) {
                const std::size_t number = pages.size() + 1;
                const std::string_view screen = keep(registeredPageName(tablePages[i]));
                if (record.tables.size() == 1) {
                    pages.push_back({keep(std::to_string(number)),
                                     keep(pageTitle(number)),
                                     tablePages[i].lines,
                                     {},
                                     screen});
                    continue;
                }
                std::string name(table.name);
                if (tablePages.size() > 1) {
                    name.append("-").append(std::to_string(i + 1));
                }
                pages.push_back({keep(std::move(name)), keep(pageTitle(number, table.title)),
                                 tablePages[i].lines, table.name, screen});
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
        for (const OwnScreen& screen : ownScreens()) {
            const std::span<const TextLine> lines =
                screen.menu != nullptr ? screen.menu->lines : noticeLines(screen.notice);
            pages.push_back({screen.name,
                             keep(pageTitle(pages.size() + 1, screen.title)),
                             lines,
                             {},
                             screen.menu != nullptr ? screen.menu->name : screen.notice});
        }
    }

    void countLines() {
        for (const std::vector<ReferencePage>& pages : pages_) {
            for (const ReferencePage& page : pages) {
                for (const TextLine& line : page.lines) {
                    ++lines_;
                    quoted_ += line.origin == LineOrigin::Quoted ? 1 : 0;
                    quotedNames_ += line.origin == LineOrigin::QuotedName ? 1 : 0;
                }
            }
        }
    }

    // The text with the counts of the lines written in for their names.
    std::string_view withCounts(std::string_view text) {
        if (text.find('{') == std::string_view::npos) {
            return text;
        }
        std::string out(text);
        const std::pair<std::string_view, std::string> counts[] = {
            {"{lines}", std::to_string(lines_)},
            {"{quoted}", std::to_string(quoted_)},
            {"{quoted names}", std::to_string(quotedNames_)},
            {"{written}", std::to_string(lines_ - quoted_ - quotedNames_)},
            {"{section menus}", sectionMenus()}};
        for (const auto& [name, count] : counts) {
            for (std::size_t at = out.find(name); at != std::string::npos; at = out.find(name)) {
                out.replace(at, name.size(), count);
            }
        }
        return keep(std::move(out));
    }

    // "four section menus": the menus besides the main menu, in words.
    static std::string sectionMenus() {
        constexpr std::string_view Words[] = {"no",  "one",   "two",   "three", "four", "five",
                                              "six", "seven", "eight", "nine",  "ten"};
        const std::size_t count = registeredMenus().size() - 1;
        const std::string number =
            count < std::size(Words) ? std::string(Words[count]) : std::to_string(count);
        return number + (count == 1 ? " section menu" : " section menus");
    }

    // A section's notes as they are, or a copy whose texts name the counts.
    const SectionNotes& withCounts(const SectionNotes& notes) {
        bool counts = notes.intro.find('{') != std::string_view::npos;
        for (const LineNote& note : notes.lines) {
            counts = counts || note.text.find('{') != std::string_view::npos;
        }
        if (!counts) {
            return notes;
        }
        std::vector<LineNote>& lines =
            noteLines_.emplace_back(notes.lines.begin(), notes.lines.end());
        for (LineNote& note : lines) {
            note.text = withCounts(note.text);
        }
        return notes_.emplace_back(
            SectionNotes{withCounts(notes.intro), lines, notes.groups, notes.everyEntry});
    }

    // The menu of the main-menu choice that opens the section, when the
    // section is all the choice opens; else its first page.
    static std::string_view openingScreen(const MainMenuEntry& entry,
                                          const std::vector<ReferencePage>& pages) {
        if (entry.menu != nullptr && entry.sections[1] == nullptr) {
            return entry.menu->name;
        }
        return pages.empty() ? std::string_view{} : pages.front().screen;
    }

    std::deque<std::string> strings_;  // names and titles made here; a deque keeps them in place
    std::vector<std::vector<ReferencePage>> pages_;
    std::vector<ReferenceSection> sections_;
    std::deque<std::vector<LineNote>> noteLines_;
    std::deque<SectionNotes> notes_;
    std::string_view preface_;
    int lines_ = 0;
    int quoted_ = 0;
    int quotedNames_ = 0;
};

const Reference& reference() {
    static const Reference r;
    return r;
}

}  // namespace

std::span<const ReferenceSection> referenceSections() {
    return reference().sections();
}

std::string_view notesPreface() {
    return reference().preface();
}

namespace {

bool sameFolded(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) {
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
        };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

bool startsFolded(std::string_view text, std::string_view prefix) {
    return !prefix.empty() && prefix.size() <= text.size() &&
           sameFolded(text.substr(0, prefix.size()), prefix);
}

// A name and what it stands for, as the matching below weighs them.
template <typename T>
struct Candidate {
    std::string_view name;
    std::vector<T> stands;
};

// A whole name wins; else the prefix must lead to one thing only, where a
// table's name stands for its pages and so covers their own names.
template <typename T>
NameMatch<T> matchName(const std::vector<Candidate<T>>& candidates, std::string_view typed) {
    for (const Candidate<T>& c : candidates) {
        if (sameFolded(c.name, typed)) {
            return {c.stands, false};
        }
    }
    std::vector<const Candidate<T>*> prefixed;
    for (const Candidate<T>& c : candidates) {
        if (startsFolded(c.name, typed)) {
            prefixed.push_back(&c);
        }
    }
    const auto covers = [](const Candidate<T>& wide, const Candidate<T>& narrow) {
        return std::all_of(narrow.stands.begin(), narrow.stands.end(), [&](const T& t) {
            return std::find(wide.stands.begin(), wide.stands.end(), t) != wide.stands.end();
        });
    };
    std::vector<const Candidate<T>*> kept;
    for (const Candidate<T>* c : prefixed) {
        const bool coveredByAnother = std::any_of(prefixed.begin(), prefixed.end(), [&](auto* o) {
            return o != c && o->stands.size() > c->stands.size() && covers(*o, *c);
        });
        if (!coveredByAnother) {
            kept.push_back(c);
        }
    }
    if (kept.size() == 1) {
        return {kept.front()->stands, false};
    }
    NameMatch<T> match;
    for (const Candidate<T>* c : kept) {
        match.found.insert(match.found.end(), c->stands.begin(), c->stands.end());
    }
    match.ambiguous = kept.size() > 1;
    return match;
}

}  // namespace

NameMatch<const ReferenceSection*> matchSection(std::string_view name) {
    std::vector<Candidate<const ReferenceSection*>> candidates;
    for (const ReferenceSection& section : referenceSections()) {
        candidates.push_back({section.record.name, {&section}});
    }
    return matchName(candidates, name);
}

NameMatch<int> matchPages(const ReferenceSection& section, std::string_view name) {
    int number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    if (error == std::errc{} && end == name.data() + name.size()) {
        if (number >= 1 && static_cast<std::size_t>(number) <= section.pages.size()) {
            return {{number}, false};
        }
        return {};
    }
    std::vector<Candidate<int>> candidates;
    for (std::size_t i = 0; i < section.pages.size(); ++i) {
        const ReferencePage& page = section.pages[i];
        const int pageNumber = static_cast<int>(i) + 1;
        candidates.push_back({page.name, {pageNumber}});
        if (page.table.empty() || page.table == page.name) {
            continue;
        }
        auto table = std::find_if(candidates.begin(), candidates.end(),
                                  [&](const Candidate<int>& c) { return c.name == page.table; });
        if (table == candidates.end()) {
            candidates.push_back({page.table, {}});
            table = candidates.end() - 1;
        }
        table->stands.push_back(pageNumber);
    }
    // "lab tests" as the page titles print it: the section's name, then the table's.
    const std::string_view sectionName = section.record.name;
    if (name.size() > sectionName.size() + 1 && startsFolded(name, sectionName) &&
        name[sectionName.size()] == ' ') {
        NameMatch<int> titled = matchName(candidates, name.substr(sectionName.size() + 1));
        if (!titled.found.empty() && !titled.ambiguous) {
            return titled;
        }
    }
    return matchName(candidates, name);
}

}  // namespace medref::lookup
