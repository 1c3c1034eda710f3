#include "content/program_screens.h"

#include "content/frame_styles.h"
#include "content/quoted_lines.h"

namespace medref {

using enum LineOrigin;

constexpr std::array<TextLine, 6> TitleNoticeLines{{
    {7, 32, "THE FOLLOWING MEDICAL", Quoted},
    {9, 27, "INFORMATION HAS BEEN OBTAINED", Quoted},
    {11, 22, "FROM TABER'S CYCLOPEDIC MEDICAL DICTONARY", Quoted},
    {13, 19, "A.M.A. MEDICAL GUIDE, PHYSICIANS DRUG HANDBOOK", Quoted},
    {16, 28, "FOR REFERENCE PURPOSES ONLY!", Quoted},
    {18, 20, "ORVEL KASTRO                 BRESTON, MALVIA", Quoted},
}};

namespace {

// Its size is not written down: a section's line added here is the whole
// change to the menu's table.
constexpr TextLine MainMenuTable[] = {
    {3, 35, " Main Menu ", Quoted},
    {7, 18, "(1) = General Drug Categories.", Quoted},
    {9, 20, "(2) = Medical Abbreviations.", Quoted},
    {11, 22, "(3) = Medical Suffixes / Prefixes.", Quoted},
    {13, 24, "(4) = CPR / Diabetic info / Lab tests", Quoted},
    {15, 26, "(5) = Drug Therapeutic Classifications", Quoted},
    {17, 28, "(6) = Medical Hot Line Numbers", Quoted},
    {19, 30, "(7)= Quit", Quoted},
};

}  // namespace

constinit const std::span<const TextLine> MainMenuLines = MainMenuTable;

// The middle line stands between the other two, centred like them.
constexpr std::array<TextLine, 3> ClosingNoticeLines{{
    {6, 36, "THANK YOU", Quoted},
    {10, 28, "For supporting shareware", Quoted},
    {14, 34, "ORVEL KASTRO", Quoted},
}};

static_assert(quotedAsListed(TitleNoticeLines, "TitleNoticeLines"));
static_assert(quotedAsListed(MainMenuTable, "MainMenuLines"),
              "a main-menu line marked Quoted must stand in src/content/quoted_lines.h at its row "
              "and column: a quoted line moved takes its entry there along, a line new or "
              "renumbered is Written");
static_assert(quotedAsListed(ClosingNoticeLines, "ClosingNoticeLines"));
// A line left out of a table whose size was kept would be an empty line at
// row 0; it fits no frame.
static_assert(fitsFrame(TitleNoticeLines, TitleFrame),
              "every title line needs text, inside the frame's columns and above its bottom edge");
static_assert(fitsFrame(MainMenuTable, MainMenuFrame),
              "every main-menu line needs text, inside the frame's columns 17 to 66 and on rows 1 "
              "to 20, above its bottom edge: a line that does not fit needs room made above");

}  // namespace medref
