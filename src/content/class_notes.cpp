// The notes on the drug classification pages.

#include "content/content_notes.h"

namespace medref {
namespace {

using enum NoteKind;

constexpr LineNote Lines[] = {
    {1, 4, Dated, "ACETAMINOPHEN, ANACIN-3, TYLENOL----NONNARCOTIC, ANALGESIC, ANTIPYRETIC",
     "Out of date: the Anacin-3 name is no longer used; the acetaminophen product is sold as "
     "Aspirin Free Anacin. Plain Anacin is aspirin with caffeine, not acetaminophen.\nCorrect: "
     "Acetaminophen (Tylenol, Aspirin Free Anacin): nonnarcotic analgesic, antipyretic."},
    {1, 7, Misspelled, "AFRIN, OXYMETAZOLINE HYDROCLORIDE--DECONGESTANT, VASOCONSTRICTOR",
     "\"HYDROCLORIDE\" is misspelled.\nCorrect: Afrin, oxymetazoline hydrochloride: nasal "
     "decongestant, vasoconstrictor."},
    {1, 22, Misspelled, "AZATHIOPRINE, IMURAN---- IMMUNSUPPRESSIVE",
     "\"IMMUNSUPPRESSIVE\" is misspelled.\nCorrect: Azathioprine (Imuran): immunosuppressant."},
    {2, 4, Wrong, "BACTRIM, SEPTRA, CO-TRIMOXAZOLE+TRIMETHOPRIMSOL----ANTIBIOTIC",
     "The generic name is garbled: co-trimoxazole is itself the combination of trimethoprim and "
     "sulfamethoxazole; \"TRIMETHOPRIMSOL\" is not a drug.\nCorrect: Bactrim, Septra, "
     "co-trimoxazole (trimethoprim and sulfamethoxazole): antibacterial (sulfonamide "
     "combination)."},
    {2, 23, Misspelled, "CARAFATE, SUCRAFATE----ANTIULCER AGENT",
     "\"SUCRAFATE\" is misspelled.\nCorrect: Carafate, sucralfate: antiulcer agent (mucosal "
     "protectant)."},
    {3, 8, Dated, "CEFOBID, CEFOPERAZONE SODIUM----CEPHALOSPORIN ANTIBIOTIC",
     "Cefoperazone has since been taken off the US market. The line is accurate for its time."},
    {3, 13, Dated, "CHLOROMYCETIN, CHLORAMPHENICOL----ANTIBIOTIC",
     "The Chloromycetin brand is no longer sold in the US; chloramphenicol itself is used only for "
     "serious infections, because it can cause fatal aplastic anemia."},
    {4, 4, Misspelled, "COLASE, DOCUSATE SODIUM, DIOCTO, REGUTOL----EMOLLIENT LAXATIVE",
     "The brand is spelled Colace.\nCorrect: Colace, docusate sodium (also Diocto, Regutol): "
     "emollient laxative, stool softener."},
    {4, 14, Remark, "DECADRON, DEXAMETHASONE---(SYSTEMIC), ANTI-INFLAMMATORY, IMMUNOSUPPRESSANT",
     "The line gives the drug's uses without its class. Dexamethasone is a corticosteroid "
     "(glucocorticoid)."},
    {4, 23, Misspelled, "DIGEL, MALLOX, RIOPAN----ANTIACID",
     "Brands are spelled Di-Gel and Maalox; \"ANTIACID\" is misspelled. No generic is "
     "named.\nCorrect: Di-Gel, Maalox (aluminum hydroxide and magnesium hydroxide), Riopan "
     "(magaldrate): antacids."},
    {5, 4, Misspelled, "DILATIN, PHENYTOIN SODIUM----ANTI-CONVULSANT",
     "The brand is spelled Dilantin.\nCorrect: Dilantin, phenytoin sodium: anticonvulsant."},
    {6, 4, Wrong, "FLEXERIL, CYCLOBENZAPRINE----TRICYCIC ANTIDEPRESSANT, MUSCLE RELAXANT",
     "\"TRICYCIC\" is misspelled, and cyclobenzaprine is not an antidepressant: it is a centrally "
     "acting skeletal muscle relaxant that is only structurally related to the tricyclic "
     "antidepressants.\nCorrect: Flexeril, cyclobenzaprine hydrochloride: skeletal muscle "
     "relaxant."},
    {6, 12, Dated, "GEOCILLIN, CARBENICILLIN INDANYL SODIUM----PENICILLIN ANTIBIOTIC",
     "Carbenicillin indanyl has since been taken off the US market. The line is accurate for its "
     "time."},
    {6, 23, Dated, "IMFERON, IRON DEXTRAN----HEMATINIC",
     "Out of date: the Imferon brand was withdrawn in the early 1990s.\nCorrect: Iron dextran (now "
     "INFeD): parenteral hematinic."},
    {7, 9, Dated, "INOCOR, AMRINONE LACTATE----INOTROPIC AGENT",
     "Amrinone was renamed inamrinone in 2000, so that it is not mistaken for amiodarone."},
    {7, 22, Dangerous, "KWELL, LINDANE----PEDICULICIDE, SCABICIDE",
     "Lindane now carries a boxed warning for nerve damage (seizures, and deaths) and is a "
     "restricted second-line treatment, used only when safer drugs have failed."},
    {8, 4, Remark, "LEVOPA",
     "Dopar and Larodopa are the well-known levodopa brands. Levopa may be a brand too, but we "
     "could not confirm it; it is kept as stored."},
    {9, 4, Misspelled, "MICRONASE, GLYDURIDE, DIABETA----ORAL ANTIDIABETIC AGENT",
     "\"GLYDURIDE\" is misspelled.\nCorrect: Micronase, DiaBeta, glyburide (glibenclamide): oral "
     "antidiabetic agent (sulfonylurea)."},
    {9, 23, Misspelled, "NETROMYCIN, NETILMICINSULFATE----ANTIBIOTIC",
     "\"NETILMICINSULFATE\" lacks its blank. Netromycin is no longer sold in the US.\nCorrect: "
     "Netromycin, netilmicin sulfate: aminoglycoside antibiotic."},
    {10, 4, Misspelled, "NORPACE, DISOPYRAMIDE PHOSPHATE----ANTIARRYTHMIC",
     "\"ANTIARRYTHMIC\" is misspelled.\nCorrect: Norpace, disopyramide phosphate: antiarrhythmic."},
    {10, 15, Dangerous, "PAREGORIC, CAMPHORATED OPIUM TINCTURE----ANTIDIARRHEAL",
     "Correct, but dangerous in use: paregoric (camphorated tincture of opium, about 0.4 mg of "
     "morphine per mL) has been confused with opium tincture (deodorized tincture of opium, 10 "
     "mg/mL, 25 times as strong), and the mix-up has caused fatal overdoses. Orders should spell "
     "out the product's full name and the dose in mL. Paregoric is a controlled substance "
     "(Schedule III in the US), though its line does not say so."},
    {10, 23, Remark, "OXYCET",
     "We believe Oxycet was an oxycodone/acetaminophen brand, but we did not check it; it is kept "
     "as stored."},
    {11, 4, Wrong, "PERCODAN, OXYCODONE----NARCOTIC ANALGESIC (CONTROLLED SUBSTANCE)",
     "Percodan is not oxycodone alone: it combines oxycodone with aspirin.\nCorrect: Percodan, "
     "oxycodone and aspirin: narcotic analgesic (Schedule II controlled substance)."},
    {11, 5, Wrong, "PERICOLACE, DIOCTO, D.D.S., PERI-DOS, REGULASE, LAXATIVE, STOOL SOFTNER",
     "The brand is spelled Peri-Colace; \"SOFTNER\" is misspelled (softener); no dashes separate "
     "the names from the classes. Peri-Colace combined docusate with the stimulant laxative "
     "casanthranol (sennosides in later versions), so it is a stimulant laxative plus a stool "
     "softener. Diocto is plain docusate, not the combination.\nCorrect: Peri-Colace, docusate "
     "sodium and casanthranol: stimulant laxative, stool softener."},
    {11, 5, Remark, "D.D.S., PERI-DOS, REGULASE",
     "These look like brands of the docusate/casanthranol combination, possibly Regulace. We could "
     "not confirm them; they are kept as stored."},
    {11, 23, Misspelled, "RESTROIL, TEMAZEPAM----SEDATIVE, HYPNOTIC",
     "The brand is spelled Restoril.\nCorrect: Restoril, temazepam: benzodiazepine "
     "sedative-hypnotic."},
    {12, 4, Wrong, "RETIN A, VITAMIN A, PROVITAMIN A----ANTIACNE, ANTICANCER",
     "Retin-A is tretinoin (all-trans-retinoic acid), a retinoid derived from vitamin A. It is not "
     "vitamin A itself, and it is not provitamin A, which is beta-carotene. Topical Retin-A is not "
     "an anticancer agent (oral tretinoin for acute promyelocytic leukemia came later, under "
     "another brand).\nCorrect: Retin-A, tretinoin: topical antiacne agent (retinoid)."},
    {12, 23, Misspelled, "TALWIN, PETAZOCINE HYDROCLORIDE, FORTRAL----NARCOTIC ANALGESIC",
     "\"PETAZOCINE HYDROCLORIDE\" is misspelled. Fortral is the British brand. Pentazocine is a "
     "mixed agonist-antagonist. In the US, Talwin injection is pentazocine lactate; since 1983 the "
     "Talwin tablet has been Talwin Nx, pentazocine hydrochloride with naloxone added against "
     "injection abuse.\nCorrect: Talwin (Fortral in the UK), pentazocine (hydrochloride by mouth, "
     "lactate by injection): narcotic agonist-antagonist analgesic (Schedule IV)."},
    {13, 4, Misspelled, "TAVIST, TAVIST 1, CLENASTINE FURNARATE----ANTIHISTIME",
     "\"TAVIST 1\" is Tavist-1. \"CLENASTINE FURNARATE\" and \"ANTIHISTIME\" are "
     "misspelled.\nCorrect: Tavist, Tavist-1, clemastine fumarate: antihistamine."},
    {13, 23, Remark, "DOXY-200",
     "We believe Doxy-200 was an intravenous doxycycline brand, but we did not check it; it is "
     "kept as stored."},
    {14, 12, Dated, "WYTENSIN, GUANABENZ ACETATE----ANTIHYPERTENSIVE",
     "Guanabenz has since been taken off the US market. The line is accurate for its time."},
    {14, 16, Dated, "ZANTAC, RANITIDINE----H2 RECEPTOR ANTAGONIST, ANTIULCER AGENT",
     "Ranitidine was withdrawn from the market in 2020 (an impurity, NDMA, built up in it). The "
     "product sold under the Zantac brand today (Zantac 360) is famotidine, so the brand now names "
     "another drug; famotidine is on the Pepcid line (page 10). Page 14 is held in the table but "
     "no menu choice shows it."},
};

constexpr std::string_view Group1[] = {
    "\"(CONTROLLED SUBSTANCE)\" marks only the narcotic analgesic lines (Demerol, Dilaudid, "
    "Dolophine, MS Contin, Numorphan, Percocet, Percodan). Many other lines name controlled "
    "substances without saying so: the benzodiazepines (Ativan, Dalmane, Halcion, Klonopin, "
    "Librium, Restoril, Serax, Tranxene, Valium, Versed, Xanax), the barbiturates (Luminal, "
    "Nembutal, Seconal), chloral hydrate, Buprenex, Talwin, Ritalin, Ketalar, Lomotil and "
    "paregoric.",
    "Many brands on these pages are no longer sold, though the drug often is, under its generic "
    "name or another brand. The withdrawals named in these notes are the ones that matter for "
    "safety; they are not a complete list.",
    "Other stored lines (Cardizem, Cogentin, ferrous sulfate, imipramine, Lanoxin, levodopa, "
    "Micatin, Percocet, Vibramycin, Virazole, Zyloprim) name real drugs with correct classes.",
};

constexpr std::string_view Group2[] = {
    "Every written line names a brand and its generic, both in use in the late 1980s to early "
    "1990s, with its therapeutic class. No drug appears twice in the section. Other brands of a "
    "drug already named were left out: Sinemet and Larodopa (levodopa is on a stored line), "
    "Monistat (miconazole is on a stored line), Procardia (nifedipine is on the Adalat line), "
    "Isoptin (verapamil is on the Calan line), Prinivil (lisinopril is on the Zestril line), "
    "Ventolin (albuterol is on the Proventil line), Atarax (hydroxyzine is on the Vistaril line), "
    "Lithobid (lithium is on the Eskalith line) and Pamelor (nortriptyline is on the Aventyl "
    "line).",
    "Some names fall alphabetically between one page's last stored line and the next page's first "
    "stored line, so no page covers them. The gaps are after AZATHIOPRINE and before BACTRIM, "
    "after DIGEL and before DILATIN, after FERROUS SULFATE and before FLEXERIL, after LANOXIN and "
    "before LEVODOPA, after NETROMYCIN and before NORPACE, after TALWIN and before TAVIST, and "
    "after VIBRAMYCIN and before VIRAZOLE. Drugs whose brand falls in a gap are listed generic "
    "first (FUROSEMIDE, LASIX; METRONIDAZOLE, FLAGYL; SULFASALAZINE, AZULFIDINE) or under another "
    "brand (nitroglycerin as TRIDIL, labetalol as TRANDATE). Tobramycin is listed generic first "
    "(TOBRAMYCIN SULFATE, NEBCIN) by choice: NEBCIN itself would fall inside page 9. "
    "Nolvadex/tamoxifen, Nizoral, Norflex, Normodyne, Noroxin, Digibind and Vicodin were left out "
    "for this reason.",
    "Left out to keep only drugs we were sure of: Somophyllin (the name covered aminophylline "
    "products and theophylline products), Diocto-C, Bronkosol, Vontrol and Yutopar.",
    "Changed on second reading: HISMANAL (astemizole) was replaced by HIPREX (methenamine "
    "hippurate, urinary anti-infective), because astemizole was withdrawn worldwide in 1999 after "
    "fatal heart rhythm disorders and a quick reference should not offer it. PARAFON FORTE now "
    "reads PARAFON FORTE DSC: the original Parafon Forte combined chlorzoxazone with "
    "acetaminophen, and only the later DSC tablet is chlorzoxazone alone. ORTHO-NOVUM now names "
    "ORTHO-NOVUM 1/35: some Ortho-Novum strengths (1/50, 1/80) used mestranol, not ethinyl "
    "estradiol. ISMELIN now names guanethidine monosulfate, the salt as labelled.",
    "Changed on a safety reading: MELLARIL (thioridazine), on page 8 between MEGACE and "
    "METHERGINE, was replaced by MESTINON (pyridostigmine bromide, antimyasthenic), which takes "
    "the same place in the alphabet. The Mellaril brand was withdrawn in 2005, and thioridazine "
    "carries a boxed warning for QT prolongation and sudden death; the pages already name eight "
    "other antipsychotics. ZANTAC was kept, with its note, so that a reader looking for it learns "
    "what became of it.",
};

constexpr NoteGroup Groups[] = {
    {"Read with care", Group1},
    {"About the lines written for the pages", Group2},
};

}  // namespace

const SectionNotes ClassNotes{
    "One drug to a line: brand and generic names, a run of dashes, the therapeutic class. Where a "
    "stored line's spelling, naming or class is wrong or out of date, the note gives the correct "
    "statement.",
    Lines, Groups};

}  // namespace medref
