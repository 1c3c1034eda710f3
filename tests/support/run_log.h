#pragma once

// Runs the whole program off-screen with a key script and records each hold
// and prompt with the text on screen at that moment.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "navigation/program.h"
#include "screen/backends/offscreen/backend.h"

namespace medref::testing {

struct Step {
    enum class Kind : std::uint8_t { Hold, Prompt } kind;
    ScreenMode mode;
    int seconds = 0;  // holds
    std::int64_t ticks = 0;
    TextCell cell{};                   // prompts
    std::array<std::string, 25> rows;  // the text of every row, blanks included
    std::string name;                  // the screen's name in the registry

    bool shows(std::string_view text) const {
        for (const std::string& row : rows) {
            if (row.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};

struct RunLog {
    std::vector<Step> steps;
    ProgramResult result;
    int backendRestores = 0;
    int observedRestores = 0;
};

class StepRecorder final : public ScreenObserver {
  public:
    explicit StepRecorder(RunLog& log) : log_(log) {}
    void onScreen(const ScreenIdentity& screen) override { shown_ = screen.name; }
    void onHold(int seconds, std::int64_t ticks, const DisplayView& view) override {
        Step s = capture(Step::Kind::Hold, view);
        s.seconds = seconds;
        s.ticks = ticks;
        s.name = shownName();
        log_.steps.push_back(std::move(s));
    }
    void onPrompt(PromptKind kind, TextCell cell, const DisplayView& view) override {
        Step s = capture(Step::Kind::Prompt, view);
        s.cell = cell;
        // A page waiting at its continue prompt: "category-page-01?".
        s.name = shownName() + (kind == PromptKind::TextAnswer ? "?" : "");
        log_.steps.push_back(std::move(s));
    }
    void onRestoreDisplay(const DisplayView&) override { ++log_.observedRestores; }

  private:
    static Step capture(Step::Kind kind, const DisplayView& view) {
        Step s{kind, view.mode, 0, 0, {}, {}, {}};
        for (int row = 1; row <= view.cells.rows(); ++row) {
            for (int column = 1; column <= view.cells.columns(); ++column) {
                s.rows[static_cast<std::size_t>(row - 1)] +=
                    static_cast<char>(view.cells.at(row, column).code);
            }
        }
        return s;
    }
    // "unknown" for a screen the program drew without naming it.
    std::string shownName() const { return shown_.empty() ? "unknown" : std::string(shown_); }
    RunLog& log_;
    std::string_view shown_;
};

inline RunLog runWithKeys(std::string_view keys) {
    RunLog log;
    OffscreenBackend backend(parseKeyScript(keys));
    StepRecorder recorder(log);
    log.result = runProgram(backend, &recorder);
    log.backendRestores = backend.restoreCount();
    return log;
}

}  // namespace medref::testing
