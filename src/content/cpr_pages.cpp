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

constexpr TextLine CprDiabeticLines[] = {
    {4, 4, "1 PERSON CPR: Check carotid pulse (LOOK, FEEL, LISTEN) Tilt head, give"},
    {5, 7, "breaths if trained. No normal breathing? Phone emergency number, get"},
    {6, 7, "AED; push hard, fast mid-chest till help comes."},
    {8, 4, "2 PERSON CPR: One rescuer gives chest compressions, the second gives"},
    {9, 7, "breaths. Switch roles often."},
    {11, 3, "NORMAL BLOOD PRESSURE IS 140/90 TO 90/60  NORMAL PULSE  60-80 beats/minute"},
    {13, 15, "PULSE ABOVE 140 MEANS DANGER AND POSSIBLE STROKE"},
    {15, 4, "HIGH BP: Often no signs; if severe: headache, blurry vision"},
    {17, 5, "SIGNS OF SHOCK: Pale, cool, clammy skin, weak fast pulse, confusion"},
    {19, 3, "NORMAL FASTING BLOOD SUGAR: about 70-100 mg/dL. Signs of LOW BLOOD SUGAR:"},
    {20, 5, "shakiness, sweating, a fast heartbeat, hunger, dizziness, confusion and"},
    {21, 5, "irritability. Only if awake and able to swallow, give juice or"},
    {22, 5, "glucose tablets for a quick rise, then eat starch with protein, like"},
    {23, 5, "crackers and cheese for slow peaking."},
};
static_assert(std::size(CprDiabeticLines) == 14);
static_assert(fitsFrame(CprDiabeticLines, CprPageFrame) && inRowOrder(CprDiabeticLines));

constexpr TextLine LabTestsLines1[] = {
    {4, 4, " BUN: BUN is known as blood urea nitrogen, it is one of waste products"},
    {5, 6, "that healthy kidneys remove from the blood. The BUN level is affected"},
    {6, 6, "by the amount of protein in your diet. "},
    {8, 4, "CREATININE: It is another one of the waste products. A sudden elevation"},
    {9, 6, "may mean that the kidneys are not working as well as before. It comes"},
    {10, 6, "from the normal breakdown of muscle, so the level depends largely on"},
    {11, 6, "muscle mass and on how well it is removed."},
    {13, 4, "ALBUMIN: Albumin is a protein made by the liver and found in your"},
    {14, 6, "blood. It helps keep fluid inside the blood vessels. A low level"},
    {15, 6, "can be a sign of poor nutrition, such as too little protein."},
    {17, 4, "PROTEIN INTAKE: Protein helps the body build and repair muscles"},
    {18, 6, "and tissues and fight infections. Your dietitian sets your goal."},
    {20, 4, "POTASSIUM: It is a mineral that helps your nerves and muscles,"},
    {21, 6, "including the heart, work properly. A level that is too high or too"},
    {22, 6, "low can cause an irregular heartbeat. Blood levels are greatly"},
    {23, 6, "affected by your diet."},
};
static_assert(std::size(LabTestsLines1) == 16);
static_assert(fitsFrame(LabTestsLines1, CprPageFrame) && inRowOrder(LabTestsLines1));

constexpr TextLine LabTestsLines2[] = {
    {4, 4, "PHOSPHOROUS/CALCIUM: These two work together to build strong bones. If"},
    {5, 6, "phosphorus is too high, calcium is pulled from the bones and they"},
    {6, 6, "become weak. Limit foods high in phosphorus, and take your phosphate"},
    {7, 6, "binders as directed."},
    {9, 4, "BLOOD SUGAR: Is glucose and is used by cells of the body to produce energy."},
    {10, 6, "Over time, high levels can damage the kidneys, eyes and nerves."},
    {12, 4, "FLUID GAINS: The weight you gain between treatments is mostly extra fluid"},
    {13, 6, "that the kidneys can no longer remove. Too much fluid causes swelling,"},
    {14, 6, "high blood pressure, shortness of breath, and added strain on your heart."},
    {15, 6, "Limit fluids and sodium."},
    {17, 4, "CHOLESTEROL/TRIGLYCERIDES: Cholesterol and triglycerides are fatty"},
    {18, 6, "substances in the blood. High levels raise the risk of stroke and heart"},
    {19, 6, "disease. These levels are affected by your diet, heredity and stress."},
};
static_assert(std::size(LabTestsLines2) == 13);
static_assert(fitsFrame(LabTestsLines2, CprPageFrameHigh) && inRowOrder(LabTestsLines2));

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
static_assert(fitsFrame(LabValuesLines, CprPageFrame) && inRowOrder(LabValuesLines));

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
