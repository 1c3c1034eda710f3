#pragma once

// A Screen on the off-screen backend, with helpers to read what it shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "screen/backends/offscreen/backend.h"
#include "screen/screen.h"

namespace medref::testing {

// Records the holds and prompts a run goes through.
struct RecordingObserver : ScreenObserver {
    struct HoldRecord {
        int seconds;
        std::int64_t ticks;
    };
    std::vector<HoldRecord> holds;
    std::vector<TextCell> prompts;
    std::vector<ScreenMode> modes;
    int restores = 0;

    void onModeChange(ScreenMode mode) override { modes.push_back(mode); }
    void onHold(int seconds, std::int64_t ticks, const DisplayView&) override {
        holds.push_back({seconds, ticks});
    }
    void onPrompt(PromptKind, TextCell cell, const DisplayView&) override {
        prompts.push_back(cell);
    }
    void onRestoreDisplay(const DisplayView&) override { ++restores; }
};

class ScreenTest : public ::testing::Test {
  protected:
    OffscreenBackend backend;
    RecordingObserver observer;
    Screen screen{backend, &observer};

    // The text shown in a row from a column on, read back from the cells.
    std::string rowText(int row, int column, int length) const {
        std::string out;
        for (int c = column; c < column + length; ++c) {
            out += static_cast<char>(screen.cells().at(row, c).code);
        }
        return out;
    }

    // The set of pixel colours inside one cell of the current graphics mode.
    std::vector<int> cellColours(int row, int column) const {
        const ModeFacts& f = factsOf(*screen.mode());
        std::vector<int> seen;
        for (int y = (row - 1) * f.cellHeightPx; y < row * f.cellHeightPx; ++y) {
            for (int x = (column - 1) * f.cellWidthPx; x < column * f.cellWidthPx; ++x) {
                const int c = screen.surface().at(x, y);
                if (std::find(seen.begin(), seen.end(), c) == seen.end()) {
                    seen.push_back(c);
                }
            }
        }
        std::sort(seen.begin(), seen.end());
        return seen;
    }

    std::size_t countPixels(std::uint8_t colour) const {
        const auto& p = screen.surface().pixels();
        return static_cast<std::size_t>(std::count(p.begin(), p.end(), colour));
    }
};

}  // namespace medref::testing
