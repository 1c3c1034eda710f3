// medref in a web page: the page (web/page.js) calls medref_run to start the
// program, and again for each new start; one call is one whole run, from the
// title notice or opened at the screen of the page's address. The page's
// search field calls medref_find, the same lookup as `medref find`, and
// links each hit by medref_address_for. The notes beside the screen and the
// search's answers go to the page as JSON, which it reads with JSON.parse.

#include <emscripten/emscripten.h>

#include <array>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "lookup/lookup.h"
#include "lookup/named_screens.h"
#include "lookup/notes_key.h"
#include "navigation/main_menu.h"
#include "navigation/menus.h"
#include "navigation/notices.h"
#include "navigation/program.h"
#include "page_notes.h"
#include "screen/backends/browser/display.h"
#include "screen/screen_observer.h"

// The screen being drawn: its registry name and the notes on its lines, as
// the JSON of apps/medref-web/page_notes.h, for the panel beside the screen.
EM_JS(void, medref_page_screen,
      (const char* name, int nameLength, const char* notes, int notesLength), {
          Module.medrefPage.screen(UTF8ToString(name, nameLength),
                                   UTF8ToString(notes, notesLength));
      });

// The address of the screen being drawn ("classifications/3") and the
// section of the notes that speak of it ("classifications"), for the page's
// URL fragment and its link to the notes. Not told for a notice (the title,
// the closing notice, a wrong number): the page keeps the last.
EM_JS(void, medref_page_address,
      (const char* address, int addressLength, const char* section, int sectionLength), {
          Module.medrefPage.address(UTF8ToString(address, addressLength),
                                    UTF8ToString(section, sectionLength));
      });

// The page's address named no screen, and why; the run opens at the main
// menu instead.
EM_JS(void, medref_page_no_screen, (const char* problem, int problemLength),
      { Module.medrefPage.noScreen(UTF8ToString(problem, problemLength)); });

namespace {

class PageWatcher final : public medref::ScreenObserver {
  public:
    void onScreen(const medref::ScreenIdentity& screen) override {
        const std::string notes = medref::pageNotes(screen);
        medref_page_screen(screen.name.data(), static_cast<int>(screen.name.size()), notes.data(),
                           static_cast<int>(notes.size()));
        // The title and closing notices pass on by themselves: as history
        // entries, Back would show the title again, or Forward end the run.
        if (screen.name == medref::TitleNoticeName || screen.name == medref::ClosingNoticeName) {
            return;
        }
        const std::string address = medref::lookup::screenAddress(screen.name);
        if (!address.empty()) {
            const std::string_view section = medref::lookup::notesSection(screen.name);
            medref_page_address(address.data(), static_cast<int>(address.size()), section.data(),
                                static_cast<int>(section.size()));
        }
    }
};

// The screen the run opens at: none for the page's plain address, the main
// menu for an address that names no screen.
std::string_view openedScreen(std::string_view address) {
    if (address.empty()) {
        return {};
    }
    const medref::lookup::NamedScreen named = medref::lookup::screenAtAddress(address);
    if (named.screen.empty()) {
        medref_page_no_screen(named.problem.data(), static_cast<int>(named.problem.size()));
        return medref::MainMenu.name;
    }
    return named.screen;
}

}  // namespace

// One run, from the title notice when the address is empty, else opened at
// the screen it names ("cpr", "classifications/3"; the URL fragment's words,
// still %-encoded).
extern "C" EMSCRIPTEN_KEEPALIVE int medref_run(const char* address) {
    try {
        medref::BrowserDisplay display;
        PageWatcher watcher;
        const medref::ProgramResult result =
            medref::runProgram(display, &watcher, openedScreen(address != nullptr ? address : ""),
                               &medref::lookup::referenceNotes());
        medref::BrowserDisplay::reportEnd(medref::endReasonName(result.reason), result.exitStatus,
                                          result.report);
        return result.exitStatus;
    } catch (const std::exception& e) {
        // Nothing below throws past runProgram by design; should it happen,
        // the page still learns that the run is over.
        std::fprintf(stderr, "medref: %s\n", e.what());
        medref::BrowserDisplay::reportEnd("display-lost", 1, e.what());
    }
    return 1;
}

// `medref find QUERY` as the JSON of lookup::findAsJson. The text stays
// valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* medref_find(const char* query) {
    static std::string answer;
    try {
        // The query's words alone: one that starts with a dash is still a
        // query, and the page carries no other command.
        const std::array<std::string_view, 1> words{query};
        answer = medref::lookup::findAsJson(words);
    } catch (const std::exception& e) {
        answer = R"({"found":false,"message":"find failed","near":""})";
        std::fprintf(stderr, "medref find: %s\n", e.what());
    }
    return answer.c_str();
}

// The address of the screen that a search hit's words name ("classifications/7",
// "hotline/1"), as the page's fragment takes it; empty when they name none that
// a choice shows. The text stays valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* medref_address_for(const char* words) {
    static std::string address;
    const medref::lookup::NamedScreen named =
        medref::lookup::screenAtAddress(words != nullptr ? words : "");
    address = named.screen.empty() ? "" : medref::lookup::screenAddress(named.screen);
    return address.c_str();
}
