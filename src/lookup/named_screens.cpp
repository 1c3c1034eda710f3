#include "lookup/named_screens.h"

#include "navigation/screen_ways.h"
#include "screen/echo.h"
#include "screen/hex_digit.h"
#include "screen/joined.h"

namespace medref::lookup {
namespace {

// What a user typed, in quotes, as a message repeats it.
std::string inQuotes(std::string_view typed) {
    return "'" + echoed(typed) + "'";
}

std::string sectionNames() {
    return joined(referenceSections(), ", ",
                  [](const ReferenceSection& section) { return section.record.name; });
}

// "abbreviations, suffixes".
std::string candidates(const std::vector<const ReferenceSection*>& sections) {
    return joined(sections, ", ",
                  [](const ReferenceSection* section) { return section->record.name; });
}

// "1, 2, 3" or "1 (tests-1), 2 (tests-2)".
std::string pageList(const ReferenceSection& section, const std::vector<int>& numbers) {
    return joined(numbers, ", ", [&](int number) {
        const std::string_view name = section.pages[static_cast<std::size_t>(number - 1)].name;
        std::string shown = std::to_string(number);
        return name == shown ? shown : shown.append(" (").append(name).append(")");
    });
}

// An address's %XX as the bytes they stand for; none when one is cut short.
std::optional<std::string> decoded(std::string_view address) {
    std::string out;
    for (std::size_t i = 0; i < address.size(); ++i) {
        if (address[i] != '%') {
            out += address[i];
            continue;
        }
        const int high = i + 2 < address.size() ? hexDigit(address[i + 1]) : -1;
        const int low = high >= 0 ? hexDigit(address[i + 2]) : -1;
        if (low < 0) {
            return std::nullopt;
        }
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

// Longer than any name a section and a page have together, by far.
constexpr std::size_t LongestAddress = 200;

}  // namespace

NamedPages namedPages(std::string_view section, std::optional<std::string_view> page) {
    const NameMatch<const ReferenceSection*> sections = matchSection(section);
    if (sections.ambiguous) {
        return {nullptr, {}, inQuotes(section) + " could be any of " + candidates(sections.found)};
    }
    if (sections.found.empty()) {
        return {nullptr,
                {},
                "no section " + inQuotes(section) + "; the sections are: " + sectionNames()};
    }
    const ReferenceSection& named = *sections.found.front();
    if (!page) {
        return {&named, {}, ""};
    }
    const NameMatch<int> pages = matchPages(named, *page);
    if (pages.ambiguous) {
        return {nullptr,
                {},
                inQuotes(*page) + " could be " + std::string(named.record.name) + " page " +
                    pageList(named, pages.found)};
    }
    if (pages.found.empty()) {
        std::vector<int> every(named.pages.size());
        for (std::size_t p = 0; p < every.size(); ++p) {
            every[p] = static_cast<int>(p) + 1;
        }
        return {nullptr,
                {},
                std::string(named.record.name) + " has no page " + inQuotes(*page) +
                    "; its pages are " + pageList(named, every)};
    }
    return {&named, pages.found, ""};
}

NamedScreen screenNamed(std::string_view section, std::optional<std::string_view> page) {
    NamedPages named = namedPages(section, page);
    if (named.section == nullptr) {
        return {{}, std::move(named.problem)};
    }
    if (named.pages.empty()) {
        return {named.section->screen, ""};
    }
    const int number = named.pages.front();
    const ReferencePage& shown = named.section->pages[static_cast<std::size_t>(number - 1)];
    if (wayTo(shown.screen) == nullptr) {
        return {{},
                std::string(named.section->record.name) + " page " + std::to_string(number) +
                    " is in the reference, but no choice of the program shows it"};
    }
    return {shown.screen, ""};
}

std::string screenAddress(std::string_view screenName) {
    // The section alone, where it opens at the screen and names it by no
    // page of its own, or has that page alone.
    for (const ReferenceSection& section : referenceSections()) {
        if (section.screen != screenName) {
            continue;
        }
        bool amongPages = false;
        for (const ReferencePage& page : section.pages) {
            amongPages = amongPages || page.screen == screenName;
        }
        if (!amongPages || section.pages.size() == 1) {
            return std::string(section.record.name);
        }
    }
    for (const ReferenceSection& section : referenceSections()) {
        for (const ReferencePage& page : section.pages) {
            if (page.screen == screenName) {
                return std::string(section.record.name).append("/").append(page.name);
            }
        }
    }
    return {};
}

std::string_view notesSection(std::string_view screenName) {
    for (const ReferenceSection& section : referenceSections()) {
        for (const ReferencePage& page : section.pages) {
            if (page.screen == screenName) {
                return section.record.name;
            }
        }
    }
    return {};
}

NamedScreen screenAtAddress(std::string_view address) {
    const std::optional<std::string> words =
        address.size() <= LongestAddress ? decoded(address) : std::nullopt;
    if (!words || words->empty()) {
        return {{}, "it is not a section's name, nor a section and a page"};
    }
    const std::size_t slash = words->find('/');
    if (slash == std::string::npos) {
        return screenNamed(*words, std::nullopt);
    }
    return screenNamed(std::string_view(*words).substr(0, slash),
                       std::string_view(*words).substr(slash + 1));
}

}  // namespace medref::lookup
