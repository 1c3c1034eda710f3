#include "content/source_line.h"

#include <vector>

#include "screen/joined.h"

namespace medref {

std::string sourceLine(const NoteSource& source) {
    if (!source.checked()) {
        return "Source: " + std::string(NotCheckedWording) + ".";
    }
    std::vector<std::string> parts{
        std::string(source.document), std::string(source.publisher),
        source.year == 0 ? std::string("undated") : std::to_string(source.year)};
    if (!source.address.empty()) {
        parts.emplace_back(source.address);
    }
    return "Source: " + joined(parts, ", ") + ".";
}

}  // namespace medref
