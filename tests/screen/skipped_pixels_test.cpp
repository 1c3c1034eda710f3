// A backend that reads no pixels lets the Screen skip drawing them: the same
// run then goes through the same screens, modes, holds, prompts and answers,
// with the same text cells, input mark and pen at every step, and ends the
// same way; only the surface is left without pixels.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "navigation/program.h"
#include "screen/backends/offscreen/offscreen_backend.h"
#include "screen/screen.h"
#include "support/source_files.h"

namespace medref {
namespace {

using Pixels = OffscreenBackend::Pixels;

// What one moment of a run showed, everything but the pixels.
struct Moment {
    std::string event;
    ScreenMode mode;
    std::vector<Cell> cells;
    std::optional<TextCell> inputMark;
    int widthPx;
    int heightPx;
    bool operator==(const Moment&) const = default;
};

class EverythingButPixels final : public ScreenObserver {
  public:
    std::vector<Moment> moments;
    bool anyPixels = false;    // a surface held pixels at some moment
    bool anyPixelSet = false;  // ... and one of them was not 0

    void onScreen(const ScreenIdentity& screen) override {
        events_ += "screen " + std::string(screen.name) + "\n";
    }
    void onModeChange(ScreenMode mode) override {
        events_ += "mode " + std::to_string(static_cast<int>(mode)) + "\n";
    }
    void onHold(int seconds, std::int64_t ticks, const DisplayView& view) override {
        take("hold " + std::to_string(seconds) + " " + std::to_string(ticks), view);
    }
    void onPrompt(PromptKind kind, TextCell cell, const DisplayView& view) override {
        take("prompt " + std::to_string(static_cast<int>(kind)) + " " + std::to_string(cell.row) +
                 "," + std::to_string(cell.column),
             view);
    }
    void onNumberAnswer(const Text& line, float value) override {
        events_ += "number " + line + " " + std::to_string(value) + "\n";
    }
    void onTextAnswer(const Text& line, const Text& answer) override {
        events_ += "text " + line + " " + answer + "\n";
    }
    void onRestoreDisplay(const DisplayView& view) override { take("restore", view); }

  private:
    void take(const std::string& what, const DisplayView& view) {
        const std::span<const Cell> cells = view.cells.all();
        moments.push_back({events_ + what,
                           view.mode,
                           {cells.begin(), cells.end()},
                           view.inputMark,
                           view.surface.widthPx(),
                           view.surface.heightPx()});
        events_.clear();
        anyPixels = anyPixels || view.surface.holdsPixels();
        for (const std::uint8_t pixel : view.surface.pixels()) {
            anyPixelSet = anyPixelSet || pixel != 0;
        }
    }
    std::string events_;
};

struct Run {
    std::vector<Moment> moments;
    ProgramResult result;
    bool anyPixels;
    bool anyPixelSet;
};

Run runWith(const std::string& keys, Pixels pixels) {
    OffscreenBackend backend(parseKeyScript(keys), pixels);
    EverythingButPixels observer;
    Run run{};
    run.result = runProgram(backend, &observer);
    run.moments = observer.moments;
    run.anyPixels = observer.anyPixels;
    run.anyPixelSet = observer.anyPixelSet;
    return run;
}

void expectSameRun(const std::string& keys) {
    const Run drawn = runWith(keys, Pixels::Drawn);
    const Run skipped = runWith(keys, Pixels::Skipped);
    ASSERT_GT(drawn.moments.size(), 1u) << keys;
    ASSERT_EQ(skipped.moments.size(), drawn.moments.size()) << keys;
    for (std::size_t i = 0; i < drawn.moments.size(); ++i) {
        EXPECT_EQ(skipped.moments[i], drawn.moments[i])
            << keys << ": moment " << i << " (" << drawn.moments[i].event << ")";
    }
    EXPECT_EQ(skipped.result.reason, drawn.result.reason) << keys;
    EXPECT_EQ(skipped.result.exitStatus, drawn.result.exitStatus) << keys;
    EXPECT_EQ(skipped.result.report, drawn.result.report) << keys;
    EXPECT_TRUE(drawn.anyPixels && drawn.anyPixelSet) << keys;
    EXPECT_FALSE(skipped.anyPixels) << keys;
}

TEST(SkippedPixels, TheWholeTourIsTheSameButForThePixels) {
    std::string keys = testing::readSourceFile("tools/tour-keys.txt");
    while (!keys.empty() && (keys.back() == '\n' || keys.back() == '\r')) {
        keys.pop_back();
    }
    expectSameRun(keys);
}

TEST(SkippedPixels, EveryEndAndEveryEditIsTheSame) {
    for (const char* keys : {
             "7\r",                       // the closing notice, text mode
             "8\r1001\r",                 // a wrong number, then an unmatched one
             "1E39\r",                    // the overflow report
             "1\r\r\r\r\r\r\r\r{BREAK}",  // pages, then Ctrl+Break
             "2\r3\r{QUIT}",              // a section, then the window closed
             "1\rYY\bN\\eY{LEFT}{F1}\r",  // the line editor on a continue prompt
             "123456789012345678901234567890123456789012345678901234567890"
             "1234567890123456789012345678901234567890\b\b\b\b\b\b\b\b\b\b\b\b"
             "\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b"
             "\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\r",
             // a line past the last column, scrolled, then erased
         }) {
        expectSameRun(keys);
    }
}

// Straight on the Screen: the pen, the cursor and the cells after figures,
// fills, scrolling text and a change of mode.
TEST(SkippedPixels, FiguresFillsAndScrollingMoveTheSame) {
    OffscreenBackend drawnBackend({}, Pixels::Drawn);
    OffscreenBackend skippedBackend({}, Pixels::Skipped);
    Screen drawn(drawnBackend);
    Screen skipped(skippedBackend);
    const std::string line(100, 'x');
    for (Screen* screen : {&drawn, &skipped}) {
        screen->setMode(ScreenMode::Graphics16);
        screen->drawFigure("BM10,10C4R100D50L100U50");
        screen->fillRegion(30, 20, 2, 4);
        screen->drawFigure("BM+5,-3E20F20G10H10");
        for (int i = 0; i < 30; ++i) {
            screen->printText(line.substr(0, static_cast<std::size_t>(i * 7 % 100)));
            screen->endLine();
        }
        screen->setMode(ScreenMode::Graphics4);
        screen->drawFigure("C1R300D300");
        screen->printText(line);
    }
    EXPECT_EQ(skipped.pen().x, drawn.pen().x);
    EXPECT_EQ(skipped.pen().y, drawn.pen().y);
    EXPECT_EQ(skipped.pen().colour, drawn.pen().colour);
    EXPECT_EQ(skipped.cursorCell(), drawn.cursorCell());
    EXPECT_EQ(skipped.scrollPending(), drawn.scrollPending());
    const std::span<const Cell> drawnCells = drawn.cells().all();
    const std::span<const Cell> skippedCells = skipped.cells().all();
    EXPECT_TRUE(
        std::equal(drawnCells.begin(), drawnCells.end(), skippedCells.begin(), skippedCells.end()));
    EXPECT_EQ(skipped.surface().widthPx(), 320);
    EXPECT_EQ(skipped.surface().heightPx(), 200);
    EXPECT_FALSE(skipped.surface().holdsPixels());
    EXPECT_TRUE(skipped.surface().pixels().empty());
    EXPECT_TRUE(drawn.surface().holdsPixels());
    EXPECT_EQ(drawn.surface().pixels().size(), 320u * 200u);
}

}  // namespace
}  // namespace medref
