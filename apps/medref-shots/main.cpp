// medref-shots: runs the program on the off-screen backend with a scripted
// key sequence and the virtual clock, and records every screen it shows.

#include <cstring>
#include <iostream>
#include <stdexcept>
#include <string>

#include "navigation/program.h"
#include "screen/backends/offscreen_backend.h"
#include "shot_recorder.h"

namespace {

constexpr const char* Usage =
    R"(Usage: medref-shots --keys KEYS --out DIR

Runs medref off-screen with the keys given, on a virtual clock (holds take
no time), and writes to DIR:
  NNNN-hold.png    the screen each time a hold starts
  NNNN-prompt.png  the screen each time a prompt waits for its first key
  NNNN-end.png     the last screen, before the display is given back
  events.jsonl     one JSON object a line: mode, hold, prompt, answer,
                   restoreDisplay and end events, in order

KEYS is one argument. Characters stand for themselves, and:
  \r Enter   \b Backspace   \e Escape   \t Tab   \\ backslash   \{ brace
  \xNN       the character with code NN (hex)
  {LEFT} {RIGHT} {UP} {DOWN} {HOME} {END} {INSERT} {DELETE} {PGUP} {PGDN}
  {F1}..{F12} {ALT-X}   keys without a character
  {BREAK}    Ctrl+Break     {QUIT}  closing the window
Keys before a {BREAK} are typed at once (type-ahead); {BREAK} is pressed
when the program has read every key before it (at once when it comes
first), and the keys after it are typed right after it. When the keys run
out while a prompt waits, the run ends.

Example: medref-shots --keys '2\r3\r20\r7\r' --out shots/

Exit status: the program's own (0 for every designed end, 1 after a fatal
error), or 2 for bad arguments.
)";

int usageError(const std::string& message) {
    std::cerr << "medref-shots: " << message << "\nTry 'medref-shots --help'.\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string keys;
    std::string out;
    bool haveKeys = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << Usage;
            return 0;
        }
        if ((arg == "--keys" || arg == "--out") && i + 1 >= argc) {
            return usageError(arg + " needs a value");
        }
        if (arg == "--keys") {
            keys = argv[++i];
            haveKeys = true;
        } else if (arg == "--out") {
            out = argv[++i];
        } else {
            return usageError("unknown argument '" + arg + "'");
        }
    }
    if (out.empty()) {
        return usageError("--out DIR is required");
    }
    if (!haveKeys) {
        return usageError("--keys KEYS is required (use --keys '' for none)");
    }
    try {
        medref::OffscreenBackend backend(medref::parseKeyScript(keys));
        medref::ShotRecorder recorder(out);
        const medref::ProgramResult result = medref::runProgram(backend, &recorder);
        recorder.finish(result);
        std::cout << "medref-shots: " << recorder.shotCount() << " screens, ended by "
                  << medref::endReasonName(result.reason) << ", status " << result.exitStatus
                  << '\n';
        return result.exitStatus;
    } catch (const std::invalid_argument& e) {
        return usageError(std::string("bad --keys: ") + e.what());
    } catch (const std::exception& e) {
        std::cerr << "medref-shots: " << e.what() << '\n';
        return 1;
    }
}
