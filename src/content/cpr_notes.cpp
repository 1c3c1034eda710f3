// The notes on the CPR and diabetic page.

#include "content/content_notes.h"

namespace medref {
namespace {

using enum NoteKind;

constexpr LineNote Lines[] = {
    {1, 4, Dangerous, "1 PERSON CPR: Check carotid pulse (LOOK, FEEL, LISTEN) Tilt head, give",
     "Dangerous if followed as written: it makes chest compressions wait on a pulse check and puts "
     "breaths first. Lay rescuers have not been taught to check a pulse since 2000; healthcare "
     "providers check one for no more than 10 seconds. \"Look, listen and feel\" was a check for "
     "breathing, not for a pulse, and it was dropped from resuscitation guidelines in "
     "2010.\nToday: if the person does not respond and is not breathing normally (gasping is not "
     "normal breathing), call the emergency number and get an AED, and start chest compressions at "
     "once (compressions first, then airway, then breathing: C-A-B). Push hard and fast on the "
     "centre of the chest (the lower half of the breastbone): for an adult at least 5 cm (2 in) "
     "deep, 100-120 a minute. Give 30 compressions to 2 breaths if trained, or compressions only "
     "if not. Use the AED as soon as it arrives and follow its prompts; continue until help "
     "arrives or the AED or responders take over.\nThe two lines that follow it, written for the "
     "page, say this in short. They do not undo the stored line's pulse check, which stays on the "
     "screen."},
    {1, 11, Wrong, "NORMAL BLOOD PRESSURE IS 140/90 TO 90/60  NORMAL PULSE  60-80 beats/minute",
     "140/90 is not normal. Under the 2017 ACC/AHA guideline, normal is below 120/80, 120-129 "
     "systolic is elevated, and 130/80 or more is high blood pressure (140/90 or more is stage "
     "2).\nA normal adult resting pulse is 60-100 beats/minute, not 60-80."},
    {1, 13, Wrong, "PULSE ABOVE 140 MEANS DANGER AND POSSIBLE STROKE",
     "A fast pulse is not a sign of stroke. An adult resting pulse above 100 is tachycardia and "
     "needs checking, and much faster rates (often above about 150) can mean a dangerous "
     "rhythm.\nThe warning signs of stroke are sudden face drooping, arm or leg weakness or "
     "numbness (often on one side), trouble speaking, confusion, trouble seeing, trouble walking, "
     "or a sudden severe headache. Call the emergency number at once.\nAn irregular fast pulse "
     "(atrial fibrillation) does raise the risk of stroke over time, but it is not a sign that a "
     "stroke is happening."},
    {1, 21, Remark, "Only if awake and able to swallow",
     "A person who is drowsy, confused, fitting or unconscious can choke: give nothing by mouth, "
     "put them on their side (recovery position), call the emergency number, and, where it is "
     "available and someone knows how, give glucagon (injection or nasal powder)."},
    {1, 23, Remark, "crackers and cheese for slow peaking.",
     "Sound as an example of a snack after the fast sugar, when the next meal is more than about "
     "an hour away. The slow rise comes from the starch in the crackers; protein itself does "
     "little to raise blood sugar, and current ADA guidance says not to rely on protein to treat "
     "or prevent a low. Today's wording is the \"15-15 rule\": below 70 mg/dL, take 15 g of fast "
     "carbohydrate, then check again after 15 minutes."},
};

constexpr std::string_view Group1[] = {
    "CPR lines give no compression-to-breath ratio, rate or depth, since those have changed (then "
    "15:2 for one rescuer and 5:1 for two, 80-100 a minute, 1.5-2 in deep; now 30:2, 100-120 a "
    "minute, 2-2.4 in deep). Rows 5 and 6 say what lay rescuers are taught today, as far as two "
    "lines allow: breaths only if trained; when breathing is not normal, phone the emergency "
    "number, get an AED, push hard and fast on the middle of the chest until help comes. Rows 8 "
    "and 9 (one rescuer compresses while the "
    "other breathes, switch roles often) are true then and now.",
    "Normal fasting blood sugar is given as \"about 70-100 mg/dL\". That is true today (70-99) and "
    "lay within the normal ranges labs reported earlier (commonly 70-110).",
    "High blood pressure is described as \"Often no signs; if severe: headache, blurry vision\". "
    "Nosebleeds and dizziness were left out: they are not reliable signs of high blood pressure.",
    "Low blood sugar: no number was given for \"low\". The threshold has been quoted as 50, 60 or "
    "70 mg/dL over the years; 70 is today's alert value.",
    "Low blood sugar: the fast sugar is named as juice or glucose tablets; regular (not diet) soda "
    "and table sugar work too but did not fit with the condition \"only if awake and able to "
    "swallow\", which matters more.",
    "After the fast sugar the page says \"then eat starch with protein, like crackers and "
    "cheese\": the starch gives the slow rise, so the snack is not described as protein alone.",
};

constexpr NoteGroup Groups[] = {
    {"Choices made in the lines written for the page", Group1},
};

}  // namespace

const SectionNotes CprNotes{
    "One page: CPR, blood pressure and pulse, shock, and low blood sugar. Three of its stored "
    "lines are out of date or wrong as medical statements, and one is dangerous if followed as "
    "written.",
    Lines, Groups};

}  // namespace medref
