// The whole program under any keystroke stream: it never crashes, never works
// without end, never draws the input mark or a prompt off the grid, gives the
// display back exactly once, and ends with status 0 unless a typed number
// overflowed, which is the only fatal error its own calls can meet.
//
// Input bytes are keys: a byte 1 to 255 types that character code (13 is
// Enter, 8 Backspace, 27 Escape); a 0 byte takes the next byte as the choice
// of a key without a character, Ctrl+Break, closing the window or code 0.
// Plain text such as "2\r3\r20\r7\r" is therefore a valid input, so the seed
// corpus reads like the key scripts of the tests.
//
// Every pixel of the last screen must be a colour of its mode (none in text
// mode), and so must those of every held and prompting screen of one input
// in PixelCheckEvery (chosen by a hash of its bytes, so that a crash
// replays): reading every pixel at every step would cost more than the run.
//
// Most of a run's time is the drawing that every run does: the fills, the
// glyphs, and the pixel scroll after each answer on the last row, whose
// overlapping move the address sanitizer's runtime makes a byte at a time;
// and a fresh surface a run, which its allocator maps anew. What the speed
// (5,000 runs a second on one core is the goal, see
// bench/program-fuzz-speed) costs, none of it a property above:
// - The sanitizers' quarantine of freed memory is 4 MB, not 256 (see
//   __asan_default_options): a use after free is still found within a run
//   and for many runs after, but not once 4 MB have been freed since.
// - The pixel loops (glyphs, strokes, fills, the grid's and the surface's
//   block moves) go without the sanitizers' checks here
//   (fuzz/sanitizer_ignore.txt): the figure and fill fuzzers check that
//   code on any input.
// - Coverage steers by the program, not by this harness, the figure strings,
//   the fills or the glyphs (no coverage there), and the comparisons traced
//   are only those of the typed lines' readers (input_rules.cpp), not the
//   line editor's (see fuzz/CMakeLists.txt).

#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "fuzz_check.h"
#include "navigation/program.h"
#include "navigation/screen_registry.h"
#include "screen/backends/offscreen/backend.h"
#include "screen/mode_facts.h"
#include "screen/screen.h"

namespace {

using medref::fuzz::require;

using medref::DisplayView;
using medref::InputEvent;
using medref::Key;
using medref::Keystroke;
using medref::ScreenMode;
using medref::ScriptItem;
using medref::TextCell;

// A run never sees more keys than this, so every run ends.
constexpr std::size_t MaxScriptItems = 4096;
constexpr std::size_t MaxLineLength = 255;
constexpr TextCell ContinueCell{25, 2};
constexpr std::uint64_t PixelCheckEvery = 64;

// FNV-1a over bytes.
std::uint64_t digestOf(const std::uint8_t* data, std::size_t size) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= data[i];
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

bool checksEveryPixel(const std::uint8_t* data, std::size_t size) {
    return digestOf(data, size) % PixelCheckEvery == 0;
}

ScriptItem key(Key k, std::uint8_t code = 0) {
    return InputEvent::key(Keystroke{k, code});
}

const std::array<ScriptItem, 15> Specials{
    key(Key::Character, 0), key(Key::Left),         key(Key::Right),    key(Key::Up),
    key(Key::Down),         key(Key::Home),         key(Key::End),      key(Key::Insert),
    key(Key::Delete),       key(Key::PageUp),       key(Key::PageDown), key(Key::Function),
    key(Key::AltLetter),    InputEvent::breakKey(), InputEvent::quit(),
};

void decodeScript(const std::uint8_t* data, std::size_t size, std::vector<ScriptItem>& script) {
    script.clear();
    std::size_t i = 0;
    while (i < size && script.size() < MaxScriptItems) {
        const std::uint8_t byte = data[i++];
        if (byte != 0) {
            script.push_back(key(Key::Character, byte));
        } else if (i < size) {
            script.push_back(Specials[data[i++] % Specials.size()]);
        } else {
            script.push_back(Specials[0]);
        }
    }
}

bool inGrid(TextCell cell, const DisplayView& view) {
    return cell.row >= 1 && cell.row <= view.cells.rows() && cell.column >= 1 &&
           cell.column <= view.cells.columns();
}

void checkView(const DisplayView& view) {
    const medref::ModeFacts& facts = medref::factsOf(view.mode);
    require(view.cells.rows() == facts.rows && view.cells.columns() == facts.columns,
            "the text grid does not match the mode");
    if (facts.graphics) {
        require(
            view.surface.widthPx() == facts.widthPx && view.surface.heightPx() == facts.heightPx,
            "the surface does not match the mode");
    }
    require(!view.inputMark || inGrid(*view.inputMark, view), "the input mark left the grid");
}

// Every bit set in any of the bytes, eight bytes at a time.
std::uint64_t bitsOf(const std::uint8_t* bytes, std::size_t size) {
    std::uint64_t seen = 0;
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes + i, sizeof word);
        seen |= word;
    }
    for (; i < size; ++i) {
        seen |= bytes[i];
    }
    return seen;
}

// The surface holds every pixel of the mode, each a colour of the mode; text
// mode draws none.
void checkPixels(const DisplayView& view) {
    const medref::ModeFacts& facts = medref::factsOf(view.mode);
    const std::vector<std::uint8_t>& pixels = view.surface.pixels();
    require(pixels.size() == static_cast<std::size_t>(view.surface.widthPx()) *
                                 static_cast<std::size_t>(view.surface.heightPx()),
            "a surface without all its pixels");
    const std::uint64_t outside =
        0x0101010101010101ULL *
        static_cast<std::uint8_t>(facts.graphics ? ~facts.colourMask : 0xFF);
    require((bitsOf(pixels.data(), pixels.size()) & outside) == 0,
            facts.graphics ? "a pixel of a colour the mode does not have"
                           : "a pixel drawn in text mode");
}

// Storage that outlives a run: each run empties these and refills them.
// Nothing of one run's program state is in them.
struct RunBuffers {
    std::vector<ScriptItem> script;
    std::vector<InputEvent> keys;   // keystrokes delivered, not yet handed on
    std::vector<InputEvent> batch;  // what one wait of the off-screen backend brought
};

// Hands the off-screen backend's keystrokes to the program one at a time, and
// only when a prompt waits for a key, so that the display is presented, and
// checked, after every key the line editor takes. Ctrl+Break and closing the
// window pass straight through, in their place in the script.
class KeyByKeyBackend final : public medref::Backend {
  public:
    KeyByKeyBackend(medref::OffscreenBackend& inner, RunBuffers& buffers)
        : inner_(inner), keys_(buffers.keys), batch_(buffers.batch) {
        keys_.clear();
    }

    void present(const DisplayView& view) override {
        checkView(view);
        inner_.present(view);
    }

    void waitInput(std::optional<std::int64_t> deadlineNs,
                   std::vector<InputEvent>& arrived) override {
        if (!deadlineNs && nextKey_ < keys_.size()) {
            arrived.push_back(keys_[nextKey_++]);
            return;
        }
        batch_.clear();
        inner_.waitInput(deadlineNs, batch_);
        for (const InputEvent& event : batch_) {
            if (event.kind == InputEvent::Kind::Keystroke) {
                keys_.push_back(event);
            } else {
                arrived.push_back(event);
            }
        }
        if (!deadlineNs && arrived.empty() && nextKey_ < keys_.size()) {
            arrived.push_back(keys_[nextKey_++]);
        }
    }

    std::int64_t nowNs() override { return inner_.nowNs(); }
    void restoreDisplay() override { inner_.restoreDisplay(); }

  private:
    medref::OffscreenBackend& inner_;
    std::vector<InputEvent>& keys_;
    std::vector<InputEvent>& batch_;
    std::size_t nextKey_ = 0;
};

// Whether the screen last drawn is a menu of that name whose prompt is at the
// cell.
bool isMenuPromptOf(std::string_view screen, TextCell cell) {
    for (const medref::Menu* menu : medref::registeredMenus()) {
        if (menu->name == screen) {
            return menu->promptCell == cell;
        }
    }
    return false;
}

// Counts what the run does and checks each step as it happens.
class Watcher final : public medref::ScreenObserver {
  public:
    int holds = 0;
    int prompts = 0;
    int answers = 0;
    int restores = 0;
    bool lastNumberOverflowed = false;
    medref::ScreenIdentity shown{};
    bool checksEveryPixel = false;  // at every hold and prompt, not only the end

    void onScreen(const medref::ScreenIdentity& screen) override {
        require(!screen.name.empty(), "a screen drawn without a name in the registry");
        shown = screen;
    }
    void onModeChange(ScreenMode mode) override {
        require(mode == ScreenMode::Text || mode == ScreenMode::Graphics4 ||
                    mode == ScreenMode::Graphics16,
                "an unknown mode was selected");
    }
    void onHold(int seconds, std::int64_t ticks, const DisplayView& view) override {
        ++holds;
        checkView(view);
        if (checksEveryPixel) {
            checkPixels(view);
        }
        require(seconds == 2 || seconds == 3 || seconds == 4 || seconds == 10 || seconds == 15,
                "a hold of a length the program never uses");
        require(ticks == medref::holdTicks(seconds), "a hold of the wrong number of ticks");
    }
    void onPrompt(medref::PromptKind kind, TextCell cell, const DisplayView& view) override {
        ++prompts;
        checkView(view);
        if (checksEveryPixel) {
            checkPixels(view);
        }
        require(view.mode == ScreenMode::Graphics16, "a prompt outside mode 9");
        require(view.inputMark.has_value(), "a prompt without its input mark");
        const bool menu = kind == medref::PromptKind::Number;
        require(
            menu ? isMenuPromptOf(shown.name, cell) : shown.page != nullptr && cell == ContinueCell,
            "a prompt at a cell that the screen drawn has no prompt at");
    }
    void onNumberAnswer(const medref::Text& line, float value) override {
        ++answers;
        require(line.size() <= MaxLineLength, "a typed line longer than 255 codes");
        lastNumberOverflowed = std::isinf(value);
    }
    void onTextAnswer(const medref::Text& line, const medref::Text& answer) override {
        ++answers;
        require(line.size() <= MaxLineLength, "a typed line longer than 255 codes");
        require(answer.size() <= line.size(), "a text answer longer than its line");
        lastNumberOverflowed = false;
    }
    void onRestoreDisplay(const DisplayView& view) override {
        ++restores;
        checkView(view);
        checkPixels(view);
    }
};

int countEnters(const std::vector<ScriptItem>& script) {
    int enters = 0;
    for (const ScriptItem& item : script) {
        enters += item == key(Key::Character, 13) ? 1 : 0;
    }
    return enters;
}

bool contains(const std::vector<ScriptItem>& script, InputEvent::Kind kind) {
    for (const ScriptItem& item : script) {
        const InputEvent* event = std::get_if<InputEvent>(&item);
        if (event != nullptr && event->kind == kind) {
            return true;
        }
    }
    return false;
}

// Catches what the program writes to standard error during one run, at the
// descriptor, since the report goes out through C stdio. One memory file
// serves every run; it is emptied before each that follows a report.
class ErrorCapture {
  public:
    ErrorCapture() {
        static const int file = memfd_create("medref-fuzz-stderr", 0);
        static const int saved = dup(STDERR_FILENO);
        require(file >= 0 && saved >= 0, "cannot make a file for standard error");
        file_ = file;
        saved_ = saved;
        std::fflush(stderr);
        // The file's offset is where the last run stopped writing: most runs
        // write nothing, and then there is nothing to empty.
        if (lseek(file_, 0, SEEK_CUR) != 0) {
            require(ftruncate(file_, 0) == 0 && lseek(file_, 0, SEEK_SET) == 0,
                    "cannot empty the file for standard error");
        }
        require(dup2(file_, STDERR_FILENO) >= 0, "cannot take standard error");
    }
    ~ErrorCapture() {
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
    }
    ErrorCapture(const ErrorCapture&) = delete;
    ErrorCapture& operator=(const ErrorCapture&) = delete;
    std::string text() const {
        std::fflush(stderr);
        std::string text;
        const off_t written = lseek(file_, 0, SEEK_CUR);
        std::array<char, 512> chunk{};
        for (off_t at = 0; at < written;) {
            const ssize_t got = pread(file_, chunk.data(), chunk.size(), at);
            if (got <= 0) {
                break;
            }
            text.append(chunk.data(), static_cast<std::size_t>(got));
            at += got;
        }
        return text;
    }

  private:
    int file_ = -1;
    int saved_ = -1;
};

void checkEnd(const medref::ProgramResult& result, const Watcher& watcher,
              const std::vector<ScriptItem>& script, const std::string& errors) {
    using medref::EndReason;
    require(result.reason != EndReason::DisplayLost, "the off-screen display was lost");
    // The screen's report is wiped with the display, so it goes to standard
    // error as well, and nothing else ever does.
    require(errors == (result.report.empty() ? "" : result.report + "\n"),
            "standard error does not hold exactly the report");
    if (result.reason == EndReason::FatalError) {
        require(result.exitStatus == 1, "a fatal error that ends with status 0");
        require(std::string_view(result.report).starts_with("Error 6  at pgm-ctr: "),
                "a fatal error other than an overflowing typed number");
        require(watcher.lastNumberOverflowed, "a fatal error without an overflowing answer");
    } else {
        require(result.exitStatus == 0, "a designed end with a non-zero status");
        require(result.report.empty(), "a report without a fatal error");
        require(!watcher.lastNumberOverflowed, "an overflowing answer that was not fatal");
    }
    if (result.reason == EndReason::UserBreak) {
        require(contains(script, InputEvent::Kind::Break), "a user break nobody pressed");
    }
    if (result.reason == EndReason::DisplayClosed) {
        require(contains(script, InputEvent::Kind::Quit), "a window closed by nobody");
    }
}

// One run of the program on the script, with every property checked.
void runAndCheck(RunBuffers& buffers, bool checkingEveryPixel) {
    medref::OffscreenBackend offscreen(buffers.script);
    KeyByKeyBackend backend(offscreen, buffers);
    Watcher watcher;
    watcher.checksEveryPixel = checkingEveryPixel;
    std::string errors;
    medref::ProgramResult result{};
    {
        const ErrorCapture capture;
        result = medref::runProgram(backend, &watcher);
        errors = capture.text();
    }
    const std::vector<ScriptItem>& script = buffers.script;

    require(offscreen.restoreCount() == 1, "the display was not given back exactly once");
    require(watcher.restores == 1, "the last screen was not seen exactly once");
    checkEnd(result, watcher, script, errors);
    // Every line is ended by an Enter, each answer leads to at most one hold
    // before the next prompt, and the title notice holds once: the run's work
    // is bounded by its keys, so it cannot go on for ever.
    require(watcher.answers <= countEnters(script), "an answer without an Enter");
    require(watcher.prompts <= watcher.answers + 1, "a prompt that no answer led to");
    require(watcher.holds <= watcher.answers + 1, "a hold that no answer led to");
}

}  // namespace

// The address sanitizer keeps freed memory out of use for a while (its
// quarantine, 256 MB by default), so that a use after free lands on poisoned
// memory. Every run builds a fresh Screen, so each run's memory came from far
// back in a quarantine that size, cold in every cache; a run reads and
// writes its grids a few times over, and that took a sixth of its time. Four
// MB still holds all a run frees (a few hundred kilobytes, most of it the
// surface) and the dozen runs before it. ASAN_OPTIONS overrides this.
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=4";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static RunBuffers buffers;
    decodeScript(data, size, buffers.script);
    runAndCheck(buffers, checksEveryPixel(data, size));
    return 0;
}
