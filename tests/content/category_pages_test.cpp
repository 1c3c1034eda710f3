// The drug category pages: frames and endings, and each page as its screen
// shows it.

#include <gtest/gtest.h>

#include <string>

#include "content/category_section.h"
#include "content/frame_styles.h"
#include "support/shown_text.h"

namespace medref {
namespace {

std::string pageName(std::size_t index) {
    return "category page " + std::to_string(index + 1);
}

// Each page as its screen shows it: every line's text at its row and column.
const testing::ShownPage Shown[] = {
    {"category page 1", CategoryPages[0], R"(
                              Med categories

  ACE INHIBITORS = Drugs that interfere with the action of a substance
    (angiotensin-converting enzyme) that forms angiotensin II, a hormone that
    narrows the blood vessels. Used for high blood pressure and heart failure;
    captopril and enalapril are examples.

  ANTINEOPLASTIC = Drugs that kill cancer cells or stop their growth and
    spread, as in cancer chemotherapy; methotrexate is one example.

  ANTITUSSIVES = Drugs that relieve or suppress coughing, such as codeine.

  ANTHELMINTICS = Drugs that kill or expel parasitic worms, e.g. mebendazole.

  ANTISPASMODIC = Relieves spasm of smooth muscle, as of the bowel or bladder.

  ANTIBIOTICS = Drugs that kill bacteria or stop their growth. They do not act
    against viruses. Penicillin and tetracycline are examples.

  ANTILIPEMICS = Drugs that lower cholesterol and other fats in the blood.

  ANTIDEPRESSANTS = Prevents or relieves the effects of depression. The most



)"},
    {"category page 2", CategoryPages[1], R"(


  ANTIHISTIMINE = A drug that counter acts the effects of histimine. They
    relieve allergy symptoms such as sneezing, itching, runny nose and hives;
    diphenhydramine and chlorpheniramine are examples.

  ANTIINFLAMMATORY = Drugs that reduce inflammation: swelling, redness, heat
    and pain. Ibuprofen, aspirin and the corticosteroids are examples.

  ANTIMETICS = Drugs that prevent or relieve nausea and vomiting, such as
    prochlorperazine and dimenhydrinate.

  ANTIVIRAL = Drugs that stop viruses from multiplying in the body's cells;
    acyclovir, used against herpes infections, is one example.

  ANALGESICS = Drugs that relieve pain without loss of consciousness, such as
    acetaminophen, aspirin and, for severe pain, morphine.

  ANTIACIDS = Alkaline drugs, such as magnesium hydroxide, that reduce
    the effects of the stomachs acid.





)"},
    {"category page 3", CategoryPages[2], R"(


  ANTIARRHYTHMICS = Drugs that are used to control irregularities of the
    heart beat.

  ANTITIVIRALS = Drugs that act against viruses. Those used against HIV, such
    as zidovudine, are also called antiretrovirals.

  BARBITURATES = Drugs that depress the central nervous system, used as
    sedatives, hypnotics and anticonvulsants; phenobarbital is one example.
    They can cause dependence, and an overdose can stop the breathing.

  BENZODIAZEPINES = Drugs that relieve anxiety and also act as sedatives,
    muscle relaxants and anticonvulsants by strengthening the calming action
    of the brain chemical GABA. Diazepam and lorazepam are examples.

  BRONCHODILATORS = Drugs that relax and widen the air passages of the lungs,
    easing breathing in asthma and emphysema; albuterol is one example.

  BETA BLOCKERS = Drugs that block the effect of adrenaline on the heart,
    reducing the heart beat rate. They are used as Antihypertensives




)"},
    {"category page 4", CategoryPages[3], R"(


  CALCIUM CHANNEL BLOCKERS = This group of drugs slow down the calcium
    flow into the muscle cells of the heart and blood vessels, relaxing the
    vessels. Used for high blood pressure and angina; nifedipine is one.

  CHOLINERGICS = Drugs that mimic or strengthen the action of acetylcholine;
    bethanechol, used for urinary retention, is one example.

  DIURETIC = A drug that increases the output of urine, ridding the body of
    salt and water. Used for edema and high blood pressure, e.g. furosemide.

  DECONGESTANTS = Drugs that relieve a stuffy nose, such as pseudoephedrine.

  EMETIC = A drug that promotes vomiting.

  EXPECTORANTS = Drugs, such as guaifenesin, that help cough up mucus.

  HEMATINICS = Drugs, such as iron, vitamin B12 and folic acid, that increase
    the hemoglobin and red cells in the blood
    stream.




)"},
    {"category page 5", CategoryPages[4], R"(


  IMMUNOSUPPRESIVES = Drugs that prevent or reduce the bodys normal reaction
    to foreign tissue; used against transplant rejection, e.g. cyclosporine.

  MIOTICS = Drugs that make the pupil of the eye smaller, such as pilocarpine.

  MYDRIATICS = Drugs that dilate the pupil of the eye, such as tropicamide.

  NITRITATES = Drugs, such as nitroglycerin, that relax and widen the blood
    vessels; used to relieve and prevent the chest pain of angina.

  OXYTOCICS = Drugs that make the uterus contract, as in labor; e.g. oxytocin.

  PSYCHOTROPIC = A drug that affects the mind: mood, thinking or behavior.

  PHENOTHIAZINES = A group of antipsychotic drugs, such as chlorpromazine.

  SALICYLATES = Drugs like aspirin that ease pain, fever and inflammation.

  SCABICIDES = A drug that is caustic to the itch mites (arachnid).




)"},
    {"category page 6", CategoryPages[5], R"(


  SEDATIVE = Drug that produces a calming, relaxing or soothing effect on
    the nervous system; larger doses bring on sleep.

  TRANQUILIZERS = Drugs that calm anxiety or agitation. Minor tranquilizers
    (anxiolytics), such as diazepam, ease anxiety; major tranquilizers
    (antipsychotics), such as haloperidol, treat psychoses.

  VASODILATOR = A drug that widens the blood vessels by relaxing the muscle of
    their walls, e.g. hydralazine. Used in high blood pressure and circulatory
    disorders.





                                  The End







)"},
};

TEST(CategoryPages, FramesAndEndings) {
    for (std::size_t i = 0; i < CategoryPages.size(); ++i) {
        const Page& page = CategoryPages[i];
        EXPECT_EQ(page.frame, &CategoryPageFrame) << pageName(i);
        EXPECT_EQ(page.overlay, nullptr) << pageName(i);
        const bool last = i + 1 == CategoryPages.size();
        EXPECT_EQ(page.ending.kind,
                  last ? PageEnding::Kind::Hold : PageEnding::Kind::ContinuePrompt)
            << pageName(i);
        if (last) {
            EXPECT_EQ(page.ending.holdSeconds, 10);
        }
    }
    EXPECT_EQ(CategorySequence.name, "CategorySequence");
    EXPECT_EQ(CategorySequence.pages.data(), CategoryPages.data());
    EXPECT_EQ(CategorySequence.pages.size(), CategoryPages.size());
}

TEST(CategoryPages, EachPageShowsItsLinesAtTheirPlaces) {
    for (const testing::ShownPage& p : Shown) {
        EXPECT_EQ(testing::shownText(p.page), testing::golden(p.shown)) << p.name;
    }
}

}  // namespace
}  // namespace medref
