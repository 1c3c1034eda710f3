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

// The first line where the made text leaves the committed one, as a failure
// shows it instead of both documents whole.
std::string firstDifference(const std::string& made, const std::string& committed) {
    std::size_t at = 0;
    while (at < made.size() && at < committed.size() && made[at] == committed[at]) {
        ++at;
    }
    const std::size_t start = made.rfind('\n', at == 0 ? 0 : at - 1);
    const std::size_t from = start == std::string::npos || at == 0 ? 0 : start + 1;
    return made.substr(from, made.find('\n', at) - from);
}

TEST(SectionLists, TheCommittedDocumentsListEverySection) {
    for (const char* path : {"README.md", "docs/medref.1", "docs/export-format.md"}) {
        const std::string committed = medref::testing::readSourceFile(path);
        ASSERT_NE(committed.find("medref-sections:begin"), std::string::npos)
            << path << " has lost the markers of its section list";
        const std::string made = withSectionLists(committed);
        EXPECT_TRUE(made == committed)
            << path << "'s section list is not what the sections give; write it again with "
            << "`make notes` (or `cmake --build --preset dev --target section-lists`). "
            << "The first line that differs should read: " << firstDifference(made, committed);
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
        EXPECT_NE(made.find("| `" + std::string(section.record.name) + "` |"), std::string::npos)
            << section.record.name;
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
