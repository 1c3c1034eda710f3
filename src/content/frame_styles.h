#pragma once

#include <iterator>

#include "content/frame_style.h"

namespace medref {

// Every frame of the system, figure strings exactly as stored: "BM 140,60" and
// "BM 220,80" have no blank after the comma, and the main menu's outline ends
// with a blank.
inline constexpr FrameStyle TitleFrame{
    "TitleFrame", std::nullopt, "BM 140,60", "C2 D200 R380 U200 L380", 9, 2};
inline constexpr FrameStyle MainMenuFrame{"MainMenuFrame",           15, "BM 120, 50",
                                          "C3 D235 R410 U235 L410 ", 9,  3};
inline constexpr FrameStyle AbbrevMenuFrame{"AbbrevMenuFrame",
                                            4,
                                            "BM 160, 36",
                                            "C1 D250 R340 U250 L340 BR5 BD5 D240 R330 U240 L330",
                                            11,
                                            1};
inline constexpr FrameStyle AbbrevPageFrame{
    "AbbrevPageFrame", 4, "BM 10, 20", "C1 D320 R610 U320 L610 BR5 BD5 D310 R600 U310 L600", 11, 1};
inline constexpr FrameStyle AbbrevPageFrameTall{
    "AbbrevPageFrameTall",
    4,
    "BM 10, 10",
    "C1 D310 R610 U310 L610 BR5 BD5 D300 R600 U300 L600",
    11,
    1};
inline constexpr FrameStyle CategoryPageFrame{"CategoryPageFrame",      15, "BM 10, 20",
                                              "C3 D300 R620 U300 L620", 1,  3};
inline constexpr FrameStyle CprMenuFrame{"CprMenuFrame",           11, "BM 150, 115",
                                         "C3 D120 R320 U120 L320", 8,  3};
inline constexpr FrameStyle CprPageFrame{"CprPageFrame",           11, "BM 10, 30",
                                         "C3 D300 R620 U300 L620", 8,  3};
inline constexpr FrameStyle CprPageFrameHigh{"CprPageFrameHigh",       11, "BM 10, 15",
                                             "C3 D300 R620 U300 L620", 8,  3};
inline constexpr FrameStyle LabValuesGrid{
    "LabValuesGrid", std::nullopt,
    "BM 220,80",     "C3 D200 R140 U200 L140 R240 D200 L100 U200 R100",
    std::nullopt,    3};
inline constexpr FrameStyle ClassMenuFrame{
    "ClassMenuFrame",
    15,
    "BM 35, 45",
    "C3 D220 R560 F5 L560 H5 U220 R180 D40 R190 U40 L190 R380 D220 F5 U220 H5",
    11,
    3};
inline constexpr FrameStyle ClassPageFrame{"ClassPageFrame",         15, "BM 12, 26",
                                           "C3 D300 R620 U300 L620", 11, 3};
inline constexpr FrameStyle SuffixMenuFrame{
    "SuffixMenuFrame",
    std::nullopt,
    "BM 35, 45",
    "C2 D220 R560 F5 L560 H5 U220 R180 D40 R190 U40 L190 R380 D220 F5 U220 H5",
    4,
    2};
inline constexpr FrameStyle SuffixPageFrame{"SuffixPageFrame",
                                            std::nullopt,
                                            "BM 35, 16",
                                            "C2 D290 R570 F5 L570 H5 U290 R570 D290 F5 U290 H5",
                                            4,
                                            2};
inline constexpr FrameStyle SuffixPageFrameLow{"SuffixPageFrameLow",
                                               std::nullopt,
                                               "BM 35, 20",
                                               "C2 D290 R570 F5 L570 H5 U290 R570 D290 F5 U290 H5",
                                               4,
                                               2};
inline constexpr FrameStyle HotlineFrame{"HotlineFrame",
                                         std::nullopt,
                                         "BM 30, 18",
                                         "C4 D290 R570 F5 L570 H5 U290 R570 D290 F5 U290 H5",
                                         2,
                                         4};

inline constexpr const FrameStyle* AllFrameStyles[] = {
    &TitleFrame,          &MainMenuFrame,     &AbbrevMenuFrame,    &AbbrevPageFrame,
    &AbbrevPageFrameTall, &CategoryPageFrame, &CprMenuFrame,       &CprPageFrame,
    &CprPageFrameHigh,    &LabValuesGrid,     &ClassMenuFrame,     &ClassPageFrame,
    &SuffixMenuFrame,     &SuffixPageFrame,   &SuffixPageFrameLow, &HotlineFrame,
};
static_assert(std::size(AllFrameStyles) == 16);

}  // namespace medref
