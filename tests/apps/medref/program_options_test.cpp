// The medref program's command line and its choice of display.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "child_process.h"
#include "lookup/reference.h"

namespace medref::testing {
namespace {

using std::chrono::seconds;

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

Outcome run(const std::vector<std::string>& arguments) {
    TempDir dir;
    ChildProcess::Options options;
    options.argv = {MEDREF_PROGRAM};
    options.argv.insert(options.argv.end(), arguments.begin(), arguments.end());
    // No display and no terminal: standard input and output are files.
    options.unsetEnv = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
    options.stdoutPath = dir.file("out");
    options.stderrPath = dir.file("err");
    ChildProcess program(options);
    const int status = shellStatus(program.waitFor(seconds(20)));
    return {status, readFile(dir.file("out")), readFile(dir.file("err"))};
}

int lines(const std::string& text) {
    int n = 0;
    for (char c : text) {
        n += c == '\n' ? 1 : 0;
    }
    return n;
}

TEST(ProgramOptions, HelpAndVersionAnswerAndExit) {
    const Outcome help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Usage: medref [--window | --terminal]\n", 0), 0u) << help.out;
    EXPECT_EQ(help.err, "");
    const Outcome version = run({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("medref ", 0), 0u) << version.out;
    EXPECT_EQ(lines(version.out), 1) << version.out;
}

TEST(ProgramOptions, AnythingElseIsAUsageError) {
    const std::vector<std::vector<std::string>> cases = {
        {"--colour"}, {"7"}, {"--window", "--terminal"}, {"--window", "extra"}};
    for (const auto& arguments : cases) {
        const Outcome o = run(arguments);
        EXPECT_EQ(o.status, 2) << arguments.front();
        EXPECT_EQ(o.out, "") << arguments.front();
        EXPECT_EQ(o.err.rfind("medref: ", 0), 0u) << o.err;
        EXPECT_EQ(lines(o.err), 1) << o.err;
    }
}

// What the message repeats of a wrong argument sends no control to the
// terminal: neither C0 nor C1, as a byte or in UTF-8.
TEST(ProgramOptions, AWrongArgumentIsEchoedHarmless) {
    struct Case {
        std::string argument;
        std::string echoed;
    };
    const Case cases[] = {
        {"\x1b[2J", "?[2J"},
        {"\x9b"
         "2J",
         "?2J"},
        {"\xc2\x9b"
         "2J",
         "?2J"},
    };
    for (const Case& c : cases) {
        const Outcome o = run({c.argument});
        EXPECT_EQ(o.status, 2) << c.echoed;
        EXPECT_EQ(o.err, "medref: unknown argument '" + c.echoed + "' (try 'medref --help')\n");
    }
}

// A pseudo-terminal's terminal side, by name, for a program that must be
// started on a terminal; nothing is read from it.
class NamedTerminal {
  public:
    NamedTerminal() : master_(posix_openpt(O_RDWR | O_NOCTTY)) {
        if (master_ >= 0 && grantpt(master_) == 0 && unlockpt(master_) == 0) {
            name_ = ptsname(master_);
        }
    }
    ~NamedTerminal() {
        if (master_ >= 0) {
            close(master_);
        }
    }
    NamedTerminal(const NamedTerminal&) = delete;
    NamedTerminal& operator=(const NamedTerminal&) = delete;
    const std::string& name() const { return name_; }

  private:
    int master_;
    std::string name_;
};

// Values from the environment that a message repeats reach standard error
// with their control bytes shown harmlessly, as arguments do: a terminal
// title sequence in DISPLAY or TERM must not retitle the user's terminal.
TEST(ProgramOptions, ValuesFromTheEnvironmentAreEchoedHarmless) {
    struct Case {
        const char* name;
        std::string argument;
        std::string setting;
        bool onATerminal;
        std::string says;
    };
    const std::string title = "\x1b]2;PWNED\x07";
    const Case cases[] = {
        {"DISPLAY", "--window", "DISPLAY=" + title, false, "display ?]2;PWNED?"},
        {"TERM", "--terminal", "TERM=" + title, true, "terminal type '?]2;PWNED?' (TERM)"},
        {"TERM with a C1 control", "--terminal",
         "TERM=\xc2\x9b"
         "2J",
         true, "terminal type '?2J' (TERM)"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        NamedTerminal terminal;
        ASSERT_FALSE(terminal.name().empty()) << "no pseudo-terminal";
        ChildProcess::Options options;
        options.argv = {MEDREF_PROGRAM, c.argument};
        options.unsetEnv = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
        options.setEnv = {c.setting};
        if (c.onATerminal) {
            options.stdinPath = terminal.name();
            options.stdoutPath = terminal.name();
        }
        options.stderrPath = dir.file("err");
        ChildProcess program(options);
        EXPECT_EQ(shellStatus(program.waitFor(seconds(20))), 1) << c.name;
        const std::string err = readFile(dir.file("err"));
        EXPECT_NE(err.find(c.says), std::string::npos) << c.name << ": " << err;
        ASSERT_FALSE(err.empty()) << c.name;
        for (std::size_t i = 0; i + 1 < err.size(); ++i) {
            const auto byte = static_cast<unsigned char>(err[i]);
            EXPECT_FALSE(byte < 0x20 || byte == 0x7F || byte == 0x9B)
                << c.name << ": byte " << static_cast<int>(byte) << " at " << i << " of " << err;
        }
    }
}

TEST(ProgramOptions, WithoutADisplayOrATerminalItSaysSoInOneLine) {
    struct Case {
        std::vector<std::string> arguments;
        std::string says;
    };
    const Case cases[] = {
        {{}, "no display to show on"},
        {{"--window"}, "cannot open a window"},
        {{"--terminal"}, "not a terminal"},
        // A screen named well opens no more than the program does.
        {{"open", "class", "13"}, "no display to show on"},
        {{"open", "--terminal", "cpr"}, "not a terminal"},
    };
    for (const Case& c : cases) {
        const Outcome o = run(c.arguments);
        const std::string name = c.arguments.empty() ? "(none)" : c.arguments.front();
        EXPECT_EQ(o.status, 1) << name;
        EXPECT_NE(o.err.find(c.says), std::string::npos) << name << ": " << o.err;
        EXPECT_EQ(lines(o.err), 1) << name << ": " << o.err;
    }
}

// The words of open are checked before any display is opened, with the
// messages of show.
TEST(ProgramOptions, OpenNamesAScreenAsShowDoesOrSaysWhy) {
    struct Case {
        std::vector<std::string> arguments;
        std::string err;
    };
    // Every section in the main menu's order, then the program's own screens.
    std::string sections;
    for (const lookup::ReferenceSection& section : lookup::referenceSections()) {
        sections += (sections.empty() ? "" : ", ") + std::string(section.record.name);
    }
    const Case cases[] = {
        {{"open"},
         "medref: open needs a section, and may take a page (try 'medref open --help')\n"},
        {{"open", "nothing"}, "medref: no section 'nothing'; the sections are: " + sections + "\n"},
        {{"open", "c"}, "medref: 'c' could be any of categories, cpr, classifications\n"},
        {{"open", "classifications", "page", "14"},
         "medref: classifications page 14 is in the reference, but no choice of the program "
         "shows it\n"},
        {{"open", "lab", "x"},
         "medref: lab has no page 'x'; its pages are 1 (tests-1), 2 (tests-2), 3 (values)\n"},
        {{"open", "cpr", "1", "2"},
         "medref: open takes a section and at most one page (try 'medref open --help')\n"},
        {{"open", "--window", "--terminal", "cpr"},
         "medref: --window and --terminal cannot be used together (try 'medref open --help')\n"},
        {{"open", "--colour", "cpr"},
         "medref: unknown option '--colour' for open (try 'medref open --help')\n"},
    };
    for (const Case& c : cases) {
        const Outcome o = run(c.arguments);
        const std::string name = c.arguments.back();
        EXPECT_EQ(o.status, 2) << name;
        EXPECT_EQ(o.out, "") << name;
        EXPECT_EQ(o.err, c.err) << name;
    }
    const Outcome help = run({"open", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Usage: medref open [--window | --terminal] SECTION [PAGE]\n", 0), 0u)
        << help.out;
    EXPECT_EQ(run({"help", "open"}).out, help.out);
}

TEST(ProgramOptions, HelpListsEveryOptionAndHowToLeave) {
    const Outcome help = run({"-h"});
    EXPECT_EQ(help.status, 0);
    for (const char* says : {"--window", "--terminal", "-h, --help", "--version", "choice 7",
                             "matches no choice", "Ctrl+Break", "Ctrl+\\"}) {
        EXPECT_NE(help.out.find(says), std::string::npos) << says;
    }
}

// Output that does not reach its file is an error with a message and status
// 2, as for the lookup commands, not a silent success.
TEST(ProgramOptions, AnswersThatCannotBeWrittenFail) {
    struct Case {
        const char* name;
        const char* shellLine;  // run by sh -c with the program as $0
    };
    const Case cases[] = {
        {"help to a full disk", "exec \"$0\" --help >/dev/full"},
        {"version to a full disk", "exec \"$0\" --version >/dev/full"},
        {"help to a closed output", "exec \"$0\" --help >&-"},
        {"version to a closed output", "exec \"$0\" --version >&-"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        ChildProcess::Options options;
        options.argv = {"/bin/sh", "-c", c.shellLine, MEDREF_PROGRAM};
        options.stderrPath = dir.file("err");
        ChildProcess program(options);
        // The status of every command whose output could not be written.
        EXPECT_EQ(shellStatus(program.waitFor(seconds(20))), 2) << c.name;
        const std::string err = readFile(dir.file("err"));
        EXPECT_EQ(err.rfind("medref: cannot write to standard output: ", 0), 0u)
            << c.name << ": " << err;
        EXPECT_EQ(lines(err), 1) << c.name << ": " << err;
    }
}

}  // namespace
}  // namespace medref::testing
