// medref-shots: runs the program on the off-screen backend with a scripted
// key sequence and the virtual clock, and records every screen it shows; or
// writes the atlas of every distinct screen of the program.

#include <cstring>
#include <iostream>
#include <stdexcept>
#include <string>

#include "atlas_writer.h"
#include "lookup/notes_key.h"
#include "navigation/program.h"
#include "navigation/tour.h"
#include "screen/backends/offscreen/backend.h"
#include "screen/echo.h"
#include "shot_recorder.h"

namespace {

constexpr const char* Usage =
    R"(Usage: medref-shots --keys KEYS --out DIR
       medref-shots --atlas DIR

Runs medref off-screen with the keys given, on a virtual clock (holds take
no time), and writes to DIR:
  NNNN-hold.png    the screen each time a hold starts
  NNNN-prompt.png  the screen each time a prompt waits for its first key
  NNNN-notes.png   each page of notes the notes key shows
  NNNN-end.png     the last screen, before the display is given back
  events.jsonl     one JSON object a line: mode, hold, prompt, answer,
                   notes, restoreDisplay and end events, in order

KEYS is one argument. Characters stand for themselves, and:
  \r Enter   \b Backspace   \e Escape   \t Tab   \\ backslash   \{ brace
  \xNN       the character with code NN (hex)
  {LEFT} {RIGHT} {UP} {DOWN} {HOME} {END} {INSERT} {DELETE} {PGUP} {PGDN}
  {F3}..{F12} {ALT-X}   keys without a character
  {F2} {F1}  the notes key  {BREAK} Ctrl+Break  {QUIT} closing the window
  {WAIT-N}   N seconds pass (virtual) before the keys after it
Keys before a {BREAK} are typed at once (type-ahead); {BREAK} is pressed
when the program has read every key before it (at once when it comes
first), and the keys after it are typed right after it. The keys after a
{WAIT-N} come N seconds after those before it: '4\r1\r{WAIT-6}{F2}'
shows the CPR page's notes 2 seconds into its hold. When the keys run
out while a prompt waits, the run ends.

Example: medref-shots --keys '2\r3\r20\r7\r' --out shots/

--atlas DIR runs the tour (built in; tools/tour-keys.txt holds it) and writes one
PNG of every distinct screen, named by what it shows (01-title.png,
02-main-menu.png, ...), prompt screens at their prompt and held screens at
their hold, and index.html showing them all in order.

Exit status: the program's own (0 for every designed end, 1 after a fatal
error), or 2 for bad arguments. --atlas: 0 when every screen of the program
appeared and was recognised, 1 otherwise.
)";

int usageError(const std::string& message) {
    std::cerr << "medref-shots: " << message << "\nTry 'medref-shots --help'.\n";
    return 2;
}

struct Arguments {
    std::string keys;
    std::string out;
    std::string atlas;
    bool haveKeys = false;
};

int replay(const Arguments& args) {
    medref::OffscreenBackend backend(medref::parseKeyScript(args.keys));
    medref::ShotRecorder recorder(args.out);
    const medref::ProgramResult result =
        medref::runProgram(backend, &recorder, {}, &medref::lookup::referenceNotes());
    recorder.finish(result);
    std::cout << "medref-shots: " << recorder.shotCount() << " screens, ended by "
              << medref::endReasonName(result.reason) << ", status " << result.exitStatus << '\n';
    return result.exitStatus;
}

int atlas(const Arguments& args) {
    const medref::AtlasResult result = medref::writeAtlas(args.atlas, medref::tourKeys());
    std::cout << "medref-shots: atlas of " << result.entries.size() << " screens in "
              << medref::echoed(args.atlas, medref::EchoLength::Whole) << '\n';
    for (const std::string& name : result.missing) {
        std::cerr << "medref-shots: the tour never shows " << name << '\n';
    }
    if (result.unknownScreens > 0) {
        std::cerr << "medref-shots: " << result.unknownScreens
                  << " screens matched no screen of the program (see NN-unknown.png)\n";
    }
    if (result.program.exitStatus != 0) {
        std::cerr << "medref-shots: the tour ended by "
                  << medref::endReasonName(result.program.reason) << '\n';
    }
    return result.complete() ? 0 : 1;
}

// Reads the arguments; returns false after reporting a usage error.
bool parse(int argc, char** argv, Arguments& args, int& status) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << Usage;
            status = 0;
            return false;
        }
        if ((arg == "--keys" || arg == "--out" || arg == "--atlas") && i + 1 >= argc) {
            status = usageError(arg + " needs a value");
            return false;
        }
        if (arg == "--keys") {
            args.keys = argv[++i];
            args.haveKeys = true;
        } else if (arg == "--out") {
            args.out = argv[++i];
        } else if (arg == "--atlas") {
            args.atlas = argv[++i];
        } else {
            status = usageError("unknown argument '" + medref::echoed(arg) + "'");
            return false;
        }
    }
    if (!args.atlas.empty()) {
        if (args.haveKeys || !args.out.empty()) {
            status = usageError("--atlas DIR takes no --keys or --out");
            return false;
        }
        return true;
    }
    if (args.out.empty()) {
        status = usageError("--out DIR is required");
        return false;
    }
    if (!args.haveKeys) {
        status = usageError("--keys KEYS is required (use --keys '' for none)");
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Arguments args;
    int status = 0;
    if (!parse(argc, argv, args, status)) {
        return status;
    }
    try {
        return args.atlas.empty() ? replay(args) : atlas(args);
    } catch (const std::invalid_argument& e) {
        return usageError("bad --keys: " + medref::echoed(e.what(), medref::EchoLength::Whole));
    } catch (const std::exception& e) {
        // The library's own errors (a folder that cannot be made) name the
        // path as given.
        std::cerr << "medref-shots: " << medref::echoed(e.what(), medref::EchoLength::Whole)
                  << '\n';
        return 1;
    }
}
