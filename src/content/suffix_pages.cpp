// Medical word parts, two entries to a line on every other row; the second
// entry of a line stands after a run of blanks.

#include <iterator>
#include <span>

#include "content/frame_styles.h"
#include "content/suffix_section.h"

namespace medref {
namespace {

constexpr TextLine Page1[] = {
    {4, 8, "A- = away from                         ADIP / O = Fat"},
    {6, 8, "AB- = away from                        ABDOMIN/O = abdomen"},
    {8, 8, "-ABLE = capable of, able to            -AC = pertaining to"},
    {10, 8, "ACOUS/O = hearing                      ACR/O = extremities, top"},
    {12, 8, "-ACUSIS = hearing                      AD- = toward"},
    {14, 8, "ADEN/O = gland                         ADREN/O = adrenal gland"},
    {16, 8, "AER/O = air, gas                       AGGLUTIN/O = clumping"},
    {18, 8, "-AGO = Attack                       ANGI/O = Blood or lymph vessels."},
    {20, 8, "ARTHR/O = Joint                        BRADY = Slow"},
};
static_assert(std::size(Page1) == 9 && fitsFrame(Page1, SuffixPageFrame));

constexpr TextLine Page2[] = {
    {4, 8, "BURS/O = Sack or fluid near a joint                   BRACHY- short"},
    {6, 8, "CARDI/O = heart                                       CARP/O = wrist"},
    {8, 8, "CEPHAL/O = head                                       CHIR/O = hand"},
    {10, 8, "CHONDR/O = cartilage                                  COL/O = colon"},
    {12, 8, "CONTRA- = against, opposite                           COST/O = rib"},
    {14, 8, "CRANI/O = skull                                       CRY/O = cold"},
    {16, 8, "CUTANE/O = skin                                       CYAN/O = blue"},
    {18, 8, "CYST/O = urinary bladder, sac                         CYT/O = cell"},
    {20, 8, "DE- = from, not, lack of                 DENDR/O = resembling a tree"},
};
static_assert(std::size(Page2) == 9 && fitsFrame(Page2, SuffixPageFrame));

constexpr TextLine Page3[] = {
    {4, 8, "-DESIS = bind, tie together               DIA- = through, between"},
    {6, 8, "DORS/O = back                             -DYNIA = pain"},
    {8, 8, "DYS- = bad, painful, difficult            -ECTOMY = surgical removal"},
    {10, 8, "-EMESIS = vomiting                        -EMIA = blood condition"},
    {12, 8, "ENCEPHAL/O = brain                        ENDO- = within"},
    {14, 8, "ENTER/O = intestines                      EPI- = upon, above"},
    {16, 8, "ERYTHR/O = red                            EU- = good, normal"},
    {18, 8, "FIBR/O = fiber, fibrous tissue            GASTR/O = stomach"},
    {20, 8, "-GENIC = producing, forming               -GLOBIN = protein "},
};
static_assert(std::size(Page3) == 9 && fitsFrame(Page3, SuffixPageFrame));

constexpr TextLine Page4[] = {
    {4, 8, "-GOGUE = make flow                         GON/E = seed"},
    {6, 8, "GYNEC/O = woman, female                    HEMAT/O = blood"},
    {8, 8, "HEPAT/O = liver                            HYDR/O = water"},
    {10, 8, "HYPER- = above, excessive                  HYPO- = below, deficient"},
    {12, 8, "-ITIS = inflammation                       LEUK/O = white"},
    {14, 8, "-LOGY = study of                           MY/O = muscle"},
    {16, 8, "NEPHR/O = kidney                           NEUR/O = nerve"},
    {18, 8, "-OMA = tumor, mass                         OSTE/O = bone"},
    {20, 8, "PHIL/O = to like to love, attraqction     PLIC/o = fold or ridge"},
};
static_assert(std::size(Page4) == 9 && fitsFrame(Page4, SuffixPageFrame));

constexpr TextLine Page5[] = {
    {6, 8, "PY/O = pus                                RE- = back, again"},
    {8, 8, "RHIN/O = nose                             -RRHEA = flow, discharge"},
    {10, 8, "SEPS/O = infection                        SUB- = under, less ,below"},
    {14, 35, "The End"},
};
static_assert(std::size(Page5) == 4 && fitsFrame(Page5, SuffixPageFrameLow));

constexpr PageEnding ThenMenu = PageEnding::holdThen(15, PageDestination::SectionMenu);

}  // namespace

constinit const std::array<Page, 5> SuffixPages{{
    {&SuffixPageFrame, nullptr, Page1, ThenMenu},
    {&SuffixPageFrame, nullptr, Page2, ThenMenu},
    {&SuffixPageFrame, nullptr, Page3, ThenMenu},
    {&SuffixPageFrame, nullptr, Page4, ThenMenu},
    {&SuffixPageFrameLow, nullptr, Page5, ThenMenu},
}};

}  // namespace medref
