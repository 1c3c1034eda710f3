/*
 * Describes the program's frames as compile-time constants that pages refer to by address and
 * drawFrameWithoutClear plays back: move, outline, then fill. Being inline, each style is one
 * object shared by all files that include it. The number after C in an outline must equal
 * borderColour, because the fill stops only at that colour and would otherwise run across the
 * outline. The text limits, inside and lastRow, are stated apart from the figures, so a box that
 * is moved or resized needs them worked out again.
 */
#pragma once

#include <iterator>

#include "content/frame_style.h"

namespace medref {

// Every frame of the program, figure strings exactly as stored: "BM 140,60" and
// "BM 220,80" have no blank after the comma, and the main menu's outline ends
// with a blank.
inline constexpr FrameStyle TitleFrame{
    .name = "TitleFrame",
    .moveFigure = "BM 140,60",
    .outlineFigure = "C2 D200 R380 U200 L380",
    .fillColour = 9,
    .borderColour = 2,
    .inside = {.first = 19, .last = 65},
    .lastRow = 18,
};
// The box spans (120, 50) to (530, 285). With cells 8 pixels wide, column 17 starts at x = 128 and
// column 66 ends at x = 527, both clear of the sides. Row 20 ends at y = 279, while row 21 would
// cross the bottom edge.
inline constexpr FrameStyle MainMenuFrame{
    .name = "MainMenuFrame",
    .textColour = 15,
    .moveFigure = "BM 120, 50",
    .outlineFigure = "C3 D235 R410 U235 L410 ",
    .fillColour = 9,
    .borderColour = 3,
    .inside = {.first = 17, .last = 66},
    .lastRow = 20,
};
// BR5 BD5 moves the pen without drawing from (160, 36) to (165, 41), where a second box starts and
// ends. The seed at (164, 40) thus lies between the two outlines and the fill colours only that
// narrow band. The text limits follow the inner box.
inline constexpr FrameStyle AbbrevMenuFrame{
    .name = "AbbrevMenuFrame",
    .textColour = 4,
    .moveFigure = "BM 160, 36",
    .outlineFigure = "C1 D250 R340 U250 L340 BR5 BD5 D240 R330 U240 L330",
    .fillColour = 11,
    .borderColour = 1,
    .inside = {.first = 22, .last = 61},
    .lastRow = 20,
};
inline constexpr FrameStyle AbbrevPageFrame{
    .name = "AbbrevPageFrame",
    .textColour = 4,
    .moveFigure = "BM 10, 20",
    .outlineFigure = "C1 D320 R610 U320 L610 BR5 BD5 D310 R600 U310 L600",
    .fillColour = 11,
    .borderColour = 1,
    .inside = {.first = 3, .last = 76},
    .lastRow = 23,
};
// Begins 10 pixels higher than AbbrevPageFrame and is 10 pixels shorter, so its inner bottom edge
// is at y = 315 instead of 335 and it holds text one row less far down.
inline constexpr FrameStyle AbbrevPageFrameTall{
    .name = "AbbrevPageFrameTall",
    .textColour = 4,
    .moveFigure = "BM 10, 10",
    .outlineFigure = "C1 D310 R610 U310 L610 BR5 BD5 D300 R600 U300 L600",
    .fillColour = 11,
    .borderColour = 1,
    .inside = {.first = 3, .last = 76},
    .lastRow = 22,
};
inline constexpr FrameStyle CategoryPageFrame{
    .name = "CategoryPageFrame",
    .textColour = 15,
    .moveFigure = "BM 10, 20",
    .outlineFigure = "C3 D300 R620 U300 L620",
    .fillColour = 1,
    .borderColour = 3,
    .inside = {.first = 3, .last = 78},
    .lastRow = 22,
};
inline constexpr FrameStyle CprMenuFrame{
    .name = "CprMenuFrame",
    .textColour = 11,
    .moveFigure = "BM 150, 115",
    .outlineFigure = "C3 D120 R320 U120 L320",
    .fillColour = 8,
    .borderColour = 3,
    .inside = {.first = 20, .last = 58},
    .lastRow = 16,
};
inline constexpr FrameStyle CprPageFrame{
    .name = "CprPageFrame",
    .textColour = 11,
    .moveFigure = "BM 10, 30",
    .outlineFigure = "C3 D300 R620 U300 L620",
    .fillColour = 8,
    .borderColour = 3,
    .inside = {.first = 3, .last = 78},
    .lastRow = 23,
};
// CprPageFrame raised by 15 pixels. The bottom edge moves from y = 330 to 315, which cuts through
// row 23 (308 to 321), hence 22.
inline constexpr FrameStyle CprPageFrameHigh{
    .name = "CprPageFrameHigh",
    .textColour = 11,
    .moveFigure = "BM 10, 15",
    .outlineFigure = "C3 D300 R620 U300 L620",
    .fillColour = 8,
    .borderColour = 3,
    .inside = {.first = 3, .last = 78},
    .lastRow = 22,
};
// Two boxes side by side, x from 220 to 360 and from 360 to 460. With no fillColour and lastRow
// left at 0 it serves only as an overlay.
inline constexpr FrameStyle LabValuesGrid{
    .name = "LabValuesGrid",
    .moveFigure = "BM 220,80",
    .outlineFigure = "C3 D200 R140 U200 L140 R240 D200 L100 U200 R100",
    .borderColour = 3,
};
// Partway along the top edge the pen draws a heading box, x from 215 to 405 and 40 pixels deep,
// then returns to finish the right side. The F5 and H5 diagonals give a shadow edge. The path ends
// at the top right corner, (595, 45), so the seed is just above the top edge.
inline constexpr FrameStyle ClassMenuFrame{
    .name = "ClassMenuFrame",
    .textColour = 15,
    .moveFigure = "BM 35, 45",
    .outlineFigure = "C3 D220 R560 F5 L560 H5 U220 R180 D40 R190 U40 L190 R380 D220 F5 U220 H5",
    .fillColour = 11,
    .borderColour = 3,
    .inside = {.first = 6, .last = 74},
    .lastRow = 18,
};
inline constexpr FrameStyle ClassPageFrame{
    .name = "ClassPageFrame",
    .textColour = 15,
    .moveFigure = "BM 12, 26",
    .outlineFigure = "C3 D300 R620 U300 L620",
    .fillColour = 11,
    .borderColour = 3,
    .inside = {.first = 3, .last = 78},
    .lastRow = 23,
};
inline constexpr FrameStyle SuffixMenuFrame{
    .name = "SuffixMenuFrame",
    .moveFigure = "BM 35, 45",
    .outlineFigure = "C2 D220 R560 F5 L560 H5 U220 R180 D40 R190 U40 L190 R380 D220 F5 U220 H5",
    .fillColour = 4,
    .borderColour = 2,
    .inside = {.first = 6, .last = 74},
    .lastRow = 18,
};
inline constexpr FrameStyle SuffixPageFrame{
    .name = "SuffixPageFrame",
    .moveFigure = "BM 35, 16",
    .outlineFigure = "C2 D290 R570 F5 L570 H5 U290 R570 D290 F5 U290 H5",
    .fillColour = 4,
    .borderColour = 2,
    .inside = {.first = 6, .last = 75},
    .lastRow = 21,
};
inline constexpr FrameStyle SuffixPageFrameLow{
    .name = "SuffixPageFrameLow",
    .moveFigure = "BM 35, 20",
    .outlineFigure = "C2 D290 R570 F5 L570 H5 U290 R570 D290 F5 U290 H5",
    .fillColour = 4,
    .borderColour = 2,
    .inside = {.first = 6, .last = 75},
    .lastRow = 22,
};
// The bottom edge is at y = 308 and row 22 ends at 307, so lowering lastRow's margin any further
// is impossible: moving the box up by one pixel would already cost a row.
inline constexpr FrameStyle HotlineFrame{
    .name = "HotlineFrame",
    .moveFigure = "BM 30, 18",
    .outlineFigure = "C4 D290 R570 F5 L570 H5 U290 R570 D290 F5 U290 H5",
    .fillColour = 2,
    .borderColour = 4,
    .inside = {.first = 5, .last = 75},
    .lastRow = 22,
};

// A new style has to be entered here by hand and the count below raised. Code that walks the list
// must allow for LabValuesGrid, which has no fill and no text rows.
inline constexpr const FrameStyle* AllFrameStyles[] = {
    &TitleFrame,          &MainMenuFrame,     &AbbrevMenuFrame,    &AbbrevPageFrame,
    &AbbrevPageFrameTall, &CategoryPageFrame, &CprMenuFrame,       &CprPageFrame,
    &CprPageFrameHigh,    &LabValuesGrid,     &ClassMenuFrame,     &ClassPageFrame,
    &SuffixMenuFrame,     &SuffixPageFrame,   &SuffixPageFrameLow, &HotlineFrame,
};
static_assert(std::size(AllFrameStyles) == 16);

}  // namespace medref
