#pragma once

#include <array>
#include <cstdint>

#include "screen/types.h"

namespace medref {

// Everything that differs between the display modes, in one place.
struct ModeFacts {
    ScreenMode mode = ScreenMode::Graphics16;
    bool graphics = true;          // pixel surface (true) or character cells (false)
    int widthPx = 640;             // surface width; for text mode the size it is rendered at
    int heightPx = 350;            // surface height
    int columns = 80;              // text grid columns
    int rows = 25;                 // text grid rows
    int cellWidthPx = 8;           // glyph cell width
    int cellHeightPx = 14;         // glyph cell height
    int highestColour = 15;        // colour that selecting the mode gives text and figures
    std::uint8_t colourMask = 15;  // colours passed to figures and fills are ANDed with it
    int pixelAspectNum = 35;       // pixel aspect on a 4:3 monitor, numerator
    int pixelAspectDen = 48;       // ... and denominator (width / height of one pixel)
};

inline constexpr ModeFacts TextModeFacts{
    .mode = ScreenMode::Text,
    .graphics = false,
    .widthPx = 640,
    .heightPx = 350,
    .columns = 80,
    .rows = 25,
    .cellWidthPx = 8,
    .cellHeightPx = 14,
    .highestColour = 7,
    .colourMask = 0x0F,
    .pixelAspectNum = 35,
    .pixelAspectDen = 48,
};
inline constexpr ModeFacts Graphics4Facts{
    .mode = ScreenMode::Graphics4,
    .graphics = true,
    .widthPx = 320,
    .heightPx = 200,
    .columns = 40,
    .rows = 25,
    .cellWidthPx = 8,
    .cellHeightPx = 8,
    .highestColour = 3,
    .colourMask = 0x03,
    .pixelAspectNum = 5,
    .pixelAspectDen = 6,
};
inline constexpr ModeFacts Graphics16Facts{
    .mode = ScreenMode::Graphics16,
    .graphics = true,
    .widthPx = 640,
    .heightPx = 350,
    .columns = 80,
    .rows = 25,
    .cellWidthPx = 8,
    .cellHeightPx = 14,
    .highestColour = 15,
    .colourMask = 0x0F,
    .pixelAspectNum = 35,
    .pixelAspectDen = 48,
};

constexpr const ModeFacts& factsOf(ScreenMode mode) {
    switch (mode) {
        case ScreenMode::Text:
            return TextModeFacts;
        case ScreenMode::Graphics4:
            return Graphics4Facts;
        case ScreenMode::Graphics16:
            break;
    }
    return Graphics16Facts;
}

// The standard 16-colour PC palette as 0xRRGGBB.
inline constexpr std::array<std::uint32_t, 16> StandardPalette{
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

// Mode 1 shows the high-intensity CGA palette 1: black, light cyan, light
// magenta, white. These are their numbers in the standard palette.
inline constexpr std::array<std::uint8_t, 4> Graphics4Palette{0, 11, 13, 15};

// The standard-palette colour that a surface pixel of the given mode shows.
constexpr std::uint8_t standardColour(ScreenMode mode, std::uint8_t pixel) {
    return mode == ScreenMode::Graphics4 ? Graphics4Palette[pixel & 3] : (pixel & 15);
}

}  // namespace medref
