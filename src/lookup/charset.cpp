#include "lookup/charset.h"

#include <array>

namespace medref::lookup {
namespace {

// Codes 0 to 31 and 127 are the screen's small pictures.
constexpr std::array<char16_t, 32> Low{
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
    0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
    0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};

constexpr std::array<char16_t, 128> High{
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};

// An ASCII character that reads as the Unicode one, where there is a close
// one: letters without their accents, box lines as + - | and =, shades as #.
char standIn(char32_t c) {
    if (c >= 32 && c < 127) {
        return static_cast<char>(c);
    }
    struct Pair {
        char32_t from;
        char to;
    };
    static constexpr Pair Letters[] = {
        {0xC7, 'C'},   {0xFC, 'u'},   {0xE9, 'e'},    {0xE2, 'a'},    {0xE4, 'a'},   {0xE0, 'a'},
        {0xE5, 'a'},   {0xE7, 'c'},   {0xEA, 'e'},    {0xEB, 'e'},    {0xE8, 'e'},   {0xEF, 'i'},
        {0xEE, 'i'},   {0xEC, 'i'},   {0xC4, 'A'},    {0xC5, 'A'},    {0xC9, 'E'},   {0xF4, 'o'},
        {0xF6, 'o'},   {0xF2, 'o'},   {0xFB, 'u'},    {0xF9, 'u'},    {0xFF, 'y'},   {0xD6, 'O'},
        {0xDC, 'U'},   {0xE1, 'a'},   {0xED, 'i'},    {0xF3, 'o'},    {0xFA, 'u'},   {0xF1, 'n'},
        {0xD1, 'N'},   {0xA0, ' '},   {0xB7, '.'},    {0x2022, '*'},  {0x2219, '.'}, {0x00B0, 'o'},
        {0x2013, '-'}, {0x2014, '-'}, {0x2018, '\''}, {0x2019, '\''}, {0x201C, '"'}, {0x201D, '"'},
        {0x00D7, 'x'}, {0x00B5, 'u'}};
    for (const Pair& p : Letters) {
        if (p.from == c) {
            return p.to;
        }
    }
    if (c >= 0x2500 && c <= 0x257F) {
        // Horizontal lines, vertical lines, and corners and crossings.
        if (c == 0x2500 || c == 0x2550) {
            return c == 0x2500 ? '-' : '=';
        }
        if (c == 0x2502 || c == 0x2551) {
            return '|';
        }
        return '+';
    }
    if (c >= 0x2580 && c <= 0x259F) {
        return '#';
    }
    return '?';
}

}  // namespace

char32_t unicodeOf(unsigned char code) {
    if (code < 32) {
        return Low[code];
    }
    if (code == 127) {
        return 0x2302;
    }
    if (code < 128) {
        return code;
    }
    return High[code - 128];
}

void appendStored(std::string& out, std::string_view stored, Charset charset) {
    for (char byte : stored) {
        const auto code = static_cast<unsigned char>(byte);
        if (code >= 32 && code < 127) {
            out += byte;
        } else if (charset == Charset::Utf8) {
            appendUtf8(out, unicodeOf(code));
        } else {
            out += standIn(unicodeOf(code));
        }
    }
}

void appendNoteText(std::string& out, std::string_view utf8, Charset charset) {
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            out += lead == '\n' || lead >= 32 ? static_cast<char>(lead) : ' ';
            ++i;
            continue;
        }
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        char32_t c = length == 1 ? U'?' : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k) {
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        if (charset == Charset::Utf8 && length > 1 && i + length <= utf8.size()) {
            out.append(utf8.substr(i, length));
        } else {
            out += standIn(c);
        }
        i += length;
    }
}

}  // namespace medref::lookup
