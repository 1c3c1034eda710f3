// The warning that comes with the reference reads the same in every document
// a user meets before the detail.

#include "content/caveat.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "support/source_files.h"

namespace medref {
namespace {

// The text as a reader sees it: quote markers, bold marks and line breaks
// gone, runs of blanks made one.
std::string asRead(std::string_view text) {
    std::string out;
    bool lineStart = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (lineStart && text.substr(i, 2) == "> ") {
            ++i;
            continue;
        }
        if (text.substr(i, 2) == "**") {
            ++i;
            continue;
        }
        const char c = text[i];
        lineStart = c == '\n';
        const char shown = c == '\n' ? ' ' : c;
        if (shown == ' ' && !out.empty() && out.back() == ' ') {
            continue;
        }
        out += shown;
    }
    return out;
}

TEST(Caveat, EveryDocumentCarriesItWordForWord) {
    const char* documents[] = {"README.md",      "docs/content-notes.md", "docs/medref.1",
                               "web/index.html", "packaging/copyright",   "cmake/package.cmake"};
    for (const char* path : documents) {
        const std::string text = asRead(testing::readSourceFile(path));
        ASSERT_FALSE(text.empty()) << path;
        for (std::string_view sentence : ReferenceCaveat) {
            EXPECT_NE(text.find(sentence), std::string::npos) << path << ": " << sentence;
        }
    }
}

// A tooltip has room for one sentence: the desktop entry's comment is the
// short form, and nothing longer.
TEST(Caveat, TheDesktopEntryCarriesTheShortForm) {
    const std::string entry = testing::readSourceFile("apps/medref/medref.desktop");
    const std::string wanted = "\nComment=" + std::string(ReferenceCaveatShort) + "\n";
    EXPECT_NE(entry.find(wanted), std::string::npos) << entry;
}

TEST(Caveat, TheShortFormIsOneShortSentence) {
    EXPECT_LE(ReferenceCaveatShort.size(), 80u);
    EXPECT_EQ(ReferenceCaveatShort.find(". "), std::string_view::npos);
    EXPECT_TRUE(ReferenceCaveatShort.ends_with('.'));
}

// The notes put the warning before any detail: ahead of the first section.
TEST(Caveat, TheNotesOpenWithIt) {
    const std::string text = asRead(testing::readSourceFile("docs/content-notes.md"));
    const std::size_t firstSection = text.find("## ");
    ASSERT_NE(firstSection, std::string::npos);
    for (std::string_view sentence : ReferenceCaveat) {
        EXPECT_LT(text.find(sentence), firstSection) << sentence;
    }
}

}  // namespace
}  // namespace medref
