// The general drug categories, read page after page under the continue prompt.
// Each entry starts at column 3 with its name; its continuation lines are
// indented to column 5, and one empty row separates entries.

#include <iterator>
#include <span>

#include "content/category_section.h"
#include "content/frame_styles.h"

namespace medref {
namespace {

constexpr TextLine Page1[] = {
    {1, 30, " Med categories "},
    {3, 3, "ACE INHIBITORS = Drugs that interfere with the action of a substance "},
    {4, 5, "(angiotensin-converting enzyme) that forms angiotensin II, a hormone that"},
    {5, 5, "narrows the blood vessels. Used for high blood pressure and heart failure;"},
    {6, 5, "captopril and enalapril are examples."},
    {8, 3, "ANTINEOPLASTIC = Drugs that kill cancer cells or stop their growth and"},
    {9, 5, "spread, as in cancer chemotherapy; methotrexate is one example."},
    {11, 3, "ANTITUSSIVES = Drugs that relieve or suppress coughing, such as codeine."},
    {13, 3, "ANTHELMINTICS = Drugs that kill or expel parasitic worms, e.g. mebendazole."},
    {15, 3, "ANTISPASMODIC = Relieves spasm of smooth muscle, as of the bowel or bladder."},
    {17, 3, "ANTIBIOTICS = Drugs that kill bacteria or stop their growth. They do not act"},
    {18, 5, "against viruses. Penicillin and tetracycline are examples."},
    {20, 3, "ANTILIPEMICS = Drugs that lower cholesterol and other fats in the blood."},
    {22, 3, "ANTIDEPRESSANTS = Prevents or relieves the effects of depression. The most"},
};
static_assert(std::size(Page1) == 14 && fitsFrame(Page1, CategoryPageFrame));

constexpr TextLine Page2[] = {
    {3, 3, "ANTIHISTIMINE = A drug that counter acts the effects of histimine. They"},
    {4, 5, "relieve allergy symptoms such as sneezing, itching, runny nose and hives;"},
    {5, 5, "diphenhydramine and chlorpheniramine are examples."},
    {7, 3, "ANTIINFLAMMATORY = Drugs that reduce inflammation: swelling, redness, heat"},
    {8, 5, "and pain. Ibuprofen, aspirin and the corticosteroids are examples."},
    {10, 3, "ANTIMETICS = Drugs that prevent or relieve nausea and vomiting, such as"},
    {11, 5, "prochlorperazine and dimenhydrinate."},
    {13, 3, "ANTIVIRAL = Drugs that stop viruses from multiplying in the body's cells;"},
    {14, 5, "acyclovir, used against herpes infections, is one example."},
    {16, 3, "ANALGESICS = Drugs that relieve pain without loss of consciousness, such as"},
    {17, 5, "acetaminophen, aspirin and, for severe pain, morphine."},
    {19, 3, "ANTIACIDS = Alkaline drugs, such as magnesium hydroxide, that reduce"},
    {20, 5, "the effects of the stomachs acid."},
};
static_assert(std::size(Page2) == 13 && fitsFrame(Page2, CategoryPageFrame));

constexpr TextLine Page3[] = {
    {3, 3, "ANTIARRHYTHMICS = Drugs that are used to control irregularities of the"},
    {4, 5, "heart beat.                                                        "},
    {6, 3, "ANTITIVIRALS = Drugs that act against viruses. Those used against HIV, such"},
    {7, 5, "as zidovudine, are also called antiretrovirals."},
    {9, 3, "BARBITURATES = Drugs that depress the central nervous system, used as"},
    {10, 5, "sedatives, hypnotics and anticonvulsants; phenobarbital is one example."},
    {11, 5, "They can cause dependence, and an overdose can stop the breathing."},
    {13, 3, "BENZODIAZEPINES = Drugs that relieve anxiety and also act as sedatives,"},
    {14, 5, "muscle relaxants and anticonvulsants by strengthening the calming action"},
    {15, 5, "of the brain chemical GABA. Diazepam and lorazepam are examples."},
    {17, 3, "BRONCHODILATORS = Drugs that relax and widen the air passages of the lungs,"},
    {18, 5, "easing breathing in asthma and emphysema; albuterol is one example."},
    {20, 3, "BETA BLOCKERS = Drugs that block the effect of adrenaline on the heart,"},
    {21, 5, "reducing the heart beat rate. They are used as Antihypertensives"},
};
static_assert(std::size(Page3) == 14 && fitsFrame(Page3, CategoryPageFrame));

constexpr TextLine Page4[] = {
    {3, 3, "CALCIUM CHANNEL BLOCKERS = This group of drugs slow down the calcium "},
    {4, 5, "flow into the muscle cells of the heart and blood vessels, relaxing the"},
    {5, 5, "vessels. Used for high blood pressure and angina; nifedipine is one."},
    {7, 3, "CHOLINERGICS = Drugs that mimic or strengthen the action of acetylcholine;"},
    {8, 5, "bethanechol, used for urinary retention, is one example."},
    {10, 3, "DIURETIC = A drug that increases the output of urine, ridding the body of"},
    {11, 5, "salt and water. Used for edema and high blood pressure, e.g. furosemide."},
    {13, 3, "DECONGESTANTS = Drugs that relieve a stuffy nose, such as pseudoephedrine."},
    {15, 3, "EMETIC = A drug that promotes vomiting."},
    {17, 3, "EXPECTORANTS = Drugs, such as guaifenesin, that help cough up mucus."},
    {19, 3, "HEMATINICS = Drugs, such as iron, vitamin B12 and folic acid, that increase"},
    {20, 5, "the hemoglobin and red cells in the blood"},
    {21, 5, "stream."},
};
static_assert(std::size(Page4) == 13 && fitsFrame(Page4, CategoryPageFrame));

constexpr TextLine Page5[] = {
    {3, 3, "IMMUNOSUPPRESIVES = Drugs that prevent or reduce the bodys normal reaction"},
    {4, 5, "to foreign tissue; used against transplant rejection, e.g. cyclosporine."},
    {6, 3, "MIOTICS = Drugs that make the pupil of the eye smaller, such as pilocarpine."},
    {8, 3, "MYDRIATICS = Drugs that dilate the pupil of the eye, such as tropicamide."},
    {10, 3, "NITRITATES = Drugs, such as nitroglycerin, that relax and widen the blood"},
    {11, 5, "vessels; used to relieve and prevent the chest pain of angina."},
    {13, 3, "OXYTOCICS = Drugs that make the uterus contract, as in labor; e.g. oxytocin."},
    {15, 3, "PSYCHOTROPIC = A drug that affects the mind: mood, thinking or behavior."},
    {17, 3, "PHENOTHIAZINES = A group of antipsychotic drugs, such as chlorpromazine."},
    {19, 3, "SALICYLATES = Drugs like aspirin that ease pain, fever and inflammation."},
    {21, 3, "SCABICIDES = A drug that is caustic to the itch mites (arachnid)."},
};
static_assert(std::size(Page5) == 11 && fitsFrame(Page5, CategoryPageFrame));

constexpr TextLine Page6[] = {
    {3, 3, "SEDATIVE = Drug that produces a calming, relaxing or soothing effect on "},
    {4, 5, "the nervous system; larger doses bring on sleep."},
    {6, 3, "TRANQUILIZERS = Drugs that calm anxiety or agitation. Minor tranquilizers"},
    {7, 5, "(anxiolytics), such as diazepam, ease anxiety; major tranquilizers"},
    {8, 5, "(antipsychotics), such as haloperidol, treat psychoses."},
    {10, 3, "VASODILATOR = A drug that widens the blood vessels by relaxing the muscle of"},
    {11, 5, "their walls, e.g. hydralazine. Used in high blood pressure and circulatory"},
    {12, 5, "disorders. "},
    {18, 35, "The End"},
};
static_assert(std::size(Page6) == 9 && fitsFrame(Page6, CategoryPageFrame));

constexpr PageEnding ThenContinue = PageEnding::continuePrompt();
constexpr PageEnding ThenMainMenu = PageEnding::holdThen(10, PageDestination::MainMenu);

}  // namespace

constinit const std::array<Page, 6> CategoryPages{{
    {&CategoryPageFrame, nullptr, Page1, ThenContinue},
    {&CategoryPageFrame, nullptr, Page2, ThenContinue},
    {&CategoryPageFrame, nullptr, Page3, ThenContinue},
    {&CategoryPageFrame, nullptr, Page4, ThenContinue},
    {&CategoryPageFrame, nullptr, Page5, ThenContinue},
    {&CategoryPageFrame, nullptr, Page6, ThenMainMenu},
}};

constinit const PageSequence CategorySequence{"CategorySequence", CategoryPages};

}  // namespace medref
