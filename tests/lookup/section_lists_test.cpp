// The section lists of the documents are what the sections give, so that a
// new section shows in the README, the man page and the export format by
// itself; and the lists are made between their markers only.

#include "lookup/section_lists.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "lookup/reference.h"
#include "support/source_files.h"

namespace medref::lookup {
namespace {

TEST(SectionLists, TheCommittedDocumentsListEverySection) {
    for (const char* path : {"README.md", "docs/medref.1", "docs/export-format.md"}) {
        const std::string committed = medref::testing::readSourceFile(path);
        ASSERT_NE(committed.find("medref-sections:begin"), std::string::npos)
            << path << " has lost the markers of its section list";
        EXPECT_EQ(withSectionLists(committed), committed)
            << path << "'s section list is not what the sections give; write it again with "
            << "`make notes` (or `cmake --build --preset dev --target section-lists`)";
    }
}

TEST(SectionLists, AListIsMadeBetweenItsMarkersAndNowhereElse) {
    const std::string document =
        "before\n<!-- medref-sections:begin table -->\nstale\nrows\n"
        "<!-- medref-sections:end -->\nafter\n";
    const std::string made = withSectionLists(document);
    EXPECT_EQ(made, "before\n<!-- medref-sections:begin table -->\n" + *sectionList("table") +
                        "<!-- medref-sections:end -->\nafter\n");
    for (const ReferenceSection& section : referenceSections()) {
        EXPECT_NE(made.find("| `" + std::string(section.name) + "` |"), std::string::npos)
            << section.name;
    }
    EXPECT_EQ(withSectionLists(made), made);
}

TEST(SectionLists, AMarkerWithoutAnEndOrWithAnUnknownStyleIsAnError) {
    EXPECT_THROW(withSectionLists("# medref-sections:begin bash-pages\nno end\n"),
                 std::runtime_error);
    EXPECT_THROW(withSectionLists("# medref-sections:begin poem\n# medref-sections:end\n"),
                 std::runtime_error);
    EXPECT_FALSE(sectionList("poem").has_value());
}

}  // namespace
}  // namespace medref::lookup
