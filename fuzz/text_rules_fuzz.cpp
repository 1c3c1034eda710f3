// Any typed line must give a text answer that is a piece of the line as the
// text rules cut it, and capitals must keep every length.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "screen/input_rules.h"

namespace {

using medref::fuzz::isBlank;
using medref::fuzz::require;

void checkUpperCase(std::string_view text) {
    const std::string upper = medref::upperCase(text);
    require(upper.size() == text.size());
    // Capitals are never mapped again, so a second pass changes nothing.
    require(medref::upperCase(upper) == upper);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // No code below 'a' is a letter of the table.
        if (c < 'a') {
            require(upper[i] == text[i]);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    const std::string answer = medref::readText(line);

    std::size_t start = 0;
    while (start < line.size() && isBlank(line[start])) {
        ++start;
    }
    const bool quoted = start < line.size() && line[start] == '"';
    const std::size_t from = quoted ? start + 1 : start;

    require(answer.size() <= line.size());
    // The answer is the piece of the line right after the blanks (and the
    // opening quote), never anything further on.
    require(line.substr(from, answer.size()) == answer);
    if (quoted) {
        require(answer.find('"') == std::string::npos);
        // It stops only at a closing quote or the end of the line.
        const std::size_t end = from + answer.size();
        require(end == line.size() || line[end] == '"');
    } else {
        require(answer.find(',') == std::string::npos);
        require(answer.empty() || !isBlank(answer.front()));
        const std::size_t end = from + answer.size();
        require(end == line.size() || line[end] == ',');
    }
    checkUpperCase(line);
    return 0;
}
