// A drug's boxed warning, and a brand's leaving the market, are told on the
// drug's own line, so that whoever looks the drug up meets them there.

#include <gtest/gtest.h>

#include <string_view>

#include "content/class_section.h"

namespace medref {
namespace {

// The notes on classifications page `page`, row `row` whose quoted text
// holds `name`, and of those, whether one of the given kinds says `words`.
bool lineSays(int page, int row, std::string_view name, std::initializer_list<NoteKind> kinds,
              std::string_view words) {
    for (const LineNote& note : ClassNotes.lines) {
        if (note.page != page || note.row != row ||
            note.quoted.find(name) == std::string_view::npos) {
            continue;
        }
        bool kindFits = false;
        for (NoteKind kind : kinds) {
            kindFits = kindFits || note.kind == kind;
        }
        if (kindFits && note.text.find(words) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

// A boxed warning is a remark whatever its gravity: the line itself is right.
bool mentionsBoxedWarning(int page, int row, std::string_view name) {
    return lineSays(page, row, name, {NoteKind::Remark}, "oxed warning");
}

struct Warned {
    std::string_view name;
    int page;
    int row;
    std::string_view words;  // what the warning is about
};

// Every drug of the lines, quoted or written, under a boxed warning, with
// what it warns of.
constexpr Warned BoxedWarnings[] = {
    {"AMIKIN", 1, 11, "hearing"},
    {"AZATHIOPRINE", 1, 22, "lymphoma"},
    {"ANTABUSE", 1, 15, "drunk"},
    {"ATIVAN", 1, 19, "dependence"},
    {"AVENTYL", 1, 20, "suicidal thoughts"},
    {"BICILLIN L-A", 2, 11, "into a vein"},
    {"BLOCADREN", 2, 12, "stopped suddenly"},
    {"BRETHINE", 2, 13, "preterm labour"},
    {"BUMEX", 2, 16, "loss of water and salts"},
    {"BUPRENEX", 2, 17, "with benzodiazepines"},
    {"CAFERGOT", 2, 19, "CYP3A4"},
    {"CAFERGOT", 2, 19, "protease inhibitors"},
    {"CAFERGOT", 2, 19, "macrolide antibiotics"},
    {"CAPOTEN", 2, 22, "unborn child"},
    {"CHLOROMYCETIN", 3, 13, "aplastic anemia"},
    {"CIPRO", 3, 16, "tendon rupture"},
    {"CLEOCIN", 3, 19, "C. difficile"},
    {"CLINORIL", 3, 20, "heart attack"},
    {"CLOZARIL", 3, 22, "death rate in elderly people with dementia"},
    {"CLOZARIL", 3, 22, "neutropenia"},
    {"CLOZARIL", 3, 22, "fainting"},
    {"COMPAZINE", 4, 5, "death rate in elderly people with dementia"},
    {"CORDARONE", 4, 6, "lungs"},
    {"CORGARD", 4, 7, "stopped suddenly"},
    {"COUMADIN", 4, 8, "bleeding"},
    {"CYTOTEC", 4, 9, "miscarriage"},
    {"DALMANE", 4, 11, "dependence"},
    {"DANTRIUM", 4, 12, "liver damage"},
    {"DEMEROL", 4, 16, "with benzodiazepines"},
    {"DEPAKENE", 4, 17, "liver failure"},
    {"DESYREL", 4, 18, "suicidal thoughts"},
    {"DILATIN", 5, 4, "too fast"},
    {"DILAUDID", 5, 5, "with benzodiazepines"},
    {"DOLOBID", 5, 9, "heart attack"},
    {"DOLOPHINE", 5, 10, "with benzodiazepines"},
    {"DOLOPHINE", 5, 10, "QT prolongation"},
    {"DOPAMINE", 5, 11, "leaks from the vein"},
    {"DYRENIUM", 5, 14, "high blood potassium"},
    {"ELAVIL", 5, 17, "suicidal thoughts"},
    {"EPOGEN", 5, 18, "tumour growth"},
    {"ESKALITH", 5, 20, "lithium poisoning"},
    {"FELDENE", 5, 21, "heart attack"},
    {"FUROSEMIDE", 6, 9, "loss of water and salts"},
    {"GARAMYCIN", 6, 11, "hearing"},
    {"HALCION", 6, 14, "dependence"},
    {"HALDOL", 6, 15, "death rate in elderly people with dementia"},
    {"IRON DEXTRAN", 6, 23, "anaphylactic"},
    {"IMIPRAMINE", 7, 4, "suicidal thoughts"},
    {"INAPSINE", 7, 6, "torsades de pointes"},
    {"INDERAL", 7, 7, "stopped suddenly"},
    {"INDOCIN", 7, 8, "heart attack"},
    {"ISONIAZID", 7, 12, "hepatitis"},
    {"KLONOPIN", 7, 21, "dependence"},
    {"KWELL", 7, 22, "seizures"},
    {"LEVOTHROID", 8, 6, "weight loss"},
    {"LIBRIUM", 8, 7, "dependence"},
    {"LINCOCIN", 8, 8, "C. difficile"},
    {"LOPRESSOR", 8, 12, "stopped suddenly"},
    {"LUDIOMIL", 8, 15, "suicidal thoughts"},
    {"FLAGYL", 8, 21, "cancer"},
    {"MIDAMOR", 9, 5, "high blood potassium"},
    {"MOTRIN", 9, 8, "heart attack"},
    {"MS CONTIN", 9, 9, "with benzodiazepines"},
    {"MUSTARGEN", 9, 11, "blistering agent"},
    {"MYLERAN", 9, 14, "bone marrow"},
    {"NALFON", 9, 16, "heart attack"},
    {"NAPROSYN", 9, 17, "heart attack"},
    {"NARDIL", 9, 19, "suicidal thoughts"},
    {"NAVANE", 9, 20, "death rate in elderly people with dementia"},
    {"NETROMYCIN", 9, 23, "hearing"},
    {"NORPACE", 10, 4, "not life-threatening"},
    {"NUBAIN", 10, 6, "with benzodiazepines"},
    {"NUMORPHAN", 10, 7, "with benzodiazepines"},
    {"ORTHO-NOVUM", 10, 9, "over 35 who smoke"},
    {"ORUDIS", 10, 10, "heart attack"},
    {"PERCOCET", 10, 23, "with benzodiazepines"},
    {"TYLOX", 10, 23, "liver"},
    {"PARAPLATIN", 10, 14, "bone marrow"},
    {"PARNATE", 10, 17, "suicidal thoughts"},
    {"PAVULON", 10, 19, "experienced with it"},
    {"PERCODAN", 11, 4, "with benzodiazepines"},
    {"PHENERGAN", 11, 7, "children under 2"},
    {"PITOCIN", 11, 8, "elective induction"},
    {"PLATINOL", 11, 10, "kidney damage"},
    {"PREMARIN", 11, 11, "womb"},
    {"PREMARIN", 11, 11, "November 2025"},
    {"PROLIXIN", 11, 14, "death rate in elderly people with dementia"},
    {"PRONESTYL", 11, 15, "not life-threatening"},
    {"PROZAC", 11, 18, "suicidal thoughts"},
    {"QUINIDINE SULFATE", 11, 21, "not life-threatening"},
    {"REGLAN", 11, 22, "tardive dyskinesia"},
    {"RESTROIL", 11, 23, "dependence"},
    {"RETROVIR", 12, 5, "lactic acidosis"},
    {"RITALIN", 12, 7, "abuse"},
    {"SANDIMMUNE", 12, 11, "infections and cancers"},
    {"SERAX", 12, 13, "dependence"},
    {"SINEQUAN", 12, 15, "suicidal thoughts"},
    {"STELAZINE", 12, 17, "death rate in elderly people with dementia"},
    {"TALWIN", 12, 23, "with benzodiazepines"},
    {"TEGRETOL", 13, 5, "severe skin reactions"},
    {"TENORMIN", 13, 6, "stopped suddenly"},
    {"THORAZINE", 13, 8, "death rate in elderly people with dementia"},
    {"TOBRAMYCIN SULFATE", 13, 10, "hearing"},
    {"TORADOL", 13, 11, "heart attack"},
    {"TORADOL", 13, 11, "5 days"},
    {"TRANXENE", 13, 13, "dependence"},
    {"TRILAFON", 13, 16, "death rate in elderly people with dementia"},
    {"VALIUM", 13, 19, "dependence"},
    {"VASOTEC", 13, 21, "unborn child"},
    {"VERSED", 13, 22, "dependence"},
    {"VERSED", 13, 22, "breathing slowed or stopped"},
    {"VIRAZOLE", 14, 4, "not for adults"},
    {"VIVACTIL", 14, 7, "suicidal thoughts"},
    {"VOLTAREN", 14, 8, "heart attack"},
    {"WELLBUTRIN", 14, 9, "suicidal thoughts"},
    {"XANAX", 14, 13, "dependence"},
    {"ZESTRIL", 14, 19, "unborn child"},
    {"ZOLOFT", 14, 21, "suicidal thoughts"},
};

TEST(ClassWarnings, EveryBoxedWarningIsANoteOnItsDrugsLine) {
    for (const Warned& w : BoxedWarnings) {
        EXPECT_TRUE(mentionsBoxedWarning(w.page, w.row, w.name)) << w.name;
        EXPECT_TRUE(lineSays(w.page, w.row, w.name, {NoteKind::Remark}, w.words))
            << w.name << ": " << w.words;
    }
}

struct Gone {
    std::string_view name;
    int page;
    int row;
};

// The brands on the written lines no longer sold in the US under that name.
constexpr Gone BrandsNoLongerSold[] = {
    {"ALDOMET", 1, 9},     {"APRESOLINE", 1, 17},   {"AVENTYL", 1, 20},    {"BENEMID", 2, 8},
    {"BLOCADREN", 2, 12},  {"BRETHINE", 2, 13},     {"BRETYLOL", 2, 14},   {"CALCIMAR", 2, 21},
    {"CECLOR", 3, 7},      {"NOCTEC", 3, 12},       {"CLINORIL", 3, 20},   {"DALMANE", 4, 11},
    {"DELTASONE", 4, 15},  {"DESYREL", 4, 18},      {"DOLOBID", 5, 9},     {"INTROPIN", 5, 11},
    {"DURICEF", 5, 13},    {"ELAVIL", 5, 17},       {"E-MYCIN", 5, 19},    {"FULVICIN", 6, 8},
    {"LIQUAEMIN", 6, 16},  {"NYDRAZID", 7, 12},     {"LEVOTHROID", 8, 6},  {"LOZOL", 8, 14},
    {"LUDIOMIL", 8, 15},   {"MIDAMOR", 9, 5},       {"NUMORPHAN", 10, 7},  {"ORINASE", 10, 8},
    {"ORUDIS", 10, 10},    {"PROSTAPHLIN", 10, 12}, {"PATHOCIL", 10, 18},  {"PAVULON", 10, 19},
    {"PEN-VEE K", 10, 20}, {"PLATINOL", 11, 10},    {"PROLIXIN", 11, 14},  {"QUINIDEX", 11, 21},
    {"SERAX", 12, 13},     {"SINEQUAN", 12, 15},    {"STELAZINE", 12, 17}, {"THEO-DUR", 13, 7},
    {"THORAZINE", 13, 8},  {"TRIDIL", 13, 15},      {"TRILAFON", 13, 16},  {"UNIPEN", 13, 17},
    {"VERSED", 13, 22},    {"VISKEN", 14, 5},       {"WYCILLIN", 14, 11},  {"AMIKIN", 1, 11},
    {"OMNIPEN", 1, 13},    {"ARTANE", 1, 18},       {"BUSPAR", 2, 18},     {"CAPOTEN", 2, 22},
    {"COUMADIN", 4, 8},    {"DIABINESE", 4, 19},    {"ESKALITH", 5, 20},   {"HYDRODIURIL", 6, 20},
    {"MEVACOR", 8, 22},    {"NAVANE", 9, 20},
};

TEST(ClassWarnings, EveryBrandNoLongerSoldIsADatedNoteOnItsLine) {
    for (const Gone& g : BrandsNoLongerSold) {
        EXPECT_TRUE(lineSays(g.page, g.row, g.name, {NoteKind::Dated}, "no longer sold") ||
                    lineSays(g.page, g.row, g.name, {NoteKind::Dated}, "stopped selling"))
            << g.name;
    }
}

}  // namespace
}  // namespace medref
