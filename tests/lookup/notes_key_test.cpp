// What the notes key shows on each screen of the registry, and what each
// screen says of its notes.

#include "lookup/notes_key.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "content/notes_screen.h"
#include "content/source_line.h"
#include "navigation/program.h"
#include "navigation/screen_registry.h"
#include "screen/backends/offscreen/backend.h"

namespace medref {
namespace {

struct Named {
    ScreenIdentity identity;
    ScreenMode mode;
};

// Every screen a run can show, with the mode it is drawn in.
std::vector<Named> everyScreen() {
    std::vector<Named> screens;
    for (const RegisteredNotice& notice : registeredNotices()) {
        screens.push_back({{.name = notice.name}, notice.mode});
    }
    for (const Menu* menu : registeredMenus()) {
        screens.push_back({{.name = menu->name}, ScreenMode::Graphics16});
        screens.push_back({{.name = menu->notice.name}, menu->notice.mode});
    }
    for (const PageTable* table : registeredTables()) {
        for (std::size_t i = 0; i < table->shownCount(); ++i) {
            screens.push_back({pageIdentity(table->pages[i]), ScreenMode::Graphics16});
        }
    }
    return screens;
}

TEST(NotesKeyScreens, SayWhereTheyAreAndHowManyNotesTheyHave) {
    struct Case {
        std::string_view name;
        std::string_view caption;
    };
    // Counts from the notes as they stand; a note added or taken away
    // changes its screen's line here.
    const Case cases[] = {
        {"cpr-page", "CPR and diabetic information - 5 notes, 1 dangerous: F2"},
        {"title", "Title notice - 3 notes: F2"},
        {"main-menu", "Main menu - no notes; F2 stops the clock"},
        {"abbrev-menu", "Abbreviations menu - 2 notes: F2"},
        {"abbrev-notice", "Wrong-number notice - no notes; F2 stops the clock"},
        {"lab-values", "Laboratory tests and values, page 3 (lab values) -"},
        {"abbrev-page-03", "Medical abbreviations, page 3 -"},
        {"closing-notice", "Closing notice -"},
    };
    const lookup::ReferenceNotes& notes = lookup::referenceNotes();
    for (const Case& c : cases) {
        bool found = false;
        for (const Named& screen : everyScreen()) {
            if (screen.identity.name == c.name) {
                found = true;
                EXPECT_EQ(notes.caption(screen.identity).substr(0, c.caption.size()), c.caption)
                    << c.name;
            }
        }
        EXPECT_TRUE(found) << c.name << " is no screen of the registry";
    }
}

// The words of a text, blanks and line breaks aside.
std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> out;
    std::istringstream in{std::string(text)};
    for (std::string word; in >> word;) {
        out.push_back(word);
    }
    return out;
}

// The words one after another with nothing between them: a word too long
// for a row (an address) runs on to the next row, cut where the row ends.
std::string runTogether(const std::vector<std::string>& words) {
    std::string out;
    for (const std::string& word : words) {
        out += word;
    }
    return out;
}

TEST(NotesKeyScreens, ShowEveryWordOfEveryNoteOnceAcrossTheirPages) {
    const lookup::ReferenceNotes& notes = lookup::referenceNotes();
    int screensWithNotes = 0;
    for (const Named& screen : everyScreen()) {
        const NotesOnScreen on = notes.notesOn(screen.identity);
        std::vector<std::string> expected;
        for (const LineNote* note : on.notes) {
            std::string heading(noteKindTitle(note->kind));
            heading +=
                ", row " + std::to_string(note->row) + ": \"" + std::string(note->quoted) + "\"";
            for (const std::string& w :
                 words(heading + " " + std::string(note->text) + " " + sourceLine(note->source))) {
                expected.push_back(w);
            }
        }
        if (on.notes.empty()) {
            expected = words("This screen has no notes.");
        } else {
            ++screensWithNotes;
        }
        std::vector<std::string> shown;
        for (const NotesPage& page : layoutNotes(on, notesLook(screen.mode).area)) {
            for (const NotesRow& row : page.rows) {
                const bool body = row.kind == NotesRowKind::Body ||
                                  row.kind == NotesRowKind::Heading ||
                                  row.kind == NotesRowKind::DangerousHeading;
                for (const std::string& w : body ? words(row.text) : std::vector<std::string>{}) {
                    shown.push_back(w);
                }
            }
        }
        EXPECT_EQ(runTogether(shown), runTogether(expected)) << screen.identity.name;
    }
    EXPECT_GT(screensWithNotes, 10);
}

// Where the frame alone has a pixel, the notes screen has the same one: no
// text of the notes covers the frame.
TEST(NotesKeyScreens, FitTheirFrameInTheScreensMode) {
    const lookup::ReferenceNotes& notes = lookup::referenceNotes();
    for (const Named& screen : everyScreen()) {
        OffscreenBackend backend;
        Screen drawn(backend);
        drawn.setMode(screen.mode);
        // The frame's outline alone.
        const NotesLook& look = notesLook(screen.mode);
        Screen frame(backend);
        frame.setMode(screen.mode);
        if (screen.mode != ScreenMode::Text) {
            frame.drawFigure(look.moveFigure);
            frame.drawFigure(look.outlineFigure);
        }
        const int pages = notes.drawNotes(drawn, screen.identity, 0);
        ASSERT_GE(pages, 1) << screen.identity.name;
        const NotesArea area = look.area;
        for (int page = 0; page < pages; ++page) {
            notes.drawNotes(drawn, screen.identity, page);
            const CellGrid& cells = drawn.cells();
            for (int row = 1; row <= cells.rows(); ++row) {
                for (int column = 1; column <= cells.columns(); ++column) {
                    const bool inside = row >= area.firstRow && row <= area.lastRow &&
                                        column >= area.firstColumn && column <= area.lastColumn;
                    const Cell& cell = cells.at(row, column);
                    const bool text =
                        screen.mode == ScreenMode::Text
                            ? cell.code != ' ' && (row > 1 && row < 25) && column > 1 && column < 80
                            : cell.hasText && cell.code != ' ';
                    EXPECT_TRUE(!text || inside) << screen.identity.name << " page " << page + 1
                                                 << " row " << row << " column " << column;
                }
            }
            if (screen.mode == ScreenMode::Text) {
                continue;
            }
            std::size_t covered = 0;
            for (int y = 0; y < drawn.surface().heightPx(); ++y) {
                for (int x = 0; x < drawn.surface().widthPx(); ++x) {
                    const int outline = look.borderColour;
                    if (frame.surface().at(x, y) == outline &&
                        drawn.surface().at(x, y) != outline) {
                        ++covered;
                    }
                }
            }
            EXPECT_EQ(covered, 0U) << screen.identity.name << " page " << page + 1;
        }
    }
}

// The whole program: when each prompt came, on the virtual clock, and how the
// run ended.
struct TimedRun {
    struct Watcher final : ScreenObserver {
        OffscreenBackend* backend = nullptr;
        std::string_view screen;
        std::vector<std::pair<std::string, std::int64_t>> prompts;
        int notesPages = 0;
        void onScreen(const ScreenIdentity& shown) override { screen = shown.name; }
        void onPrompt(PromptKind, TextCell, const DisplayView&) override {
            prompts.emplace_back(screen, backend->nowNs());
        }
        void onNotes(int, const DisplayView&) override { ++notesPages; }
    };
    OffscreenBackend backend;
    Watcher watcher;
    ProgramResult result;

    explicit TimedRun(std::string_view keys) : backend(parseKeyScript(keys)) {
        watcher.backend = &backend;
        result = runProgram(backend, &watcher, {}, &lookup::referenceNotes());
    }
};

TEST(NotesKeyProgram, TheCprPageWaitsForItsReaderAndItsMenuFollowsItsTimeLater) {
    constexpr std::int64_t Second = 1'000'000'000;
    const TimedRun plain("4\r1\r");
    ASSERT_EQ(plain.watcher.prompts.size(), 3U);
    EXPECT_EQ(plain.watcher.prompts[2].first, "cpr-menu");
    // A hold ends on a tick of the clock: one that starts later than it
    // would have (after notes on an earlier screen) may end up to a tick
    // sooner after its start.
    constexpr std::int64_t Tick = 54'925'000;
    struct Case {
        const char* keys;
        std::int64_t pausedNs;
        int notesPages;
        std::int64_t withinNs;
    };
    const Case cases[] = {
        {"4\r1\r{WAIT-6}{F2}{WAIT-20}\\e", 20 * Second, 1, 0},
        {"4\r1\r{WAIT-6}{F2}{WAIT-20}{PGDN}{WAIT-40}{F2}", 60 * Second, 2, 0},
        {"4\r{F2}{WAIT-3}\\e1\r", 3 * Second, 1, Tick},  // at the title notice, the keys queued
    };
    for (const Case& c : cases) {
        const TimedRun run(c.keys);
        ASSERT_EQ(run.watcher.prompts.size(), 3U) << c.keys;
        EXPECT_EQ(run.watcher.prompts[2].first, "cpr-menu") << c.keys;
        EXPECT_NEAR(static_cast<double>(run.watcher.prompts[2].second),
                    static_cast<double>(plain.watcher.prompts[2].second + c.pausedNs),
                    static_cast<double>(c.withinNs))
            << c.keys;
        EXPECT_EQ(run.watcher.notesPages, c.notesPages) << c.keys;
        EXPECT_EQ(run.result.reason, EndReason::ScriptExhausted) << c.keys;
    }
}

TEST(NotesKeyProgram, BreakDuringTheNotesEndsTheRunAtTheNextScreen) {
    const TimedRun run("4\r1\r{WAIT-6}{F2}{BREAK}{WAIT-20}\\e");
    EXPECT_EQ(run.result.reason, EndReason::UserBreak);
    EXPECT_EQ(run.watcher.prompts.size(), 2U) << "the CPR menu never showed its prompt";
    EXPECT_EQ(run.result.exitStatus, 0);
}

}  // namespace
}  // namespace medref
