#include <array>
#include <cstddef>
#include <iterator>
#include <span>

#include "content/abbrev_section.h"
#include "content/frame_styles.h"

namespace medref {
namespace {

// Each page holds two entries a line, "abbreviation = meaning", the second
// entry at the column the page's first line puts it; where page 3 moves its
// lines one column right, both entries move, so the columns stay straight.
// Entries run in alphabetical reading order, left entry then right, row by
// row.

constexpr TextLine Page1[] = {
    {3, 4, "Ab = antibody                         AB = abnormal"},
    {4, 4, "abd = abdomen                         ABG = arterial blood gas"},
    {5, 4, "ac = before meals                     ACE = angiotensin-converting enzyme"},
    {6, 4, "ACLS = advanced cardiac life support  ACTH = adrenocorticotropic hormone"},
    {7, 4, "AD = right ear                        ADH = antidiuretic hormone"},
    {8, 4, "ADL = activities of daily living      ad lib = as desired"},
    {9, 4, "AF = atrial fibrillation              AFB = acid-fast bacillus"},
    {10, 4, "AFP = alpha-fetoprotein               AKA = above-knee amputation"},
    {11, 4, "alb = albumin                         ALL = acute lymphocytic leukemia"},
    {12, 4, "ALP = alkaline phosphatase            ALS = amyotrophic lateral sclerosis"},
    {13, 4, "ALT = alanine aminotransferase        AMA = against medical advice"},
    {14, 4, "AMI = acute myocardial infarction     AML = acute myelogenous leukemia"},
    {15, 4, "ANA = antinuclear antibody            ANS = autonomic nervous system"},
    {16, 4, "AP = anteroposterior                  ARF = acute renal failure"},
    {17, 4, "AS = left ear                         ASA = acetylsalicylic acid"},
    {18, 4, "ASD = atrial septal defect            AST = aspartate aminotransferase"},
    {19, 4, "ATN = acute tubular necrosis          AU = both ears"},
    {20, 4, "AV = atrioventricular                 AVM = arteriovenous malformation"},
    {21, 4, "BaE = barium enema                    BBB = bundle branch block"},
    {22, 4, "BCP = birth control pill              BE = base excess"},
    {23, 4, "BFP = biological false positive       bid = twice a day"},
};
static_assert(std::size(Page1) == 21);

constexpr TextLine Page2[] = {
    {3, 4, " bil = bilateral                     bin = twice a night"},
    {4, 4, " BM = bowel movement                 BMR = basal metabolic rate"},
    {5, 4, " BP = blood pressure                 BPH = benign prostatic hyperplasia"},
    {6, 4, " BRP = bathroom privileges           BS = bowel sounds"},
    {7, 4, " BUN = blood urea nitrogen           Bx = biopsy"},
    {8, 4, "c = with                             CA = calcium, cancer"},
    {9, 4, "CABG = coronary artery bypass graft  CAD = coronary artery disease"},
    {10, 4, "cap = capsule                        CAT = computerized axial tomography"},
    {11, 4, "cath = catheter                      CBC = complete blood count"},
    {12, 4, "CBD = common bile duct               CBR = complete bed rest"},
    {13, 4, "cc = cubic centimeter                CC = chief complaint"},
    {14, 4, "CCU = coronary care unit             CEA = carcinoembryonic antigen"},
    {15, 4, "CF = cystic fibrosis                 CHD = coronary heart disease"},
    {16, 4, "CHF = congestive heart failure       CHO = carbohydrate"},
    {17, 4, "chol = cholesterol                   CK = creatine kinase"},
    {18, 4, "Cl = chloride                        CLL = chronic lymphocytic leukemia"},
    {19, 4, "cm = centimeter                      CML = chronic myelogenous leukemia"},
    {20, 4, "CMV = cytomegalovirus                CNS = central nervous system"},
    {21, 4, "CO = carbon monoxide                 CO2 = carbon dioxide"},
    {22, 4, "COH = carbon hydrate                 contra = against"},
};
static_assert(std::size(Page2) == 20);

constexpr TextLine Page3[] = {
    {4, 4, "CPE = cytopathic effect             CPK = creatine phosphokinase"},
    {5, 4, "CPM = continuous passive motion     CPR = cardiopulmonary resuscitation"},
    {6, 4, "CRF = chronic renal failure         CRP = C-reactive protein"},
    {7, 4, "C&S = culture and sensitivity       CSF = cerebrospinal fluid"},
    {8, 4, "CT = computed tomography            CV = cardiovascular"},
    {9, 4, "CVA = cerebrovascular accident      CVP = central venous pressure"},
    {10, 4, "CXR = chest x-ray                   cysto = cystoscopy"},
    {11, 4, "D&C = dilatation and curettage      diff = differential"},
    {12, 4, "DJD = degenerative joint disease    DKA = diabetic ketoacidosis"},
    {13, 4, "dL = deciliter                      DM = diabetes mellitus"},
    {14, 4, "DNA = deoxyribonucleic acid         DNR = do not resuscitate"},
    {15, 4, "DOE = dyspnea on exertion           DPT = diphtheria, pertussis, tetanus"},
    {16, 4, "DR = digital radiography            D/S = dextrose in saline"},
    {17, 5, "DSD = dry                           DTs = delirium tremens"},
    {18, 5, "DU = duodenal ulcer                 DVT = deep vein thrombosis"},
    {19, 5, "Dx = diagnosis                      EBV = Epstein-Barr virus"},
    {20, 5, "ECF = extracellular fluid           ECT = electroconvulsive therapy"},
    {21, 5, "ED = emergency department           EDC = estimated date of confinement"},
    {22, 5, "EEG = electroencephalogram          EENT = eyes, ears, nose, and throat"},
    {23, 5, "EHD = electrohemodynamics           EIA = enzyme immunoassay"},
};
static_assert(std::size(Page3) == 20);

constexpr TextLine Page4[] = {
    {4, 5, "EKG = electrocardiogram             EMG = eletronystagmography"},
    {5, 5, "EMS = emergency medical services    EMT = emergency medical technician"},
    {6, 5, "ENT = ear, nose, and throat         EOM = extraocular movements"},
    {7, 5, "ER = emergency room                 ESR = erythrocyte sedimentation rate"},
    {8, 5, "ESRD = end-stage renal disease      ET = endotracheal"},
    {9, 5, "EtOH = ethyl alcohol                FBS = fasting blood sugar"},
    {10, 5, "FDA = Food and Drug Administration  Fe = iron"},
    {11, 5, "FFP = fresh frozen plasma           FHR = fetal heart rate"},
    {12, 5, "FHT = fetal heart tones             FSH = follicle-stimulating hormone"},
    {13, 5, "FTT = failure to thrive             FUO = fever of unknown origin"},
    {14, 5, "Fx = fracture                       g = gram"},
    {15, 5, "GB = gallbladder                    GC = gonococcus"},
    {16, 5, "GFR = glomerular filtration rate    GI = gastrointestinal"},
    {17, 5, "GSW = gunshot wound                 gtt = drops"},
    {18, 5, "GTT = glucose tolerance test        GU = genitourinary"},
    {19, 5, "GYN = gynecology                    h = hour"},
    {20, 5, "H2O = water                         HA = headache"},
    {21, 5, "HAV = hepatitis A virus             Hb = hemoglobin"},
    {22, 5, "HBV = hepatitis B virus             hCG = human chorionic gonadotropin"},
    {23, 5, "HCL = hairy cell leukemia           hct = hematocrit"},
};
static_assert(std::size(Page4) == 20);

constexpr TextLine Page5[] = {
    {4, 5, "Hg = mercury                         HO = hyperbaric oxygen"},
    {5, 5, "H&P = history and physical           HPI = history of present illness"},
    {6, 5, "HR = heart rate                      hs = at bedtime"},
    {7, 5, "HSV = herpes simplex virus           Ht = height"},
    {8, 5, "HTN = hypertension                   Hx = history"},
    {9, 5, "IBS = irritable bowel syndrome       IBW = ideal body weight"},
    {10, 5, "ICP = intracranial pressure          ICS = intercostal space"},
    {11, 5, "ICU = intensive care unit            I&D = incision and drainage"},
    {12, 5, "Ig = immunoglobulin                  IM = intramuscular"},
    {13, 5, "INH = isoniazid                      inj = injection"},
    {14, 5, "I&O = intake and output              IOP = intraocular pressure"},
    {15, 5, "IUD = intrauterine device            IV = intravenous"},
    {16, 5, "IVP = intravenous pyelogram          JRA = juvenile rheumatoid arthritis"},
    {17, 5, "JVD = jugular venous distention      K = potassium"},
    {18, 5, "KCl = potassium chloride             kg = kilogram"},
    {19, 5, "KUB = kidneys, ureters, and bladder  KVO = keep vein open"},
    {20, 5, "L = liter                            LA = left atrium"},
    {21, 5, "lab = laboratory                     lat = lateral"},
    {22, 5, "lb = pound                           LBBB = left bundle branch block"},
    {23, 5, "LBP = low back pain                  LDL = low-density liprotiens"},
};
static_assert(std::size(Page5) == 20);

constexpr TextLine Page6[] = {
    {4, 5, "LE = left eye                           LHF = left sided heart faiure"},
    {5, 5, "LLL = left lower lobe                   LLQ = left lower quadrant"},
    {6, 5, "LMP = last menstrual period             LOC = level of consciousness"},
    {7, 5, "LP = lumbar puncture                    LPN = licensed practical nurse"},
    {8, 5, "LR = lactated Ringer's                  LUL = left upper lobe"},
    {9, 5, "LUQ = left upper quadrant               LV = left ventricle"},
    {10, 5, "LVH = left ventricular hypertrophy      MAE = moves all extremities"},
    {11, 5, "MAP = mean arterial pressure            mcg = microgram"},
    {12, 5, "MCH = mean corpuscular hemoglobin       MCV = mean corpuscular volume"},
    {13, 5, "MD = Doctor of Medicine                 mEq = milliequivalent"},
    {14, 5, "mg = milligram                          MI = myocardial infarction"},
    {15, 5, "mL = milliliter                         mm = millimeter"},
    {16, 5, "mmHg = millimeters of mercury           MMR = measles, mumps, rubella"},
    {17, 5, "MRI = magnetic resonance imaging        MS = multiple sclerosis"},
    {18, 5, "MVP = mitral valve prolapse             Na = sodium"},
    {19, 5, "NaCl = sodium chloride                  NG = nasogastric"},
    {20, 5, "NICU = neonatal intensive care unit     NKA = no known allergies"},
    {21, 5, "NKDA = no known drug allergies          NPO = nothing by mouth"},
    {22, 5, "NS = normal saline                      NSR = normal sinus rhythm"},
    {23, 5, "Nt = neutralization                      NTG = nitroglycerin"},
};
static_assert(std::size(Page6) == 20);

constexpr TextLine Page7[] = {
    {4, 5, "N&V = nausea & vomiting               NVA = near visual acuity"},
    {5, 5, "O2 = oxygen                           OA = osteoarthritis"},
    {6, 5, "OB = obstetrics                       OD = right eye"},
    {7, 5, "OOB = out of bed                      OR = operating room"},
    {8, 5, "OS = left eye                         OT = occupational therapy"},
    {9, 5, "OTC = over the counter                OU = both eyes"},
    {10, 5, "oz = ounce                            P = pulse"},
    {11, 5, "PA = posteroanterior                  PAC = premature atrial contraction"},
    {12, 5, "Pap = Papanicolaou smear              pc = after meals"},
    {13, 5, "PDA = patent ductus arteriosus        PE = pulmonary embolism"},
    {14, 5, "PET = positron emission tomography    PFT = pulmonary function test"},
    {15, 5, "PID = pelvic inflammatory disease     PKU = phenylketonuria"},
    {16, 5, "PMH = past medical history            PMI = point of maximal impulse"},
    {17, 5, "PMS = premenstrual syndrome           PO = by mouth"},
    {18, 5, "PPD = purified protein derivative     PPE = personal protective equipment"},
    {19, 5, "PRBC = packed red blood cells         prn = as needed"},
    {20, 5, "PSA = prostate-specific antigen       PT = prothrombin time"},
    {21, 5, "PTH = parathyroid hormone             PTT = partial thromboplastin time"},
    {22, 5, "PUD = peptic ulcer disease            PVD = peripheral vascular disease"},
    {23, 5, "PWP = pulmonary wedge pressure        Px = prognosis"},
};
static_assert(std::size(Page7) == 20);

constexpr TextLine Page8[] = {
    {4, 5, "q = every                              qh = every day"},
    {5, 5, "qid = four times a day                 qns = quantity not sufficient"},
    {6, 5, "qod = every other day                  qs = quantity sufficient"},
    {7, 5, "R = respiration                        RA = rheumatoid arthritis"},
    {8, 5, "RAI = radioactive iodine               RBBB = right bundle branch block"},
    {9, 5, "RBC = red blood cell                   RCA = right coronary artery"},
    {10, 5, "RDA = recommended dietary allowance    REM = rapid eye movement"},
    {11, 5, "RF = rheumatoid factor                 Rh = Rhesus factor"},
    {12, 5, "RHD = rheumatic heart disease          RLL = right lower lobe"},
    {13, 5, "RLQ = right lower quadrant             RML = right middle lobe"},
    {14, 5, "RN = registered nurse                  RNA = ribonucleic acid"},
    {15, 5, "R/O = rule out                         ROM = range of motion"},
    {16, 5, "ROS = review of systems                RPR = rapid plasma reagin"},
    {17, 5, "RR = respiratory rate                  RSV = respiratory syncytial virus"},
    {18, 5, "RT = respiratory therapy               RUL = right upper lobe"},
    {19, 5, "RUQ = right upper quadrant             RV = right ventricle"},
    {20, 5, "RVH = right ventricular hypertrophy    Rx = prescription"},
    {21, 5, "s = without                            SA = sinoatrial"},
    {22, 5, "SAB = spontaneous abortion             SAH = subarachnoid hemorrhage"},
    {23, 5, "SALD = serum aldolase                  sc = subcutaneous"},
};
static_assert(std::size(Page8) == 20);

constexpr TextLine Page9[] = {
    {4, 5, "SCA = sickle cell anemia             SCD = sudden cardic death"},
    {5, 5, "SCI = spinal cord injury             SGA = small for gestational age"},
    {6, 5, "SH = social history                  SIDS = sudden infant death syndrome"},
    {7, 5, "SL = sublingual                      SLE = systemic lupus erythematosus"},
    {8, 5, "SLR = straight leg raising           SNF = skilled nursing facility"},
    {9, 5, "SOB = shortness of breath            S/P = status post"},
    {10, 5, "sp gr = specific gravity             ss = one-half"},
    {11, 5, "SSE = soapsuds enema                 stat = immediately"},
    {12, 5, "STD = sexually transmitted disease   SUI = stress urinary incontinence"},
    {13, 5, "supp = suppository                   SVC = superior vena cava"},
    {14, 5, "SVD = spontaneous vaginal delivery   SVR = systemic vascular resistance"},
    {15, 5, "SVT = supraventricular tachycardia   Sx = symptoms"},
    {16, 5, "Sz = seizure                         T = temperature"},
    {17, 5, "T3 = triiodothyronine                T4 = thyroxine"},
    {18, 5, "tab = tablet                         TAH = total abdominal hysterectomy"},
    {19, 5, "TAT = tetanus antitoxin              TB = tuberculosis"},
    {20, 5, "TBG = thyroxine-binding globulin     TBI = traumatic brain injury"},
    {21, 5, "TBSA = total body surface area       tbsp = tablespoon"},
    {22, 5, "TCA = tricyclic antidepressant       TCDB = turn, cough, deep breathe"},
    {23, 5, "TDT = tone decay test                TEN = toxic epidermal necrolysis"},
};
static_assert(std::size(Page9) == 20);

constexpr TextLine Page10[] = {
    {4, 5, "THR = total hip replacement            TIA = transient ischemic attack"},
    {5, 5, "tid = three times a day                TKO = to keep open"},
    {6, 5, "TKR = total knee replacement           TLC = total lung capacity"},
    {7, 5, "TM = tympanic membrane                 TMJ = temporomandibular joint"},
    {8, 5, "TO = telephone order                   TPN = total parenteral nutrition"},
    {9, 5, "TPR = temperature, pulse, respiration  tr = tincture"},
    {10, 5, "TSH = thyroid-stimulating hormone      tsp = teaspoon"},
    {11, 5, "TSS = toxic shock syndrome             Tx = treatment"},
    {12, 5, "UA = urinalysis                        UC = ulcerative colitis"},
    {13, 5, "UE = upper extremity                   UGI = upper gastrointestinal"},
    {14, 5, "ung = ointment                         URI = upper respiratory infection"},
    {15, 5, "US = ultrasound                        UTI = urinary tract infection"},
    {16, 5, "VA = visual acuity                     vag = vaginal"},
    {17, 5, "VBAC = vaginal birth after cesarean    VC = vital capacity"},
    {18, 5, "VD = venereal disease                  VF = ventricular fibrillation"},
    {19, 5, "VLDL = very-low-density lipoprotein    VO = verbal order"},
    {20, 5, "VS = vital signs                       VSD = ventricular septal defect"},
    {21, 5, "VT = ventricular tachycardia           VZV = varicella-zoster virus"},
    {22, 5, "WB = whole blood                       WBC = white blood count"},
};
static_assert(std::size(Page10) == 19);
// One line per row from firstRow on, no row skipped.
constexpr bool rowsFrom(std::span<const TextLine> lines, int firstRow) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].row != firstRow + static_cast<int>(i)) {
            return false;
        }
    }
    return true;
}

// Page 7's row 18 reaches one column further, onto the inner frame line.
static_assert(fitsFrame(Page1, AbbrevPageFrame) && rowsFrom(Page1, 3));
static_assert(fitsFrame(Page2, AbbrevPageFrameTall) && rowsFrom(Page2, 3));
static_assert(fitsFrame(Page3, AbbrevPageFrame) && rowsFrom(Page3, 4));
static_assert(fitsFrame(Page4, AbbrevPageFrame) && rowsFrom(Page4, 4));
static_assert(fitsFrame(Page5, AbbrevPageFrame) && rowsFrom(Page5, 4));
static_assert(fitsFrame(Page6, AbbrevPageFrame) && rowsFrom(Page6, 4));
static_assert(fitsFrame(Page7, AbbrevPageFrame, 18) && rowsFrom(Page7, 4));
static_assert(fitsFrame(Page8, AbbrevPageFrame) && rowsFrom(Page8, 4));
static_assert(fitsFrame(Page9, AbbrevPageFrame) && rowsFrom(Page9, 4));
static_assert(fitsFrame(Page10, AbbrevPageFrame) && rowsFrom(Page10, 4));

constexpr PageEnding HoldThenMenu = PageEnding::holdThen(10, PageDestination::SectionMenu);

}  // namespace

const std::array<Page, 10> AbbrevPages{{
    {&AbbrevPageFrame, nullptr, Page1, HoldThenMenu},
    {&AbbrevPageFrameTall, nullptr, Page2, HoldThenMenu},
    {&AbbrevPageFrame, nullptr, Page3, HoldThenMenu},
    {&AbbrevPageFrame, nullptr, Page4, HoldThenMenu},
    {&AbbrevPageFrame, nullptr, Page5, HoldThenMenu},
    {&AbbrevPageFrame, nullptr, Page6, HoldThenMenu},
    {&AbbrevPageFrame, nullptr, Page7, HoldThenMenu},
    {&AbbrevPageFrame, nullptr, Page8, HoldThenMenu},
    {&AbbrevPageFrame, nullptr, Page9, HoldThenMenu},
    {&AbbrevPageFrame, nullptr, Page10, HoldThenMenu},
}};

}  // namespace medref
