#include "content/source_line.h"

#include <span>

#include "screen/joined.h"

namespace medref {

std::string sourceLine(const NoteSource& source) {
    if (!source.checked()) {
        return "Source: " + std::string(NotCheckedWording) + ".";
    }
    const std::string year = source.year == 0 ? "undated" : std::to_string(source.year);
    const std::string_view parts[] = {source.document, source.publisher, year, source.address};
    return "Source: " + joined(std::span(parts).first(source.address.empty() ? 3 : 4), ", ") + ".";
}

}  // namespace medref
