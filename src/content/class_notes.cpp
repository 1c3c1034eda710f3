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
    {1, 10, Dated, "ALUPENT, METAPROTERENOL SULFATE",
     "The Alupent inhaler was withdrawn in 2010, when inhalers with CFC propellants were phased "
     "out. Albuterol (Proventil, page 11) is the usual quick-relief bronchodilator today."},
    {1, 22, Misspelled, "AZATHIOPRINE, IMURAN---- IMMUNSUPPRESSIVE",
     "\"IMMUNSUPPRESSIVE\" is misspelled.\nCorrect: Azathioprine (Imuran): immunosuppressant."},
    {2, 4, Wrong, "BACTRIM, SEPTRA, CO-TRIMOXAZOLE+TRIMETHOPRIMSOL----ANTIBIOTIC",
     "The generic name is garbled: co-trimoxazole is itself the combination of trimethoprim and "
     "sulfamethoxazole; \"TRIMETHOPRIMSOL\" is not a drug.\nCorrect: Bactrim, Septra, "
     "co-trimoxazole (trimethoprim and sulfamethoxazole): antibacterial (sulfonamide "
     "combination)."},
    {2, 6, Dated, "BECLOVENT, BECLOMETHASONE DIPROPIONATE",
     "The Beclovent inhaler, with a CFC propellant, is no longer sold; beclomethasone is inhaled "
     "today as QVAR."},
    {2, 23, Misspelled, "CARAFATE, SUCRAFATE----ANTIULCER AGENT",
     "\"SUCRAFATE\" is misspelled.\nCorrect: Carafate, sucralfate: antiulcer agent (mucosal "
     "protectant)."},
    {3, 8, Dated, "CEFOBID, CEFOPERAZONE SODIUM----CEPHALOSPORIN ANTIBIOTIC",
     "Cefoperazone has since been taken off the US market. The line is accurate for its time."},
    {3, 13, Dated, "CHLOROMYCETIN, CHLORAMPHENICOL----ANTIBIOTIC",
     "The Chloromycetin brand is no longer sold in the US; chloramphenicol itself is used only for "
     "serious infections, because it can cause fatal aplastic anemia."},
    {3, 14, Dated, "CHOLEDYL, OXTRIPHYLLINE",
     "Oxtriphylline (choline theophyllinate) is no longer sold in the US; theophylline itself is "
     "(THEO-DUR, page 13)."},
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
    {6, 10, Dated, "GANTRISIN, SULFISOXAZOLE",
     "Sulfisoxazole is no longer sold in the US, alone or with erythromycin (Pediazole). "
     "Co-trimoxazole (Bactrim, page 2) is the sulfonamide still in common use."},
    {6, 12, Dated, "GEOCILLIN, CARBENICILLIN INDANYL SODIUM----PENICILLIN ANTIBIOTIC",
     "Carbenicillin indanyl has since been taken off the US market. The line is accurate for its "
     "time."},
    {6, 22, Dated, "HYPERSTAT, DIAZOXIDE",
     "Diazoxide injection for hypertensive emergencies is no longer sold in the US: the fall in "
     "blood pressure it caused was too abrupt to control. Diazoxide by mouth (Proglycem) is sold "
     "to treat low blood sugar caused by too much insulin, not high blood pressure."},
    {6, 23, Dated, "IMFERON, IRON DEXTRAN----HEMATINIC",
     "Out of date: the Imferon brand was withdrawn in the early 1990s.\nCorrect: Iron dextran (now "
     "INFeD): parenteral hematinic."},
    {7, 6, Dangerous, "INAPSINE, DROPERIDOL",
     "Droperidol has carried a boxed warning since 2001: it can prolong the QT interval and cause "
     "torsades de pointes, a fatal heart rhythm. It is still given, in low doses, for nausea and "
     "agitation, with an ECG taken first and the heart monitored. Kept rather than replaced: the "
     "drug is still in use, and no current antiemetic falls in its alphabetical place, between "
     "IMODIUM and INDERAL."},
    {7, 9, Dated, "INOCOR, AMRINONE LACTATE----INOTROPIC AGENT",
     "Amrinone was renamed inamrinone in 2000, so that it is not mistaken for amiodarone, and is "
     "no longer sold in the US; milrinone took its place."},
    {7, 10, Dated, "INTAL, CROMOLYN SODIUM",
     "The Intal inhaler is no longer sold in the US. Cromolyn is, as a solution for nebulisers, a "
     "nasal spray (NasalCrom) and an oral concentrate (Gastrocrom)."},
    {7, 11, Dated, "ISMELIN, GUANETHIDINE MONOSULFATE",
     "Guanethidine is no longer sold in the US."},
    {7, 18, Dated, "KEFLIN, CEPHALOTHIN SODIUM",
     "Cephalothin is no longer sold in the US. Cefazolin (Ancef, page 1) is the first-generation "
     "cephalosporin given by injection today."},
    {7, 22, Dangerous, "KWELL, LINDANE----PEDICULICIDE, SCABICIDE",
     "Lindane carries a boxed warning for nerve damage: seizures, and deaths, mostly after misuse "
     "(too much, too often, or on broken skin) and in infants, children, the elderly and people "
     "who weigh little. It is a second-line treatment, only for those who cannot use or were not "
     "helped by safer drugs such as permethrin. The Kwell brand is no longer sold in the US. Kept "
     "rather than replaced: no current scabicide or pediculicide falls in its alphabetical place, "
     "between KLONOPIN and LANOXIN, and a reader who meets lindane elsewhere learns its risk."},
    {8, 4, Remark, "LEVOPA",
     "Current references do not list a product named Levopa. Dopar and Larodopa were levodopa "
     "brands; both are no longer sold. Levodopa is given by mouth today with carbidopa (Sinemet "
     "and generics), and alone only as an inhaled powder (Inbrija) for off periods."},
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
     "Oxycet was a brand of oxycodone with acetaminophen, like Percocet; current references do not "
     "list it. Tylox (oxycodone with 500 mg of acetaminophen) is no longer sold either: since 2014 "
     "the FDA has allowed no more than 325 mg of acetaminophen in a prescription combination "
     "tablet or capsule, to prevent liver damage."},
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
     "Current references do not list products named D.D.S., Peri-Dos or Regulase. The docusate "
     "and casanthranol combination is no longer sold in the US; Peri-Colace today is docusate "
     "with sennosides."},
    {11, 15, Dated, "PRONESTYL, PROCAINAMIDE HYDROCHLORIDE",
     "Procainamide by mouth is no longer sold in the US; it is given by injection only. It carries "
     "a boxed warning: a positive ANA test that can turn into a lupus-like illness, blood "
     "disorders, and a higher death rate when used for arrhythmias that are not life-threatening."},
    {11, 23, Misspelled, "RESTROIL, TEMAZEPAM----SEDATIVE, HYPNOTIC",
     "The brand is spelled Restoril.\nCorrect: Restoril, temazepam: benzodiazepine "
     "sedative-hypnotic."},
    {12, 4, Wrong, "RETIN A, VITAMIN A, PROVITAMIN A----ANTIACNE, ANTICANCER",
     "Retin-A is tretinoin (all-trans-retinoic acid), a retinoid derived from vitamin A. It is not "
     "vitamin A itself, and it is not provitamin A, which is beta-carotene. Topical Retin-A is not "
     "an anticancer agent (oral tretinoin for acute promyelocytic leukemia came later, under "
     "another brand).\nCorrect: Retin-A, tretinoin: topical antiacne agent (retinoid)."},
    {12, 18, Dated, "STREPTASE, STREPTOKINASE",
     "Streptokinase is no longer sold in the US, though it is still used elsewhere; alteplase and "
     "the other tissue plasminogen activators took its place."},
    {12, 21, Dated, "SYMMETREL, AMANTADINE HYDROCHLORIDE",
     "Amantadine was also given against influenza A. Since 2006 the CDC has advised against it for "
     "influenza, because nearly all circulating strains resist it, so the line gives only its use "
     "in Parkinson's disease. The Symmetrel brand is no longer sold in the US; amantadine is, also "
     "in extended-release forms for Parkinson's disease."},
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
     "Doxy 200 was doxycycline hyclate for intravenous infusion, in 200 mg vials. Current "
     "references do not list the 200 mg vial; the 100 mg vial is sold as Doxy 100."},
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
    "Brands on the written lines that are no longer sold in the US under that name, though the "
    "drug is, as a generic or under another brand: ALDOMET, APRESOLINE, AVENTYL, BENEMID, "
    "BLOCADREN, BRETHINE, BRETYLOL, CALCIMAR, CECLOR, CLINORIL, DALMANE, DELTASONE, DESYREL, "
    "DOLOBID, DURICEF, E-MYCIN, ELAVIL, FULVICIN, INTROPIN, LEVOTHROID, LIQUAEMIN, LOZOL, "
    "LUDIOMIL, MIDAMOR, NOCTEC, NUMORPHAN, NYDRAZID, ORINASE, ORUDIS, PATHOCIL, PAVULON, PEN-VEE "
    "K, PLATINOL, PROLIXIN, PROSTAPHLIN, QUINIDEX, SERAX, SINEQUAN, STELAZINE, THEO-DUR, "
    "THORAZINE, TRIDIL, TRILAFON, UNIPEN, VERSED, VISKEN and WYCILLIN. Ask for such a drug by its "
    "generic name. Drugs that are no longer sold at all, or whose form on the line is not, have "
    "notes of their own on their lines.",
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
    "what became of it. INAPSINE (droperidol) and KWELL (lindane) were kept, with notes on their "
    "boxed warnings, since both drugs are still in use and no current drug of their class falls "
    "in their places in the alphabet. SYMMETREL (amantadine) lost its ANTIVIRAL class: it has "
    "not been advised for influenza since 2006.",
};

constexpr std::string_view Boxed[] = {
    "Antidepressants, for suicidal thoughts and behaviour in children, teenagers and young "
    "adults: AVENTYL, DESYREL, ELAVIL, LUDIOMIL, NARDIL, PARNATE, PROZAC, SINEQUAN, VIVACTIL, "
    "WELLBUTRIN, ZOLOFT (and the stored IMIPRAMINE line).",
    "Antipsychotics, for a higher death rate in elderly people with dementia: CLOZARIL (also for "
    "severe neutropenia, seizures and heart inflammation), COMPAZINE, HALDOL, NAVANE, PROLIXIN, "
    "STELAZINE, THORAZINE, TRILAFON.",
    "Benzodiazepines, for abuse, dependence and withdrawal, and for deep sedation and death when "
    "taken with opioids: ATIVAN, DALMANE, HALCION, KLONOPIN, LIBRIUM, SERAX, TRANXENE, VALIUM, "
    "VERSED (also for breathing stopping when given without monitoring), XANAX.",
    "Opioid analgesics, for addiction, slowed or stopped breathing, and the risk with "
    "benzodiazepines: BUPRENEX, DEMEROL, DILAUDID, DOLOPHINE, MS CONTIN, NUBAIN, NUMORPHAN.",
    "Nonsteroidal anti-inflammatories, for heart attack, stroke and stomach bleeding: CLINORIL, "
    "DOLOBID, FELDENE, INDOCIN, MOTRIN, NALFON, NAPROSYN, ORUDIS, TORADOL (which also may be given "
    "for no more than 5 days), VOLTAREN.",
    "ACE inhibitors, for harm to the unborn child: CAPOTEN, VASOTEC, ZESTRIL.",
    "Beta blockers by mouth, for chest pain and heart attack when stopped suddenly: BLOCADREN, "
    "CORGARD, INDERAL, LOPRESSOR, TENORMIN.",
    "Antiarrhythmics: CORDARONE (lung, liver and heart rhythm toxicity), PRONESTYL (see its "
    "line), QUINIDINE and the stored NORPACE line (a higher death rate when used for arrhythmias "
    "that are not life-threatening).",
    "Antibiotics: AMIKIN, GARAMYCIN and TOBRAMYCIN (kidney and hearing damage), CIPRO (tendon "
    "rupture, nerve damage, worse myasthenia gravis), CLEOCIN and LINCOCIN (severe C. difficile "
    "colitis), FLAGYL (cancer in animal studies), BICILLIN L-A (never into a vein), ISONIAZID "
    "(hepatitis) and the stored CHLOROMYCETIN line.",
    "Diuretics: BUMEX and FUROSEMIDE (so strong that water and salt loss can be severe), "
    "DYRENIUM and MIDAMOR (high potassium).",
    "Cancer drugs, to be given only by doctors experienced with them: MUSTARGEN, MYLERAN, "
    "PARAPLATIN, PLATINOL.",
    "Hormones: PREMARIN (womb cancer, stroke, heart attack, blood clots, dementia), ORTHO-NOVUM "
    "(heart and blood vessel events in women over 35 who smoke), LEVOTHROID (not for weight "
    "loss), PITOCIN (not for elective induction of labour).",
    "Others: ANTABUSE (never to a person who is drunk or does not know), BRETHINE (never by "
    "mouth to prevent or delay preterm labour, nor by injection for more than 72 hours), CAFERGOT "
    "(dangerous with many antibiotics "
    "and antifungals), COUMADIN (bleeding), CYTOTEC (miscarriage and birth defects), DANTRIUM "
    "(liver damage), DEPAKENE (liver failure, pancreatitis, birth defects), DOPAMINE (tissue "
    "damage if it leaks from the vein), EPOGEN (death, heart attack, stroke and tumour growth at "
    "high doses), ESKALITH (lithium poisoning), INAPSINE (see its line), KWELL (see its line), "
    "PAVULON (only by those experienced with it), PHENERGAN (fatal breathing depression under 2 "
    "years; tissue injury from the injection), REGLAN (tardive dyskinesia), RETROVIR (blood "
    "disorders, muscle damage, lactic acidosis), RITALIN (abuse and dependence), SANDIMMUNE "
    "(infection and cancer; only by those experienced with it), TEGRETOL (severe skin reactions, "
    "blood disorders).",
};

constexpr NoteGroup Groups[] = {
    {"Read with care", Group1},
    {"Boxed warnings on drugs named in the written lines", Boxed},
    {"About the lines written for the pages", Group2},
};

}  // namespace

const SectionNotes ClassNotes{
    "One drug to a line: brand and generic names, a run of dashes, the therapeutic class. Where a "
    "stored line's spelling, naming or class is wrong or out of date, the note gives the correct "
    "statement. The rule for the lines written for this edition: every brand or drug they name "
    "that has been withdrawn, discontinued or given a boxed warning either has a note saying so "
    "(on its line, or in the lists of boxed warnings and of brands no longer sold below) or was "
    "replaced in its place in the alphabet by a current drug of the same class, and the notes "
    "say which and why. Brands and warnings are those of the US market.",
    Lines, Groups};

}  // namespace medref
