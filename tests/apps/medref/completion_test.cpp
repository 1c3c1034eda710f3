// The bash completion offers the commands, every section and every page by
// the names medref show takes, and the export formats; run in bash with
// Debian's bash-completion loaded, as a user's shell runs it.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "lookup/reference.h"

namespace medref::lookup {
namespace {

// The words bash would offer after the line (which ends where the cursor
// is), in the order given, and whether they are to be shown in that order
// (compopt -o nosort) rather than sorted.
struct Offer {
    std::vector<std::string> words;
    bool unsorted = false;
};

Offer offeredInOrder(const std::string& line) {
    const std::string script =
        "source /usr/share/bash-completion/bash_completion; source '" MEDREF_COMPLETION
        "'; compopt() { [[ $* == *nosort* ]] && nosort=1; return 0; }; "
        "COMP_LINE=\"$1\"; COMP_POINT=${#COMP_LINE}; "
        "read -ra COMP_WORDS <<<\"$1\"; [[ $1 == *\" \" ]] && COMP_WORDS+=(\"\"); "
        "COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _medref; printf \"%s\\n\" \"${COMPREPLY[@]}\"; "
        "[[ -n ${nosort-} ]] && echo \"<nosort>\"";
    const std::string command = "bash -c '" + script + "' completion '" + line + "' 2>/dev/null";
    Offer offer;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return offer;
    }
    std::array<char, 256> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) {
        std::string word(buffer.data());
        if (!word.empty() && word.back() == '\n') {
            word.pop_back();
        }
        if (word == "<nosort>") {
            offer.unsorted = true;
        } else if (!word.empty()) {
            offer.words.push_back(word);
        }
    }
    ::pclose(pipe);
    return offer;
}

std::set<std::string> offered(const std::string& line) {
    const Offer offer = offeredInOrder(line);
    return {offer.words.begin(), offer.words.end()};
}

TEST(Completion, CommandsAndOptions) {
    EXPECT_EQ(offered("medref "),
              (std::set<std::string>{"find", "show", "export", "open", "help", "version",
                                     "--window", "--terminal", "--help", "--version"}));
    EXPECT_EQ(offered("medref help "), (std::set<std::string>{"find", "show", "export", "open"}));
    EXPECT_EQ(offered("medref open --"),
              (std::set<std::string>{"--window", "--terminal", "--help"}));
    EXPECT_EQ(offered("medref export --format="),
              (std::set<std::string>{"text", "markdown", "json"}));
    EXPECT_EQ(offered("medref find --color="), (std::set<std::string>{"auto", "always", "never"}));
    EXPECT_EQ(offered("medref find --m"), (std::set<std::string>{"--max-count="}));
    EXPECT_EQ(offered("medref find -"),
              (std::set<std::string>{"-l", "--brief", "-c", "--count", "-m", "--max-count=", "-s",
                                     "--section=", "--color=", "--no-pager", "--help", "--"}));
}

// find -s takes the sections by the names show takes; show has no -s.
TEST(Completion, FindsSectionOptionTakesTheSections) {
    std::set<std::string> sections;
    for (const ReferenceSection& section : referenceSections()) {
        sections.emplace(section.record.name);
    }
    EXPECT_EQ(offered("medref find -s "), sections);
    EXPECT_EQ(offered("medref find --section="), sections);
    EXPECT_EQ(offered("medref find blood --section "), sections);
    EXPECT_EQ(offered("medref show -s "), (std::set<std::string>{}));
}

// Pages are offered in the order of their numbers (1 2 ... 10), not sorted
// as text (1 10 2 ...).
TEST(Completion, PagesComeInNumberOrder) {
    const Offer offer = offeredInOrder("medref show abbreviations ");
    EXPECT_TRUE(offer.unsorted);
    std::vector<std::string> numbers;
    for (const std::string& word : offer.words) {
        if (!word.empty() && word.find_first_not_of("0123456789") == std::string::npos) {
            numbers.push_back(word);
        }
    }
    EXPECT_EQ(numbers,
              (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
}

TEST(Completion, EverySectionAndPageAsShowTakesThem) {
    std::set<std::string> sections;
    for (const ReferenceSection& section : referenceSections()) {
        const std::string name(section.record.name);
        sections.insert(name);
        std::set<std::string> pages;
        for (std::size_t p = 0; p < section.pages.size(); ++p) {
            pages.insert(std::to_string(p + 1));
            pages.emplace(section.pages[p].name);
            // A table's name, which stands for all its pages.
            if (!section.pages[p].table.empty()) {
                pages.emplace(section.pages[p].table);
            }
        }
        EXPECT_EQ(offered("medref show " + name + " "), pages) << name;
        EXPECT_EQ(offered("medref open --terminal " + name + " "), pages) << name;
    }
    EXPECT_EQ(offered("medref show "), sections);
    EXPECT_EQ(offered("medref open "), sections);
}

}  // namespace
}  // namespace medref::lookup
