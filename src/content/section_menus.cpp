// The screens of the four section menus: the lines printed over each frame.

#include "content/abbrev_section.h"
#include "content/class_section.h"
#include "content/cpr_section.h"
#include "content/suffix_section.h"

namespace medref {

const std::array<TextLine, 7> AbbrevMenuLines{{
    {2, 25, " Abbrevations and Meanings Menu "},
    {5, 22, "(1)= A - bid              (6)= Le - Ht"},
    {7, 22, "(2)= Bil - Co             (7)= N&V - Px"},
    {9, 22, "(3)= Cp - Ei              (8)= Q - Sc"},
    {11, 22, "(4)= Ek - Hct             (9)= Sca - Te"},
    {13, 22, "(5)= Hg - Ld              (10)= Th - z"},
    {16, 32, "(20)=Quit to main menu"},
}};

const std::array<TextLine, 8> SuffixMenuLines{{
    {5, 28, " Suffixes and prefixes "},
    {6, 36, " Menu "},
    {9, 8, " 1 = A - BRADY "},
    {11, 20, " 2 = BURS/O - DENDR/O "},
    {13, 32, " 3 = -DESIS - -GLOBIN "},
    {15, 48, " 4 = -GOGUE - -OMA "},
    {17, 56, " 5 = PHIL/O - SUB- "},
    {17, 8, " 6 = QUIT TO MAIN MENU "},
}};

const std::array<TextLine, 5> CprMenuLines{{
    {8, 35, " MENU "},
    {10, 25, "(1)=CPR / DIABETIC INFORMATION"},
    {12, 25, "(2)=LAB TESTS AND MEANINGS"},
    {14, 25, "(3)=LAB VALUES"},
    {16, 25, "(4)=QUIT TO MAIN MENU"},
}};

const std::array<TextLine, 9> ClassMenuLines{{
    {5, 26, " Medication Classifications"},
    {6, 36, " Menu "},
    {9, 12, "(1) = A'S                              (8) = NVS - PSP"},
    {10, 12, "(2) = B - CIS                          (9) = PTB - RQ"},
    {11, 12, "(3) = CLD - DR                         (10) = R&R - SUI"},
    {12, 12, "(4) = DSD - FU                         (11) = SV - TW"},
    {13, 12, "(5) = G - IC                           (12) = U - WBC"},
    {14, 12, "(6) = ICP - LV                         (13) = WBC - Z"},
    {15, 12, "(7) = m - NVA                          (14) = Quit to main"},
}};

}  // namespace medref
