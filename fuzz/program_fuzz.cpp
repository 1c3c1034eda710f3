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
// Every input runs with the pixels skipped, and every property above is
// checked on it: they read only the modes, the text cells, the input mark,
// the events, standard error and the end. One input in PixelSampleEvery
// (chosen by a hash of its bytes, so that a crash replays) runs a second time
// with the pixels drawn, and both runs are compared: the same screens, modes,
// holds, prompts, answers and end, and the same cells, mode and input mark at
// every present. Every pixel of that run must be a colour of its mode (none
// in text mode) at each hold, prompt and at the end. What the other inputs
// give up: the glyph, stroke, fill and input-mark pixel code runs only on the
// sample, so a fault there (an out-of-bounds write, say) is found only by an
// input that hashes into it, or by the figure and fill fuzzers.
//
// What else the speed (over 5,000 runs a second on one core, see
// bench/program-fuzz-speed) costs, none of it a property above:
// - The sanitizers' quarantine of freed memory is 4 MB, not 256 (see
//   __asan_default_options): a use after free is still found within a run
//   and for many runs after, but not once 4 MB have been freed since.
// - Built by clang under the address sanitizer, the cell grid's block moves,
//   fills and printed runs go without the sanitizers' checks, inside bounds
//   the grid checks itself (a run past its row or a scroll past its last row
//   is an exception, so an internal error, which fails the end's check).
// - Without pixels, where a figure leaves the pen is kept from its first
//   drawing in the process (Screen::drawFigure): a figure string is read and
//   checked by the sanitizers only the first time it is drawn from that pen.
// - Coverage steers by the program, not by this harness, the figure strings,
//   the fills or the glyphs (no coverage there), and the comparisons traced
//   are only those of the typed lines' readers (input_rules.cpp), not the
//   line editor's (see fuzz/CMakeLists.txt).

#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fuzz_check.h"
#include "navigation/program.h"
#include "navigation/screen_registry.h"
#include "screen/backends/offscreen/offscreen_backend.h"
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
constexpr std::uint64_t PixelSampleEvery = 256;

using Pixels = medref::OffscreenBackend::Pixels;

// The loops below read every cell and pixel at each step, within the vector
// they are given: the sanitizers' checks of their loads and pointer steps say
// nothing about the program and took much of a sampled run's time, so they
// go without. They take bare pointers, since a checked call cannot be
// inlined into them.
#define MEDREF_UNCHECKED_READS __attribute__((no_sanitize("address", "undefined")))

// FNV-1a over bytes, or a word at a time.
class Digest {
  public:
    MEDREF_UNCHECKED_READS void add(std::uint64_t value) {
        hash_ ^= value;
        hash_ *= 0x100000001b3ULL;
        hash_ ^= hash_ >> 29;
    }
    MEDREF_UNCHECKED_READS void addBytes(const std::uint8_t* data, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i) {
            addByte(data[i]);
        }
    }
    MEDREF_UNCHECKED_READS void addText(std::string_view text) {
        add(text.size());
        addBytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    }
    MEDREF_UNCHECKED_READS std::uint64_t value() const { return hash_; }

  private:
    MEDREF_UNCHECKED_READS void addByte(std::uint8_t byte) {
        hash_ ^= byte;
        hash_ *= 0x100000001b3ULL;
    }
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

bool drawsPixelsToo(const std::uint8_t* data, std::size_t size) {
    Digest digest;
    digest.addBytes(data, size);
    return digest.value() % PixelSampleEvery == 0;
}

ScriptItem key(Key k, std::uint8_t code = 0) {
    return ScriptItem{ScriptItem::Kind::Keystroke, Keystroke{k, code}};
}

const std::array<ScriptItem, 15> Specials{
    key(Key::Character, 0),
    key(Key::Left),
    key(Key::Right),
    key(Key::Up),
    key(Key::Down),
    key(Key::Home),
    key(Key::End),
    key(Key::Insert),
    key(Key::Delete),
    key(Key::PageUp),
    key(Key::PageDown),
    key(Key::Function),
    key(Key::AltLetter),
    ScriptItem{ScriptItem::Kind::Break, {}},
    ScriptItem{ScriptItem::Kind::Quit, {}},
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
MEDREF_UNCHECKED_READS std::uint64_t bitsOf(const std::uint8_t* bytes, std::size_t size) {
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

// A drawn surface holds every pixel of the mode, each a colour of the mode;
// text mode draws none.
void checkPixels(const DisplayView& view) {
    const medref::ModeFacts& facts = medref::factsOf(view.mode);
    const std::vector<std::uint8_t>& pixels = view.surface.pixels();
    require(view.surface.holdsPixels() &&
                pixels.size() == static_cast<std::size_t>(view.surface.widthPx()) *
                                     static_cast<std::size_t>(view.surface.heightPx()),
            "a drawn surface without all its pixels");
    const std::uint64_t outside =
        0x0101010101010101ULL *
        static_cast<std::uint8_t>(facts.graphics ? ~facts.colourMask : 0xFF);
    require((bitsOf(pixels.data(), pixels.size()) & outside) == 0,
            facts.graphics ? "a pixel of a colour the mode does not have"
                           : "a pixel drawn in text mode");
}

// Bytes into the digest, eight at a time, in four lanes that do not wait for
// one another, so that digesting a grid at every step costs little.
MEDREF_UNCHECKED_READS void addWords(Digest& digest, const std::uint8_t* bytes,
                                     std::size_t size) {
    // A plain array: a checked call (std::array's) cannot be inlined here.
    constexpr std::size_t Lanes = 4;
    Digest lanes[Lanes];  // NOLINT(*-avoid-c-arrays)
    std::size_t i = 0;
    for (; i + 8 * Lanes <= size; i += 8 * Lanes) {
        for (std::size_t lane = 0; lane < Lanes; ++lane) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes + i + 8 * lane, sizeof word);
            lanes[lane].add(word);
        }
    }
    for (const Digest& lane : lanes) {
        digest.add(lane.value());
    }
    digest.addBytes(bytes + i, size - i);
}

// The cells, the mode and the input mark as one number.
std::uint64_t digestOf(const DisplayView& view) {
    Digest digest;
    digest.add(static_cast<std::uint64_t>(view.mode));
    digest.add(view.inputMark
                   ? static_cast<std::uint64_t>(view.inputMark->row * 1000 + view.inputMark->column)
                   : 0);
    const std::span<const medref::Cell> cells = view.cells.all();
    addWords(digest, reinterpret_cast<const std::uint8_t*>(cells.data()), cells.size_bytes());
    return digest.value();
}

// What a run showed, step by step, when it is to be compared with another.
struct Trace {
    std::vector<std::uint64_t> steps;
    void add(std::uint64_t tag, std::uint64_t value) {
        steps.push_back(tag);
        steps.push_back(value);
    }
    // Each step's pixels are checked in the run that draws them.
    void addView(std::uint64_t tag, const DisplayView& view) {
        add(tag, digestOf(view));
        if (view.surface.holdsPixels()) {
            checkPixels(view);
        }
    }
};

// Storage that outlives a run, so that a run allocates no more than the
// program itself does: each run empties these and refills them. Nothing of
// one run's program state is in them.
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
    KeyByKeyBackend(medref::OffscreenBackend& inner, RunBuffers& buffers, Trace* trace)
        : inner_(inner), keys_(buffers.keys), batch_(buffers.batch), trace_(trace) {
        keys_.clear();
    }

    void present(const DisplayView& view) override {
        checkView(view);
        require(view.surface.holdsPixels() == inner_.readsPixels(),
                "the surface does not hold pixels exactly when they are drawn");
        if (trace_ != nullptr) {
            trace_->add(1, digestOf(view));
        }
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
    bool readsPixels() const override { return inner_.readsPixels(); }

  private:
    medref::OffscreenBackend& inner_;
    std::vector<InputEvent>& keys_;
    std::vector<InputEvent>& batch_;
    std::size_t nextKey_ = 0;
    Trace* trace_;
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
    Trace* trace = nullptr;

    void onScreen(const medref::ScreenIdentity& screen) override {
        require(!screen.name.empty(), "a screen drawn without a name in the registry");
        shown = screen;
        if (trace != nullptr) {
            Digest name;
            name.addText(screen.name);
            trace->add(2, name.value());
        }
    }
    void onModeChange(ScreenMode mode) override {
        if (trace != nullptr) {
            trace->add(3, static_cast<std::uint64_t>(mode));
        }
        require(mode == ScreenMode::Text || mode == ScreenMode::Graphics4 ||
                    mode == ScreenMode::Graphics16,
                "an unknown mode was selected");
    }
    void onHold(int seconds, std::int64_t ticks, const DisplayView& view) override {
        ++holds;
        checkView(view);
        if (trace != nullptr) {
            trace->add(4, static_cast<std::uint64_t>(seconds));
            trace->addView(5, view);
        }
        require(seconds == 2 || seconds == 3 || seconds == 4 || seconds == 10 || seconds == 15,
                "a hold of a length the program never uses");
        require(ticks == medref::holdTicks(seconds), "a hold of the wrong number of ticks");
    }
    void onPrompt(medref::PromptKind kind, TextCell cell, const DisplayView& view) override {
        ++prompts;
        checkView(view);
        if (trace != nullptr) {
            trace->add(6, static_cast<std::uint64_t>(kind) << 32 |
                              static_cast<std::uint64_t>(cell.row * 1000 + cell.column));
            trace->addView(7, view);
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
        if (trace != nullptr) {
            Digest answer;
            answer.addText(line);
            answer.add(std::bit_cast<std::uint32_t>(value));
            trace->add(8, answer.value());
        }
    }
    void onTextAnswer(const medref::Text& line, const medref::Text& answer) override {
        ++answers;
        require(line.size() <= MaxLineLength, "a typed line longer than 255 codes");
        require(answer.size() <= line.size(), "a text answer longer than its line");
        lastNumberOverflowed = false;
        if (trace != nullptr) {
            Digest both;
            both.addText(line);
            both.addText(answer);
            trace->add(9, both.value());
        }
    }
    void onRestoreDisplay(const DisplayView& view) override {
        ++restores;
        checkView(view);
        if (trace != nullptr) {
            trace->addView(10, view);
        }
    }
};

int countEnters(const std::vector<ScriptItem>& script) {
    int enters = 0;
    for (const ScriptItem& item : script) {
        enters += item == key(Key::Character, 13) ? 1 : 0;
    }
    return enters;
}

bool contains(const std::vector<ScriptItem>& script, ScriptItem::Kind kind) {
    for (const ScriptItem& item : script) {
        if (item.kind == kind) {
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
        require(contains(script, ScriptItem::Kind::Break), "a user break nobody pressed");
    }
    if (result.reason == EndReason::DisplayClosed) {
        require(contains(script, ScriptItem::Kind::Quit), "a window closed by nobody");
    }
}

// One run of the program on the script, with every property checked.
void runAndCheck(RunBuffers& buffers, Pixels pixels, Trace* trace) {
    // The script goes to the backend and comes back after the run, so that
    // its storage serves every run.
    medref::OffscreenBackend offscreen(std::move(buffers.script), pixels);
    KeyByKeyBackend backend(offscreen, buffers, trace);
    Watcher watcher;
    watcher.trace = trace;
    std::string errors;
    medref::ProgramResult result{};
    {
        const ErrorCapture capture;
        result = medref::runProgram(backend, &watcher);
        errors = capture.text();
    }
    buffers.script = offscreen.takeScript();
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
    if (trace != nullptr) {
        Digest end;
        end.add(static_cast<std::uint64_t>(result.reason));
        end.add(static_cast<std::uint64_t>(result.exitStatus));
        end.addText(result.report);
        end.addText(errors);
        trace->add(11, end.value());
    }
}

}  // namespace

// The address sanitizer keeps freed memory out of use for a while (its
// quarantine, 256 MB by default), so that a use after free lands on poisoned
// memory. Every run builds a fresh Screen, so each run's memory came from far
// back in a quarantine that size, cold in every cache; a run reads and
// writes its grids a few times over, and that took a sixth of its time. Four
// MB still holds all a run frees (some tens of kilobytes; a few hundred with
// the pixels drawn) and the runs before it. ASAN_OPTIONS overrides this.
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=4";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static RunBuffers buffers;
    decodeScript(data, size, buffers.script);
    if (!drawsPixelsToo(data, size)) {
        runAndCheck(buffers, Pixels::Skipped, nullptr);
        return 0;
    }
    Trace skipped;
    Trace drawn;
    runAndCheck(buffers, Pixels::Skipped, &skipped);
    runAndCheck(buffers, Pixels::Drawn, &drawn);
    require(skipped.steps == drawn.steps, "drawing the pixels changed what the run did");
    return 0;
}
