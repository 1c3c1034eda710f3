// docs/content-notes.md is what the notes data gives, and the counts of
// lines the notes name are those the screens have.

#include <gtest/gtest.h>

#include <string>

#include "lookup/exports.h"
#include "lookup/reference.h"
#include "support/source_files.h"

namespace medref::lookup {
namespace {

// A note that counts lines names the counts; the reference writes them in,
// so that a section added with lines of its own keeps them true.
TEST(NotesDocument, TheCountsOfLinesAreWhatTheScreensHold) {
    int lines = 0;
    int quoted = 0;
    for (const ReferenceSection& section : referenceSections()) {
        for (const ReferencePage& page : section.pages) {
            for (const TextLine& line : page.lines) {
                ++lines;
                quoted += line.origin == LineOrigin::Quoted ? 1 : 0;
            }
        }
    }
    const std::string counts = std::to_string(quoted) + " of " + std::to_string(lines);
    EXPECT_NE(notesPreface().find("(" + counts + ")"), std::string_view::npos) << notesPreface();
    EXPECT_EQ(notesPreface().find('{'), std::string_view::npos) << notesPreface();
    for (const ReferenceSection& section : referenceSections()) {
        EXPECT_EQ(section.covers.find('{'), std::string_view::npos) << section.covers;
        EXPECT_EQ(section.notes.intro.find('{'), std::string_view::npos) << section.record.name;
        for (const LineNote& note : section.notes.lines) {
            EXPECT_EQ(note.text.find('{'), std::string_view::npos)
                << section.record.name << ": a count no note may name: " << note.text;
        }
    }
}

// Builds the notes document in memory, compares it byte for byte with the committed copy, and on a
// difference quotes the built text near the first byte that differs.
TEST(NotesDocument, TheCommittedFileIsWhatTheDataGives) {
    std::string made;
    writeNotesDocument(made);
    const std::string committed = medref::testing::readSourceFile("docs/content-notes.md");
    ASSERT_FALSE(committed.empty());
    if (committed != made) {
        // Ends as the length of the common start. Both bounds are needed: when one text is the
        // start of the other, the loop stops at the shorter one's end.
        std::size_t at = 0;
        while (at < made.size() && at < committed.size() && made[at] == committed[at]) {
            ++at;
        }
        const std::size_t lineStart =
            made.rfind('\n', at) == std::string::npos ? 0 : made.rfind('\n', at) + 1;
        ADD_FAILURE() << "docs/content-notes.md differs from the notes data; write it again with "
                         "`make notes` (or `cmake --build --preset dev --target content-notes`). "
                         "First difference in the line: "
                      << made.substr(lineStart, made.find('\n', at) - lineStart);
    }
}

}  // namespace
}  // namespace medref::lookup
