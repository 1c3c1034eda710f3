#pragma once

#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>

namespace medref {

// The items of a list one after another, `separator` between two and
// `lastSeparator` before the last ("a, b or c"); each item as `text` gives
// it (a member, a number's digits), or as it is. Every list the program
// writes out in words is joined here.
template <typename Items, typename Text = std::identity>
std::string joined(const Items& items, std::string_view separator, std::string_view lastSeparator,
                   Text text = {}) {
    static_assert(
        std::is_convertible_v<decltype(std::invoke(text, *std::begin(items))), std::string_view>,
        "each item of a joined list must be text");
    std::string out;
    const auto end = std::end(items);
    for (auto item = std::begin(items); item != end;) {
        out += std::invoke(text, *item);
        if (++item != end) {
            out += std::next(item) == end ? lastSeparator : separator;
        }
    }
    return out;
}

// The items, one separator between every two ("a, b, c").
template <typename Items, typename Text = std::identity>
requires(!std::is_convertible_v<Text, std::string_view>) std::string
    joined(const Items& items, std::string_view separator, Text text = {}) {
    return joined(items, separator, separator, text);
}

}  // namespace medref
