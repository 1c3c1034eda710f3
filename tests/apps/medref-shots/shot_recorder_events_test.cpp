// The recorder's event log: one JSON object a line, a typed line's codes as
// the characters they stand for on the screen.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "navigation/program.h"
#include "screen/backends/offscreen/backend.h"
#include "shot_recorder.h"

namespace medref {
namespace {

namespace fs = std::filesystem;

// The first answer event of a run of the keys.
std::string answerEvent(const std::string& keys) {
    const fs::path folder =
        fs::path(::testing::TempDir()) / ("medref-events-" + std::to_string(getpid()));
    fs::remove_all(folder);
    OffscreenBackend backend(parseKeyScript(keys));
    ShotRecorder recorder(folder);
    recorder.finish(runProgram(backend, &recorder));
    std::ifstream events(folder / "events.jsonl");
    std::string line;
    std::string found;
    while (found.empty() && std::getline(events, line)) {
        if (line.starts_with(R"({"event":"answer")")) {
            found = line;
        }
    }
    fs::remove_all(folder);
    return found;
}

TEST(ShotRecorderEvents, ATypedLineIsWrittenAsTheCharactersOnTheScreen) {
    struct Case {
        const char* what;
        const char* keys;  // at the main menu; 7 quits
        const char* line;  // the answer event's "line", as it is written
    } cases[] = {
        {"a code page letter", "7\\x82\\r", "7\u00e9"},
        {"a small picture", "7\\x01\\r", "7\u263a"},
        {"the last two codes", "7\\x7f\\xff\\r", "7\u2302\u00a0"},
        {"a key without a character", "7{F5}\\r", "7\\u0000"},
        {"a quote and a backslash", "7\"\\\\\\r", "7\\\"\\\\"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(answerEvent(c.keys),
                  std::string(R"({"event":"answer","kind":"number","line":")") + c.line +
                      R"(","value":"7","bits":"0x40e00000"})")
            << c.what;
    }
}

}  // namespace
}  // namespace medref
