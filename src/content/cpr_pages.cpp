// The CPR and diabetic notes, the two laboratory test pages read in turn, and
// the table of laboratory values in its grid.

#include <cstddef>
#include <iterator>
#include <span>
#include <string_view>

#include "content/cpr_section.h"
#include "content/frame_styles.h"

namespace medref {
namespace {

// No line of the section reaches past this column.
constexpr int LastColumn = 78;

// Each prose line fills a fixed stretch of its row, so a reworded line that
// comes out a character short or long stops the build instead of shifting the
// page's right edge.
consteval TextLine sized(int row, int column, std::size_t length, std::string_view text) {
    if (text.size() != length) {
        throw "line text differs from its fixed length";
    }
    if (column + static_cast<int>(length) - 1 > LastColumn) {
        throw "line runs past the last column";
    }
    return {row, column, text};
}

// Lines are printed in table order, which is top to bottom on every page.
constexpr bool endsByAndInRowOrder(std::span<const TextLine> lines) {
    int previousRow = 0;
    for (const TextLine& line : lines) {
        if (line.row < previousRow ||
            line.column + static_cast<int>(line.text.size()) - 1 > LastColumn) {
            return false;
        }
        previousRow = line.row;
    }
    return true;
}

constexpr TextLine CprDiabeticLines[] = {
    sized(4, 4, 70, "1 PERSON CPR: Check carotid pulse (LOOK, FEEL, LISTEN) Tilt head, give"),
    sized(5, 7, 68, "breaths if trained. No normal breathing? Phone emergency number, get"),
    sized(6, 7, 47, "AED; push hard, fast mid-chest till help comes."),
    sized(8, 4, 68, "2 PERSON CPR: One rescuer gives chest compressions, the second gives"),
    sized(9, 7, 28, "breaths. Switch roles often."),
    sized(11, 3, 74, "NORMAL BLOOD PRESSURE IS 140/90 TO 90/60  NORMAL PULSE  60-80 beats/minute"),
    sized(13, 15, 48, "PULSE ABOVE 140 MEANS DANGER AND POSSIBLE STROKE"),
    sized(15, 4, 59, "HIGH BP: Often no signs; if severe: headache, blurry vision"),
    sized(17, 5, 67, "SIGNS OF SHOCK: Pale, cool, clammy skin, weak fast pulse, confusion"),
    sized(19, 3, 73, "NORMAL FASTING BLOOD SUGAR: about 70-100 mg/dL. Signs of LOW BLOOD SUGAR:"),
    sized(20, 5, 71, "shakiness, sweating, a fast heartbeat, hunger, dizziness, confusion and"),
    sized(21, 5, 62, "irritability. Only if awake and able to swallow, give juice or"),
    sized(22, 5, 68, "glucose tablets for a quick rise, then eat starch with protein, like"),
    sized(23, 5, 37, "crackers and cheese for slow peaking."),
};
static_assert(std::size(CprDiabeticLines) == 14);
static_assert(endsByAndInRowOrder(CprDiabeticLines));

constexpr TextLine LabTestsLines1[] = {
    sized(4, 4, 70, " BUN: BUN is known as blood urea nitrogen, it is one of waste products"),
    sized(5, 6, 69, "that healthy kidneys remove from the blood. The BUN level is affected"),
    sized(6, 6, 39, "by the amount of protein in your diet. "),
    sized(8, 4, 71, "CREATININE: It is another one of the waste products. A sudden elevation"),
    sized(9, 6, 69, "may mean that the kidneys are not working as well as before. It comes"),
    sized(10, 6, 68, "from the normal breakdown of muscle, so the level depends largely on"),
    sized(11, 6, 42, "muscle mass and on how well it is removed."),
    sized(13, 4, 65, "ALBUMIN: Albumin is a protein made by the liver and found in your"),
    sized(14, 6, 64, "blood. It helps keep fluid inside the blood vessels. A low level"),
    sized(15, 6, 60, "can be a sign of poor nutrition, such as too little protein."),
    sized(17, 4, 63, "PROTEIN INTAKE: Protein helps the body build and repair muscles"),
    sized(18, 6, 64, "and tissues and fight infections. Your dietitian sets your goal."),
    sized(20, 4, 62, "POTASSIUM: It is a mineral that helps your nerves and muscles,"),
    sized(21, 6, 67, "including the heart, work properly. A level that is too high or too"),
    sized(22, 6, 62, "low can cause an irregular heartbeat. Blood levels are greatly"),
    sized(23, 6, 22, "affected by your diet."),
};
static_assert(std::size(LabTestsLines1) == 16);
static_assert(endsByAndInRowOrder(LabTestsLines1));

constexpr TextLine LabTestsLines2[] = {
    sized(4, 4, 70, "PHOSPHOROUS/CALCIUM: These two work together to build strong bones. If"),
    sized(5, 6, 65, "phosphorus is too high, calcium is pulled from the bones and they"),
    sized(6, 6, 68, "become weak. Limit foods high in phosphorus, and take your phosphate"),
    sized(7, 6, 20, "binders as directed."),
    sized(9, 4, 75, "BLOOD SUGAR: Is glucose and is used by cells of the body to produce energy."),
    sized(10, 6, 63, "Over time, high levels can damage the kidneys, eyes and nerves."),
    sized(12, 4, 73, "FLUID GAINS: The weight you gain between treatments is mostly extra fluid"),
    sized(13, 6, 70, "that the kidneys can no longer remove. Too much fluid causes swelling,"),
    sized(14, 6, 73, "high blood pressure, shortness of breath, and added strain on your heart."),
    sized(15, 6, 24, "Limit fluids and sodium."),
    sized(17, 4, 66, "CHOLESTEROL/TRIGLYCERIDES: Cholesterol and triglycerides are fatty"),
    sized(18, 6, 71, "substances in the blood. High levels raise the risk of stroke and heart"),
    sized(19, 6, 69, "disease. These levels are affected by your diet, heredity and stress."),
};
static_assert(std::size(LabTestsLines2) == 13);
static_assert(endsByAndInRowOrder(LabTestsLines2));

// Each test's name, then its range on the same row: the names fall in the
// grid's left column, the ranges in its right one. Values carry no units.
constexpr TextLine LabValuesLines[] = {
    {2, 35, "LAB VALUES"},     {5, 32, "TEST             RANGE"},
    {7, 30, "ALBUMIN"},        {7, 47, "3.5 - 5.0"},
    {9, 30, "PROTIEN INTAKE"}, {9, 47, ".8 - 1.4"},
    {11, 30, "POTASSIUM"},     {11, 47, "3.5 - 6.0"},
    {13, 30, "PHOSPHORUS"},    {13, 47, "3.5 - 6.0"},
    {15, 30, "CALCIUM"},       {15, 47, "8.5 - 11.5"},
    {17, 30, "BLOOD SUGAR"},   {17, 47, "70 - 180"},
    {19, 30, "FLUID GAINS"},   {19, 47, "< 3 KG"},
};
static_assert(std::size(LabValuesLines) == 16);
static_assert(endsByAndInRowOrder(LabValuesLines));

constexpr PageEnding HoldThenMenu = PageEnding::holdThen(10, PageDestination::SectionMenu);

}  // namespace

const Page CprDiabeticPage{&CprPageFrame, nullptr, CprDiabeticLines, HoldThenMenu};

const Page LabValuesPage{&CprPageFrame, &LabValuesGrid, LabValuesLines, HoldThenMenu};

// Page 2 sits in the higher frame while its text still starts on row 4.
const std::array<Page, 2> LabTestsPages{{
    {&CprPageFrame, nullptr, LabTestsLines1, PageEnding::continuePrompt()},
    {&CprPageFrameHigh, nullptr, LabTestsLines2, HoldThenMenu},
}};

const PageSequence LabTestsSequence{"LabTestsSequence", LabTestsPages};

}  // namespace medref
