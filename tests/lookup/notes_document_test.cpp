// docs/content-notes.md is what the notes data gives.

#include <gtest/gtest.h>

#include <string>

#include "lookup/exports.h"
#include "support/source_files.h"

namespace medref::lookup {
namespace {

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
