#pragma once

// Reads files of the source tree, for tests that hold documents to the data.

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace medref::testing {

// The file's whole text, or an empty string when it cannot be read (the
// caller's checks then fail on the missing text).
inline std::string readSourceFile(std::string_view relativePath) {
    std::ifstream in(std::string(MEDREF_SOURCE_DIR) + "/" + std::string(relativePath),
                     std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace medref::testing
