// What the notes on the reference text are, ahead of every section of them.

#include "content/content_notes.h"

namespace medref {

const std::string_view NotesPreface =
    "medref shows its reference text exactly as it is stored, old spellings and all. Some of the "
    "stored lines are misspelled, out of date or wrong as medical statements, and a few are "
    "dangerous if followed as written. These notes list every such line, section by section and "
    "page by page, with what is wrong and the correct statement, so that a reader can tell. They "
    "also mark lines written for the pages that use a term now discouraged, and say what was "
    "chosen and left out.\n"
    "Each note on a line names its kind: wrong (the statement is wrong), dated (right once, not "
    "what holds today), dangerous (followed or read as an order, it can cause harm), misspelled "
    "(the meaning is right) or remark (right, but read it with this). `medref find` and "
    "`medref show` print each note under its line.\n"
    "Nothing here is medical advice either. Check any hot-line number against a current "
    "directory before you rely on it.";

}  // namespace medref
