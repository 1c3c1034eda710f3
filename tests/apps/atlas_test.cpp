// The screen atlas of medref-shots: the tour shows every screen of the program,
// each is named by what it shows and captured at its prompt or its hold, and
// index.html lists them in order.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "atlas_writer.h"
#include "content/content_notes.h"
#include "lookup/reference.h"
#include "navigation/screen_registry.h"
#include "tour_keys.h"

namespace medref {
namespace {

namespace fs = std::filesystem;

// "name" for a screen captured at its prompt, "name/S" for one held S seconds.
std::string captures(const AtlasResult& result) {
    std::string out;
    for (const AtlasEntry& e : result.entries) {
        out += out.empty() ? "" : " ";
        out += e.atPrompt ? e.name : e.name + "/" + std::to_string(e.holdSeconds);
    }
    return out;
}

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) {
        out += (out.empty() ? "" : " ") + n;
    }
    return out;
}

class AtlasTest : public ::testing::Test {
  protected:
    void TearDown() override { fs::remove_all(folder); }
    // One folder per test and process: ctest runs the tests side by side, and
    // two runs of the suite may share the machine.
    const fs::path folder = fs::path(::testing::TempDir()) /
                            (std::string("medref-atlas-") + std::to_string(getpid()) + "-" +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(AtlasTest, TheTourShowsEveryScreenOfTheSystem) {
    const AtlasResult result = writeAtlas(folder, TourKeys);
    EXPECT_TRUE(result.complete())
        << "missing: " << joined(result.missing) << "; unknown: " << result.unknownScreens;
    EXPECT_EQ(result.program.reason, EndReason::ClosingNotice);
    EXPECT_EQ(captures(result),
              "title/4 main-menu main-menu-notice/2 category-page-01 category-page-02 "
              "category-page-03 category-page-04 category-page-05 category-page-06/10 "
              "abbrev-menu abbrev-page-01/10 abbrev-page-02/10 abbrev-page-03/10 "
              "abbrev-page-04/10 abbrev-page-05/10 abbrev-page-06/10 abbrev-page-07/10 "
              "abbrev-page-08/10 abbrev-page-09/10 abbrev-page-10/10 abbrev-notice/2 "
              "suffix-menu suffix-page-01/15 suffix-page-02/15 suffix-page-03/15 "
              "suffix-page-04/15 suffix-page-05/15 suffix-notice/2 cpr-menu cpr-page/10 "
              "lab-tests-page-01 lab-tests-page-02/10 lab-values/10 cpr-notice/2 class-menu "
              "class-page-01/10 class-page-02/10 class-page-03/10 class-page-04/10 "
              "class-page-05/10 class-page-06/10 class-page-07/10 class-page-08/10 "
              "class-page-09/10 class-page-10/10 class-page-11/10 class-page-12/10 "
              "class-page-13/10 class-notice/2 hotline/15 closing-notice/3");
}

TEST_F(AtlasTest, EachScreenIsOneNumberedFileShownInOrderByTheIndex) {
    const AtlasResult result = writeAtlas(folder, "8\r6\r7\r");
    ASSERT_EQ(result.entries.size(), 5u);
    std::ifstream in(folder / "index.html");
    std::stringstream html;
    html << in.rdbuf();
    std::size_t at = 0;
    int number = 0;
    for (const AtlasEntry& e : result.entries) {
        char expected[64];
        std::snprintf(expected, sizeof expected, "%02d-%s.png", ++number, e.name.c_str());
        EXPECT_EQ(e.file, expected);
        EXPECT_GT(fs::file_size(folder / e.file), 0u) << e.file;
        const std::size_t found = html.str().find("src=\"" + e.file + "\"", at);
        ASSERT_NE(found, std::string::npos)
            << e.file << " missing from index.html, or out of order";
        at = found;
    }
    // Five screens and the index; a screen shown twice is written once.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 6);
}

TEST_F(AtlasTest, NoticesAreNamedAfterTheMenuThatBroughtThem) {
    struct Case {
        const char* keys;
        const char* captures;
    };
    // The CPR, suffix and classification notices share one text.
    for (const Case& c : {
             Case{"4\r5\r4\r3\r7\r6\r7\r",
                  "title/4 main-menu cpr-menu cpr-notice/2 suffix-menu suffix-notice/2 "
                  "closing-notice/3"},
             Case{"5\r15\r14\r4\r5\r4\r2\r11\r20\r8\r7\r",
                  "title/4 main-menu class-menu class-notice/2 cpr-menu cpr-notice/2 "
                  "abbrev-menu abbrev-notice/2 main-menu-notice/2 closing-notice/3"},
         }) {
        const AtlasResult result = writeAtlas(folder, c.keys);
        EXPECT_EQ(captures(result), c.captures) << "keys: " << c.keys;
        EXPECT_EQ(result.unknownScreens, 0) << "keys: " << c.keys;
        fs::remove_all(folder);
    }
}

// Under each screen the index lists the notes on its lines: over the tour,
// every note of the reference but those of classification page 14, which no
// menu choice shows.
TEST_F(AtlasTest, TheIndexShowsTheNotesUnderEachScreen) {
    const AtlasResult result = writeAtlas(folder, TourKeys);
    std::size_t listed = 0;
    for (const AtlasEntry& e : result.entries) listed += e.notes.size();
    std::size_t expected = 0;
    for (const lookup::ReferenceSection& section : lookup::referenceSections()) {
        for (const LineNote& note : section.notes.lines) {
            expected += &section.notes == &ClassNotes && note.page == 14 ? 0 : 1;
        }
    }
    EXPECT_EQ(listed, expected);
    std::ifstream in(folder / "index.html");
    std::stringstream html;
    html << in.rdbuf();
    const std::string text = html.str();
    const std::size_t cpr = text.find("id=\"cpr-page\"");
    ASSERT_NE(cpr, std::string::npos);
    const std::size_t figureEnd = text.find("</figure>", cpr);
    const std::string figure = text.substr(cpr, figureEnd - cpr);
    EXPECT_NE(figure.find("<li>Row 4 (dangerous): <q>1 PERSON CPR: Check carotid pulse"),
              std::string::npos)
        << figure;
    // Stored and note text is escaped for HTML.
    EXPECT_NE(text.find("&quot;&lt; 3 KG&quot;"), std::string::npos);
}

TEST_F(AtlasTest, AShortRunIsIncompleteAndSaysWhatItMissed) {
    const AtlasResult result = writeAtlas(folder, "6\r7\r");
    EXPECT_FALSE(result.complete());
    EXPECT_EQ(result.missing.size(), allScreenNames().size() - 4u) << joined(result.missing);
    for (const char* shown : {"title", "main-menu", "hotline", "closing-notice"}) {
        EXPECT_EQ(std::count(result.missing.begin(), result.missing.end(), shown), 0) << shown;
    }
}

}  // namespace
}  // namespace medref
