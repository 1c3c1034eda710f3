#pragma once

#include <iterator>
#include <ranges>
#include <string>
#include <string_view>

namespace medref {

// The items of a list one after another, `separator` between two and
// `lastSeparator` before the last ("a, b or c"). Every list the program
// writes out in words is joined here.
template <std::ranges::forward_range Items>
std::string joined(Items&& items, std::string_view separator, std::string_view lastSeparator) {
    std::string out;
    const auto end = std::ranges::end(items);
    for (auto item = std::ranges::begin(items); item != end;) {
        out += *item;
        if (++item != end) {
            out += std::ranges::next(item) == end ? lastSeparator : separator;
        }
    }
    return out;
}

// The items, one separator between every two ("a, b, c").
template <std::ranges::forward_range Items>
std::string joined(Items&& items, std::string_view separator) {
    return joined(std::forward<Items>(items), separator, separator);
}

}  // namespace medref
