#include "content/program_screens.h"

namespace medref {

const std::array<TextLine, 6> TitleNoticeLines{{
    {7, 32, "THE FOLLOWING MEDICAL"},
    {9, 27, "INFORMATION HAS BEEN OBTAINED"},
    {11, 22, "FROM TABER'S CYCLOPEDIC MEDICAL DICTONARY"},
    {13, 19, "A.M.A. MEDICAL GUIDE, PHYSICIANS DRUG HANDBOOK"},
    {16, 28, "FOR REFERENCE PURPOSES ONLY!"},
    {18, 20, "ORVEL KASTRO                 BRESTON, MALVIA"},
}};

const std::array<TextLine, 8> MainMenuLines{{
    {3, 35, " Main Menu "},
    {7, 18, "(1) = General Drug Categories."},
    {9, 20, "(2) = Medical Abbreviations."},
    {11, 22, "(3) = Medical Suffixes / Prefixes."},
    {13, 24, "(4) = CPR / Diabetic info / Lab tests"},
    {15, 26, "(5) = Drug Therapeutic Classifications"},
    {17, 28, "(6) = Medical Hot Line Numbers"},
    {19, 30, "(7)= Quit"},
}};

// The middle line stands between the other two, centred like them.
const std::array<TextLine, 3> ClosingNoticeLines{{
    {6, 36, "THANK YOU"},
    {10, 28, "For supporting shareware"},
    {14, 34, "ORVEL KASTRO"},
}};

}  // namespace medref
