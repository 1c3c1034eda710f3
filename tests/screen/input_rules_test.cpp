#include "screen/input_rules.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "screen/fatal_error.h"

namespace medref {
namespace {

struct NumberCase {
    std::string line;
    float value;  // compared bit for bit, so -0 and 0 are told apart
    bool overflow = false;
};

std::string bits(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%a", static_cast<double>(v));
    return text;
}

void expectReadings(const std::vector<NumberCase>& cases) {
    for (const auto& c : cases) {
        const NumberReading got = readNumber(c.line);
        EXPECT_EQ(got.overflow, c.overflow) << "line=\"" << c.line << "\"";
        if (!c.overflow) {
            EXPECT_EQ(std::bit_cast<std::uint32_t>(got.value),
                      std::bit_cast<std::uint32_t>(c.value))
                << "line=\"" << c.line << "\" got " << bits(got.value) << " want " << bits(c.value);
        }
    }
}

TEST(ReadNumber, DecimalForm) {
    expectReadings({
        {"", 0.0f},       {"abc", 0.0f},   {"+", 0.0f},    {".", 0.0f},          {"E5", 0.0f},
        {"12abc", 12.0f}, {"3 4", 3.0f},   {" -7", -7.0f}, {"\t\n \t42", 42.0f}, {"- 7", 0.0f},
        {"--5", 0.0f},    {"+.5", 0.5f},   {"2.5", 2.5f},  {".5", 0.5f},         {"5.", 5.0f},
        {"1.2.3", 1.2f},  {"1,000", 1.0f}, {"-0", 0.0f},   {"-0.0E5", 0.0f},
    });
}

TEST(ReadNumber, Exponents) {
    expectReadings({
        {"1E1", 10.0f},
        {"1d1", 10.0f},
        {"1e1", 10.0f},
        {"1D1", 10.0f},
        {"12.5e+1", 125.0f},
        {"1D-1", 0.1f},
        {"1E", 0.0f},
        {"1E+", 0.0f},
        {"1E 5", 0.0f},
        {"12dogs", 0.0f},  // d is an exponent letter with no digit after it
        {"1e5e3", 1e5f},
        {"1E0000000000000000000000001", 10.0f},
        {"1E99999999999999999999", 0.0f},
        {"1E-99999999999999999999", 0.0f},
    });
}

TEST(ReadNumber, DigitAndExponentLimits) {
    expectReadings({
        {"1" + std::string(18, '0'), 0.0f},
        {"1" + std::string(17, '0'), 1e17f},
        {std::string(17, '0') + "1", 1.0f},
        {std::string(18, '0') + "1", 0.0f},
        {"0." + std::string(17, '0') + "1", 0.0f},
        {"0." + std::string(16, '0') + "1", 1e-17f},
        {"1234567890.12345678", 1234567890.12345678f},
        {"2.00000001", 2.0f},
        {"1E-50", 0.0f},
        {"-1E-50", 0.0f},
        {"1E-306", 0.0f},
        {"1E-307", 0.0f},
        {"15E-306", 0.0f},  // 15 x 10^-306 underflows; no limit is met
        {"1.5E-306", 0.0f},
        {"1E307", 0.0f},  // above 306 the exponent rule answers 0 before any overflow
        {"0E306", 0.0f},
    });
}

TEST(ReadNumber, RoundsToNearestFloatTiesToEven) {
    expectReadings({
        {"16777217", 16777216.0f},  // halfway, the even neighbour is below
        {"16777219", 16777220.0f},  // halfway, the even neighbour is above
        {"16777217.000000001", 16777218.0f},
        // Just above the midpoint between 1 and the next float; a double in
        // between would hold the midpoint itself and then round down to 1.
        {"1.00000005960464478", 0x1.000002p0f},
        {"1.00000005960464477", 1.0f},
        {"1E38", 1e38f},
        {"3.4028235E38", FLT_MAX},
        {"-3.4028235E38", -FLT_MAX},
        {"340282356779733661E21", FLT_MAX},  // below the midpoint to 2^128
        {"1.1754943E-38", FLT_MIN},
        {"1.1754942E-38", 0x1.fffffcp-127f},
        {"1E-45", 0x1p-149f},
        {"1.4E-45", 0x1p-149f},
        {"-1E-45", -0x1p-149f},
        {"2.9E-45", 0x1p-148f},
        {"7.1E-46", 0x1p-149f},
        {"7E-46", 0.0f},
    });
}

TEST(ReadNumber, Overflow) {
    expectReadings({
        {"1E39", 0.0f, true},
        {"-1E39", 0.0f, true},
        {"1D39", 0.0f, true},
        {"3.4028236E38", 0.0f, true},
        {"340282356779733662E21", 0.0f, true},  // above the midpoint to 2^128
        {"1E306", 0.0f, true},
        {"999999999999999999E288", 0.0f, true},
    });
}

TEST(ReadNumber, BasePrefixForm) {
    expectReadings({
        {"&H1F", 31.0f},
        {"&h1f", 31.0f},
        {"  &HfF", 255.0f},
        {"&17", 15.0f},
        {"&O17", 15.0f},
        {"&o17", 15.0f},
        {"&Q17", 15.0f},
        {"&q17", 15.0f},
        {"&B101", 5.0f},
        {"&b101", 5.0f},
        {"&HFFFF", -1.0f},
        {"&H8000", -32768.0f},
        {"&H7FFF", 32767.0f},
        {"&177777", -1.0f},
        {"&B1111111111111111", -1.0f},
        {"&H0000000000001", 1.0f},
        {"&H10000", 0.0f},
        {"&200000", 0.0f},
        {"&H10001", 0.0f},  // past 16 bits is 0, not the low 16 bits
        {"&377777", 0.0f},
        {"&H", 0.0f},
        {"&O8", 0.0f},
        {"&B2", 0.0f},
        {"&8", 0.0f},  // 8 is no octal digit
        {"&7", 7.0f},
        {"&", 0.0f},
        {"& 7", 0.0f},
        {"-&H10", 0.0f},
        {"+&H10", 0.0f},
        {"&H1G", 1.0f},
        {"&H1.5", 1.0f},
        {"&HE5", 229.0f},  // E is a hex digit here, never an exponent
    });
}

struct TextCase {
    std::string line;
    std::string text;
};

TEST(ReadText, TakesTheAnswerFromTheLine) {
    const std::vector<TextCase> cases{
        {"", ""},
        {"  ", ""},
        {" \t\n", ""},
        {" y", "y"},
        {"y ", "y "},
        {"\"N\"", "N"},
        {"N,Y", "N"},
        {"\"N", "N"},
        {"\"a, b\" tail", "a, b"},
        {"\t\"x\"", "x"},
        {"\"\"", ""},
        {"\" \"", " "},
        {",x", ""},
        {"  y , z", "y "},
        {"a\"b", "a\"b"},
        {"\x84\xff\x01", "\x84\xff\x01"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readText(c.line), c.text) << "line=\"" << c.line << "\"";
    }
}

TEST(ReadText, ContinueAnswersCompareAfterUpperCase) {
    EXPECT_EQ(upperCase(readText(" y")), "Y");
    EXPECT_NE(upperCase(readText("y ")), "Y");
    EXPECT_EQ(upperCase(readText("y ")).size(), 2u);
}

TEST(UpperCase, MapsByTheCodePageTable) {
    const std::vector<std::pair<unsigned, unsigned>> cases{
        {'a', 'A'}, {'m', 'M'}, {'z', 'Z'}, {'`', '`'}, {'{', '{'}, {'A', 'A'}, {'@', '@'},
        {132, 142}, {148, 153}, {129, 154}, {130, 144}, {164, 165}, {134, 143}, {135, 128},
        {133, 133}, {138, 138}, {142, 142}, {160, 160}, {0, 0},     {255, 255},
    };
    for (const auto& [from, to] : cases) {
        const std::string got = upperCase(std::string(1, static_cast<char>(from)));
        ASSERT_EQ(got.size(), 1u) << "code " << from;
        EXPECT_EQ(static_cast<unsigned char>(got[0]), to) << "code " << from;
    }
}

TEST(UpperCase, ChangesOnlyTheThirtyThreeLetters) {
    std::string all;
    for (int code = 0; code < 256; ++code) {
        all.push_back(static_cast<char>(code));
    }
    const std::string upper = upperCase(all);
    ASSERT_EQ(upper.size(), all.size());
    int changed = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        changed += upper[i] != all[i] ? 1 : 0;
    }
    EXPECT_EQ(changed, 26 + 7);
    EXPECT_EQ(upperCase(upper), upper);
}

TEST(FatalErrorReport, SpacesTheNumbers) {
    EXPECT_EQ(fatalErrorReport({6, FatalPosition::AtPromptNumber}), "Error 6  at pgm-ctr: 7 ");
    EXPECT_EQ(fatalErrorReport({5, FatalPosition::AtPlaceCursor}), "Error 5  at pgm-ctr: 3 ");
}

}  // namespace
}  // namespace medref
