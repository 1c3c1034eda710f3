// Writes docs/content-notes.md from the notes data: `notes_doc FILE`, or the
// document on standard output without an argument.

#include <fstream>
#include <iostream>
#include <string>

#include "lookup/exports.h"

int main(int argc, char** argv) {
    std::string document;
    medref::lookup::writeNotesDocument(document);
    if (argc < 2) {
        std::cout << document;
        return std::cout.flush() ? 0 : 1;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << document;
    if (!out.flush()) {
        std::cerr << "notes_doc: cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
