#include "screen/joined.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace medref {
namespace {

TEST(Joined, PutsTheSeparatorsBetweenTheItems) {
    struct Case {
        std::vector<std::string_view> items;
        std::string commas;
        std::string either;
    };
    const Case cases[] = {
        {{}, "", ""},
        {{"a"}, "a", "a"},
        {{"a", "b"}, "a, b", "a or b"},
        {{"a", "b", "c"}, "a, b, c", "a, b or c"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(joined(c.items, ", "), c.commas) << c.commas;
        EXPECT_EQ(joined(c.items, ", ", " or "), c.either) << c.either;
    }
}

TEST(Joined, TakesItemsMadeOnTheWay) {
    const std::vector<int> numbers{1, 2, 3};
    const auto digits = [](int n) { return std::to_string(n); };
    EXPECT_EQ(joined(numbers, ", ", " and ", digits), "1, 2 and 3");
    EXPECT_EQ(joined(numbers, "+", digits), "1+2+3");
}

}  // namespace
}  // namespace medref
