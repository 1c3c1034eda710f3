#include "lookup/notes_key.h"

#include <algorithm>
#include <cstdio>

#include "content/notes_screen.h"
#include "lookup/own_screens.h"
#include "lookup/reference.h"
#include "lookup/screen_rows.h"

namespace medref::lookup {

namespace {

std::string capitalised(std::string_view text) {
    std::string out(text);
    if (!out.empty() && out.front() >= 'a' && out.front() <= 'z') {
        out.front() = static_cast<char>(out.front() - 'a' + 'A');
    }
    return out;
}

// "5 notes, 1 dangerous: F2"; "no notes; F2 stops the clock".
std::string countWords(const std::vector<const LineNote*>& notes) {
    if (notes.empty()) {
        return "no notes; F2 stops the clock";
    }
    const auto dangerous = std::count_if(notes.begin(), notes.end(), [](const LineNote* note) {
        return note->kind == NoteKind::Dangerous;
    });
    char words[64];
    const int length = std::snprintf(words, sizeof words, "%zu note%s", notes.size(),
                                     notes.size() == 1 ? "" : "s");
    if (dangerous > 0) {
        std::snprintf(words + length, sizeof words - static_cast<std::size_t>(length),
                      ", %td dangerous", dangerous);
    }
    return std::string(words) + ": F2";
}

}  // namespace

ReferenceNotes::ReferenceNotes() {
    const std::span<const ReferenceSection> sections = referenceSections();
    for (std::size_t s = 0; s < sections.size(); ++s) {
        const ReferenceSection& section = sections[s];
        const bool programsOwn = s + 1 == sections.size();
        for (std::size_t p = 0; p < section.pages.size(); ++p) {
            const ReferencePage& page = section.pages[p];
            if (page.lines.empty()) {
                continue;
            }
            Shown shown;
            shown.lines = page.lines.data();
            if (programsOwn) {
                // The program's own screens are told by their names alone.
                const OwnScreen& own = ownScreens()[p];
                shown.name = own.menu != nullptr ? own.menu->name : own.notice;
                shown.title = capitalised(own.title);
            } else {
                shown.title = section.record.title;
                if (section.pages.size() > 1) {
                    shown.title.append(", ").append(page.title);
                }
            }
            for (const ScreenRow& row :
                 screenRows(page.lines, section.notes.lines, static_cast<int>(p) + 1)) {
                shown.notes.insert(shown.notes.end(), row.notes.begin(), row.notes.end());
            }
            shown.caption = shown.title + " - " + countWords(shown.notes);
            screens_.push_back(std::move(shown));
        }
    }
    unknown_.title = "Wrong-number notice";
    unknown_.caption = unknown_.title + " - " + countWords({});
}

const ReferenceNotes::Shown& ReferenceNotes::find(const ScreenIdentity& shown) const {
    for (const Shown& screen : screens_) {
        if (shown.page != nullptr ? screen.lines == shown.page->lines.data()
                                  : !screen.name.empty() && screen.name == shown.name) {
            return screen;
        }
    }
    return unknown_;
}

NotesOnScreen ReferenceNotes::notesOn(const ScreenIdentity& shown) const {
    const Shown& screen = find(shown);
    return {.title = screen.title, .notes = screen.notes};
}

std::string_view ReferenceNotes::caption(const ScreenIdentity& shown) const {
    return find(shown).caption;
}

int ReferenceNotes::drawNotes(Screen& screen, const ScreenIdentity& shown, int page) const {
    return drawNotesScreen(screen, notesOn(shown), page);
}

std::string_view ReferenceNotes::notesCaption() const {
    return "Notes - the program waits; F2 or Esc goes back";
}

const ReferenceNotes& referenceNotes() {
    static const ReferenceNotes notes;
    return notes;
}

}  // namespace medref::lookup
