#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "navigation/program.h"
#include "screen/screen_observer.h"

namespace medref {

// A note on a line of a screen, as the atlas lists it under the screen.
struct AtlasNote {
    int row = 0;
    std::string kind;    // "wrong", "dated", ...
    std::string quoted;  // the stored text it is about
    std::string text;
};

// One distinct screen of the atlas.
struct AtlasEntry {
    std::string name;  // what it shows: "main-menu", "abbrev-page-03", ...
    std::string file;  // NN-name.png, numbered in the order the screens first appear
    bool atPrompt = false;
    int holdSeconds = 0;           // held screens
    std::vector<AtlasNote> notes;  // the notes on the lines it shows
};

// The notes on the lines of the screen: those of the reference's page that
// holds the very lines the screen draws.
std::vector<AtlasNote> notesOnScreen(const ScreenIdentity& screen);

// Writes one PNG of each distinct screen the first time a run shows it: a
// prompt screen as its prompt waits for the first key (with the input mark),
// a held screen as its hold starts, under the name the program gives it as
// it draws it. A screen drawn without a name is written too, as
// NN-unknown.png, so that a person can see what was not recognised.
class AtlasWriter final : public ScreenObserver {
  public:
    explicit AtlasWriter(std::filesystem::path folder);

    void onScreen(const ScreenIdentity& screen) override { shown_ = screen; }
    void onHold(int seconds, std::int64_t ticks, const DisplayView& view) override;
    void onPrompt(PromptKind kind, TextCell cell, const DisplayView& view) override;

    // Writes index.html, showing every screen in order with its name.
    void finish() const;

    const std::vector<AtlasEntry>& entries() const { return entries_; }
    int unknownScreens() const { return unknown_; }
    // The screens of the program that the run never showed.
    std::vector<std::string> missing() const;

  private:
    void record(const DisplayView& view, bool atPrompt, int seconds);

    std::filesystem::path folder_;
    ScreenIdentity shown_{};
    std::vector<AtlasEntry> entries_;
    int unknown_ = 0;
};

struct AtlasResult {
    ProgramResult program;
    std::vector<AtlasEntry> entries;
    std::vector<std::string> missing;
    int unknownScreens = 0;

    // Every screen of the program appeared, each was recognised, and the run
    // came to a designed end.
    bool complete() const {
        return missing.empty() && unknownScreens == 0 && program.exitStatus == 0;
    }
};

// Runs the program off-screen with the keys (a key script) and writes the
// atlas of what it shows into the folder.
AtlasResult writeAtlas(const std::filesystem::path& folder, std::string_view keys);

}  // namespace medref
