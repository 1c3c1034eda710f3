// The notes key on the Screen: the clock stops, the notes show, and the
// screen comes back as it was, with the hold's time left and the keys typed
// before it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/backends/offscreen/backend.h"
#include "screen/screen.h"

namespace medref {
namespace {

constexpr std::int64_t Second = 1'000'000'000;

// Notes of two pages whose text says which page it is.
class TwoPages final : public NotesSource {
  public:
    std::string_view caption(const ScreenIdentity&) const override { return "a screen: F2"; }
    int drawNotes(Screen& screen, const ScreenIdentity& shown, int page) const override {
        screen.clear();
        screen.setMode(*screen.mode());
        screen.drawFigure("BM 10,10 C1 D20 R20 U20 L20");
        screen.printLine(2, 3, std::string(shown.name) + " notes page " + std::to_string(page + 1));
        return 2;
    }
    std::string_view notesCaption() const override { return "notes up"; }
};

// Every page of notes shown, as its text.
struct NotesWatcher final : ScreenObserver {
    std::vector<std::string> shown;
    int holds = 0;
    void onHold(int, std::int64_t, const DisplayView&) override { ++holds; }
    void onNotes(int, const DisplayView& view) override {
        std::string row;
        for (int column = 3; column <= 30; ++column) {
            row += static_cast<char>(view.cells.at(2, column).code);
        }
        shown.push_back(row.substr(0, row.find_last_not_of(' ') + 1));
    }
};

struct NotesRun {
    OffscreenBackend backend;
    NotesWatcher watcher;
    TwoPages notes;
    Screen screen;

    explicit NotesRun(std::string_view keys)
        : backend(parseKeyScript(keys)), screen(backend, &watcher, &notes) {
        screen.setMode(ScreenMode::Graphics16);
        screen.beginScreen({.name = "cpr-page"});
        screen.drawFigure("BM 100,100 C4 R200 D50 L200 U50");
        screen.fillRegion(10, 10, 14, 4);
        screen.setTextColour(4);
        screen.printLine(4, 4, "1 PERSON CPR");
    }
};

bool sameCells(const CellGrid& a, const CellGrid& b) {
    if (a.rows() != b.rows() || a.columns() != b.columns()) {
        return false;
    }
    for (int row = 1; row <= a.rows(); ++row) {
        for (int column = 1; column <= a.columns(); ++column) {
            if (!(a.at(row, column) == b.at(row, column))) {
                return false;
            }
        }
    }
    return true;
}

// When a 10-second hold ends, on the virtual clock, with the keys given.
std::int64_t holdEndNs(std::string_view keys) {
    NotesRun run(keys);
    run.screen.hold(10);
    return run.backend.nowNs();
}

TEST(NotesKey, StopsAHoldForAsLongAsTheNotesAreUp) {
    const std::int64_t unpaused = holdEndNs("");
    ASSERT_GT(unpaused, 9 * Second);
    struct Case {
        const char* name;
        const char* keys;
        std::int64_t pausedNs;
    };
    const Case cases[] = {
        {"pressed while the page was drawn, up 20 s", "{F2}{WAIT-20}\\e", 20 * Second},
        {"2 s into the hold, up 20 s", "{WAIT-2}{F2}{WAIT-20}\\e", 20 * Second},
        {"in its last second, up an hour", "{WAIT-9}{F2}{WAIT-3600}{F2}", 3600 * Second},
        {"twice, 5 s and 7 s", "{WAIT-1}{F2}{WAIT-5}\\e{WAIT-1}{F2}{WAIT-7}\\e", 12 * Second},
        {"F1 as F2, up a day", "{WAIT-3}{F1}{WAIT-86400}\\e", 86400 * Second},
        {"F2 and Escape at once", "{WAIT-4}{F2}\\e", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(holdEndNs(c.keys), unpaused + c.pausedNs) << c.name;
    }
}

TEST(NotesKey, ShowsTheNotesAndPutsTheScreenBackAsItWas) {
    NotesRun run("{WAIT-2}{F2}{WAIT-30}\\e");
    const Surface pixels = run.screen.surface();
    const CellGrid cells = run.screen.cells();
    const TextCell cursor = run.screen.cursorCell();
    run.screen.hold(10);
    EXPECT_EQ(run.watcher.shown, std::vector<std::string>{"cpr-page notes page 1"});
    EXPECT_TRUE(run.screen.surface() == pixels);
    EXPECT_TRUE(sameCells(run.screen.cells(), cells));
    EXPECT_EQ(run.screen.cursorCell(), cursor);
    EXPECT_EQ(run.screen.view().caption, "a screen: F2");
    EXPECT_EQ(run.watcher.holds, 1) << "the notes are no hold of the program's";
    // The colour set before the notes is the one the next text takes.
    EXPECT_EQ(run.screen.textColour(), 4);
}

TEST(NotesKey, PagesWithTheKeysItSays) {
    struct Case {
        const char* keys;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"{F2}{PGDN}{PGUP}\\e",
         {"cpr-page notes page 1", "cpr-page notes page 2", "cpr-page notes page 1"}},
        {"{F2}{PGDN}{PGDN}{DOWN}\\e", {"cpr-page notes page 1", "cpr-page notes page 2"}},
        {"{F2}{PGUP}\\r \\e", {"cpr-page notes page 1", "cpr-page notes page 2"}},
        {"{F2}{DOWN}{UP}{F2}",
         {"cpr-page notes page 1", "cpr-page notes page 2", "cpr-page notes page 1"}},
    };
    for (const Case& c : cases) {
        NotesRun run(c.keys);
        run.screen.hold(10);
        EXPECT_EQ(run.watcher.shown, c.shown) << c.keys;
    }
}

TEST(NotesKey, AtAPromptKeepsTheHalfTypedAnswer) {
    NotesRun run("12{F2}{WAIT-20}{PGDN}9\\e3\\r");
    run.screen.placeCursor(21, 30);
    EXPECT_EQ(run.screen.promptNumber(" Your request is"), 123.0F)
        << "keys typed while the notes were up, other than theirs, are dropped";
    std::string row;
    for (int column = 30; column <= 50; ++column) {
        row += static_cast<char>(run.screen.cells().at(21, column).code);
    }
    EXPECT_EQ(row, " Your request is? 123");
    EXPECT_EQ(run.watcher.shown.size(), 2U);
}

TEST(NotesKey, LeavesTheKeysTypedBeforeItQueued) {
    struct Case {
        const char* name;
        const char* keys;
        float answer;
    };
    const Case cases[] = {
        {"typed before the hold", "4\\r{WAIT-3}{F2}{WAIT-9}\\e", 4.0F},
        {"typed just before F2", "{WAIT-3}7\\r{F2}{WAIT-9}\\e", 7.0F},
        {"typed after the notes", "{WAIT-3}{F2}{WAIT-9}\\e5\\r", 5.0F},
        {"typed while they were up", "{WAIT-3}{F2}6\\r{WAIT-9}\\e1\\r", 1.0F},
    };
    for (const Case& c : cases) {
        NotesRun run(c.keys);
        run.screen.hold(10);
        run.screen.placeCursor(21, 30);
        EXPECT_EQ(run.screen.promptNumber(" Your request is"), c.answer) << c.name;
    }
}

TEST(NotesKey, BreakDuringTheNotesEndsTheRunAtTheNextText) {
    NotesRun run("{WAIT-2}{F2}{BREAK}{WAIT-5}\\e");
    const std::int64_t unpaused = holdEndNs("");
    run.screen.hold(10);
    EXPECT_TRUE(run.screen.breakLatched());
    EXPECT_EQ(run.backend.nowNs(), unpaused + 5 * Second) << "the hold ran out its time first";
    try {
        run.screen.printLine(5, 5, "next screen");
        FAIL() << "the break was not acted on";
    } catch (const ProgramEnd& end) {
        EXPECT_EQ(end.kind, EndKind::UserBreak);
    }
}

TEST(NotesKey, AClosedWindowEndsTheRunWithTheScreenBack) {
    NotesRun run("{WAIT-2}{F2}{QUIT}");
    const CellGrid cells = run.screen.cells();
    try {
        run.screen.hold(10);
        FAIL() << "the run went on";
    } catch (const ProgramEnd& end) {
        EXPECT_EQ(end.kind, EndKind::DisplayClosed);
    }
    EXPECT_TRUE(sameCells(run.screen.cells(), cells));
}

TEST(NotesKey, DoesNothingWithoutNotes) {
    OffscreenBackend backend(parseKeyScript("1{F2}2\\r"));
    Screen screen(backend);
    screen.setMode(ScreenMode::Graphics16);
    screen.placeCursor(21, 30);
    EXPECT_EQ(screen.promptNumber(" Your request is"), 12.0F) << "F2 is no character of a line";
}

}  // namespace
}  // namespace medref
