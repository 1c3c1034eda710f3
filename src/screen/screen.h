#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "screen/backend.h"
#include "screen/cell_grid.h"
#include "screen/fatal_error.h"
#include "screen/figure.h"
#include "screen/mode_facts.h"
#include "screen/notes_source.h"
#include "screen/screen_observer.h"
#include "screen/surface.h"
#include "screen/types.h"

namespace medref {

// Clock ticks per second of the holds, exactly 1193180 / 65536: the one
// statement of the rate, which the holds and the tick counter both use.
inline constexpr std::int64_t TickRateNumerator = 1193180;
inline constexpr std::int64_t TickRateDenominator = 65536;
inline constexpr double TicksPerSecond =
    static_cast<double>(TickRateNumerator) / static_cast<double>(TickRateDenominator);
static_assert(TicksPerSecond == 18.20648193359375);

// Ticks of a hold of the given seconds: rounded to the nearest tick, an exact
// half to the even neighbour.
std::int64_t holdTicks(int seconds);

// Why a run ended without a fatal error.
enum class EndKind : std::uint8_t {
    UserBreak,      // the break latch was acted on
    DisplayClosed,  // the window was closed or the process told to stop
};

// Thrown by the Screen to end the run at once; runProgram catches it.
struct ProgramEnd {
    EndKind kind;
};

// The one display, keyboard and clock facade.
class Screen {
  public:
    // With a NotesSource the notes key stops the clock and shows the notes on
    // the screen being drawn; without one the key does nothing.
    explicit Screen(Backend& backend, ScreenObserver* observer = nullptr,
                    const NotesSource* notes = nullptr);

    // Display side.
    void setMode(int mode);  // 0, 1 or 9; anything else is fatal error 5
    void setMode(ScreenMode mode) { setMode(static_cast<int>(mode)); }
    void clear();
    void setTextColour(int foreground, int background = 0);
    void placeCursor(int row, int column);
    void placeCursor(TextCell cell) { placeCursor(cell.row, cell.column); }
    TextCell cursorCell() const { return cursor_; }
    void printText(std::string_view text);
    void endLine();
    void printLine(int row, int column, std::string_view text);
    void restoreDisplay();
    // Tells the observer which screen the drawing that follows makes.
    void beginScreen(const ScreenIdentity& identity) {
        shown_ = identity;
        if (notes_ != nullptr) {
            caption_ = notes_->caption(identity);
        }
        if (observer_ != nullptr) {
            observer_->onScreen(identity);
        }
    }

    // Figures and fill.
    void drawFigure(std::string_view figure);
    void fillRegion(int dx, int dy, int fillColour, int borderColour);

    // Input and holds.
    float promptNumber(std::string_view prompt);
    Text promptText(std::string_view prompt);
    void hold(int seconds);

    // Prints the fatal error report as the program's last words on screen:
    // the cursor moves as endLine does, then the line in the mode's highest
    // colour, and presents it. The break latch is not acted on here.
    void reportFatalError(const FatalError& error);

    // State, for the drawing code's callers and for tests.
    std::optional<ScreenMode> mode() const { return mode_; }  // none: start-up display
    const Surface& surface() const { return surface_; }
    const CellGrid& cells() const { return cells_; }
    Pen pen() const { return pen_; }
    int textColour() const { return textColour_; }
    bool scrollPending() const { return scrollPending_; }
    bool breakLatched() const { return breakLatch_; }
    int restoreCount() const { return restoreCount_; }
    std::size_t typeAheadSize() const { return typeAhead_.size(); }
    DisplayView view() const;

  private:
    const ModeFacts& facts() const;
    void requireGraphics(FatalPosition position) const;
    Cell blankCell() const;
    // Prints whether or not the break latch is set: the fatal error report
    // must show even after a break.
    void printPastBreak(std::string_view text);
    void writeCharacter(std::uint8_t code);
    void writeRun(std::string_view codes);
    void paintGlyph(TextCell cell, std::uint8_t code);
    Cell printedCell(std::uint8_t code) const;
    void advanceCursor(bool moreFollows);
    void scrollUp();
    void scrollPixelsUp(int cellHeightPx);
    void showInputMark();
    void hideInputMark();
    void invertCell(TextCell cell);
    void stepBack();
    Text readLine(PromptKind kind, std::string_view prompt);
    Keystroke nextKey();
    // Waits in the backend and acts on what arrived; returns the nanoseconds
    // the notes were up meanwhile, which a hold adds to its deadline.
    std::int64_t waitAndTake(std::optional<std::int64_t> deadlineNs);
    void takeEvent(const InputEvent& event);
    // Shows the notes until F2 or Escape, taking `pending` (what arrived
    // after F2) first, then puts the screen back as it was and takes what
    // arrived after the key that closed them. Returns the time they were up.
    std::int64_t pauseForNotes(std::vector<InputEvent> pending);
    // Reads keys for the notes, drawn on `notes`; returns where in `pending`
    // the key that closed them was.
    std::size_t readNotesKeys(Screen& notes, std::vector<InputEvent>& pending);
    void showNotesPage(Screen& notes, int page);
    void present();

    Backend& backend_;
    ScreenObserver* observer_;
    const NotesSource* notes_;
    ScreenIdentity shown_{};               // the screen last begun, whose notes the key shows
    std::string_view caption_{};           // what the display says of it
    int notesPages_ = 1;                   // of the notes shown
    std::unique_ptr<Screen> notesScreen_;  // made at the first notes key
    std::optional<ScreenMode> mode_;       // empty until the first setMode
    Surface surface_;
    CellGrid cells_;
    TextCell cursor_{};
    bool scrollPending_ = false;
    int pendingFromRow_ = 24;  // the row whose last column set scroll pending
    int textColour_ = 7;       // graphics modes: the colour number of the mode
    int textBackground_ = 0;   // text mode only
    bool textBlink_ = false;   // text mode only
    Pen pen_{};
    std::optional<TextCell> inputMark_;
    std::deque<Keystroke> typeAhead_;
    std::vector<InputEvent> arrived_;  // each wait's events; its storage is kept
    bool breakLatch_ = false;
    int restoreCount_ = 0;
};

}  // namespace medref
