#include "page_notes.h"

#include "lookup/reference.h"
#include "lookup/screen_rows.h"
#include "lookup/text_writer.h"

namespace medref {

std::string pageNotes(const Page& page) {
    for (const lookup::ReferenceSection& section : lookup::referenceSections()) {
        for (std::size_t p = 0; p < section.pages.size(); ++p) {
            const lookup::ReferencePage& shown = section.pages[p];
            if (shown.lines.data() != page.lines.data() ||
                shown.lines.size() != page.lines.size()) {
                continue;
            }
            std::string out;
            for (const lookup::ScreenRow& row :
                 lookup::screenRows(shown.lines, section.notes.lines, static_cast<int>(p) + 1)) {
                for (const LineNote* note : row.notes) {
                    out += '\x1e';
                    out += lookup::kindName(note->kind);
                    out += '\x1f';
                    out += std::to_string(row.row);
                    out += '\x1f';
                    out += note->quoted;
                    out += '\x1f';
                    out += note->text;
                }
            }
            if (out.empty()) {
                return out;
            }
            std::string title(section.title);
            if (section.pages.size() > 1 && !shown.title.empty()) {
                title += ", ";
                title += shown.title;
            }
            return title + out;
        }
    }
    return {};
}

}  // namespace medref
