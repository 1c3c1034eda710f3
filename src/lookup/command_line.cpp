#include "lookup/command_line.h"

#include <algorithm>
#include <string>

#include "lookup/query.h"
#include "lookup/reference.h"
#include "screen/echo.h"
#include "screen/joined.h"
#include "screen/word_fill.h"

namespace medref::lookup {
namespace {

std::optional<ColourChoice> colourChoice(std::string_view when) {
    if (when == "auto" || when == "tty" || when == "if-tty") {
        return ColourChoice::Auto;
    }
    if (when == "always" || when == "yes" || when == "force") {
        return ColourChoice::Always;
    }
    if (when == "never" || when == "no" || when == "none") {
        return ColourChoice::Never;
    }
    return std::nullopt;
}

std::optional<ExportFormat> exportFormat(std::string_view name) {
    if (name == "text") {
        return ExportFormat::Text;
    }
    if (name == "markdown" || name == "md") {
        return ExportFormat::Markdown;
    }
    if (name == "json") {
        return ExportFormat::Json;
    }
    return std::nullopt;
}

bool isNumber(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A word part typed with its dash ("-ectomy", "-itis"): letters after one
// dash, two or more, so that a one-letter option stays an option.
bool isWordPart(std::string_view arg) {
    return arg.size() > 2 && arg[0] == '-' && std::all_of(arg.begin() + 1, arg.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '/';
           });
}

// The value of --name=value or --name value; advances over a separate value.
std::optional<std::string_view> optionValue(std::span<const std::string_view> arguments,
                                            std::size_t& i, std::string_view name) {
    const std::string_view arg = arguments[i];
    if (arg.size() > name.size() && arg.starts_with(name) && arg[name.size()] == '=') {
        return arg.substr(name.size() + 1);
    }
    if (arg == name && i + 1 < arguments.size()) {
        return arguments[++i];
    }
    return std::nullopt;
}

constexpr std::string_view FindUsage = R"(Usage: medref find [OPTION]... WORD...
Print every entry of the reference that holds all the words, in any case,
whole: an abbreviation, a word part or a hot-line number, a classification
line, a category's definition, or a paragraph of the CPR and lab pages. Each
line comes after where it stands (section, page, row) and whether it is
quoted from the historical reference or written for this edition; the notes
on the entry follow it, and an empty line ends it.

Exact entries come first, then entries with every word whole (in their
lines, then in their notes), then entries with parts of words; an entry
with the words together comes before one with them apart. British and
American spellings find each other ("hyperkalemia", "hyperkalaemia"), and
so do dots in an abbreviation ("b.i.d." finds "bid"); a misspelled line is
also found by the spelling its note gives. Everyday words find what the
reference calls them ("heart attack": myocardial infarction), and say so.
Words of an emergency (overdose, chest pain, not breathing, 911 ...) bring
where to call first: on standard output to a terminal, else on standard
error. Nothing found, find offers the nearest words. A word typed twice
counts once; at most 40 different words. A word part may be typed with its
dash ("-ectomy").

  -l, --brief      one line an entry: where it stands and its first line
  -c, --count      print only how many entries were found
  -m, --max-count N
                   print at most N entries
  -s, --section NAME
                   only entries of the section NAME, as show names it (again
                   for more sections)
  --color[=WHEN], --color WHEN
                   mark matched words in colour: auto (on a terminal, unless
                   NO_COLOR is set or TERM is dumb), always or never
  --no-pager       do not send a long result through the pager
  -h, --help       show this help and exit
  --               the words that follow are words, even with a '-'

Lines fit the terminal's width (80 columns in a pipe): a line too long
after its place comes on the lines under it, indented.

Exit status: 0 if an entry was found, 1 if none was, 2 for a usage error
or output that could not be written.
)";

constexpr std::string_view ShowUsage = R"(Usage: medref show [OPTION]... [SECTION [PAGE]]
Print a section of the reference, or one page of it, as its screens have
it, with the notes, each row after q (quoted from the historical reference)
or w (written for this edition); alone, list the sections and their pages by
name.

A section or page is named in any case, by its whole name or by a prefix
only it has ("abbrev", "class 3"); a page by its number, its name or its
table's name ("lab tests" for both lab test pages). A prefix that several
names share lists them.

  --color[=WHEN], --color WHEN
                   mark headings in colour: auto (on a terminal, unless
                   NO_COLOR is set), always or never
  --no-pager       do not send a long result through the pager
  -h, --help       show this help and exit

Exit status: 0 when shown, 2 for a usage error, a section or page that is
not there, or output that could not be written.

)";

constexpr std::string_view ExportUsage = R"(Usage: medref export [OPTION]...
Print the whole reference in one document, the notes with it.

  --format=FORMAT, --format FORMAT
                   text (the default), markdown or json
  --no-pager       do not send a long result through the pager
  -h, --help       show this help and exit

Exit status: 0 when written, 2 for a usage error or output that could not
be written.
)";

constexpr std::string_view OpenUsage = R"(Usage: medref open [--window | --terminal] SECTION [PAGE]
Start the program at one of its screens, as if its menus had been walked
there: the page is held as usual, then its menu follows. In a window when a
display can be opened, otherwise in this terminal.

The section and page are named as show takes them, in any case, by their
whole name or a prefix only one has ("class 13", "lab values"); a section
alone opens at its menu, or at its first page when it has no menu of its
own ("menus" at the main menu).

  --window     show it in a desktop window
  --terminal   show it in this terminal
  -h, --help   show this help and exit

Exit status: as medref's; 2 for a usage error or a section or page that is
not there.

)";

constexpr std::string_view AllUsage = R"(Usage: medref find [OPTION]... WORD...
       medref show [OPTION]... [SECTION [PAGE]]
       medref export [OPTION]... [--format=text|markdown|json]
       medref open [--window | --terminal] SECTION [PAGE]
       medref help [COMMAND]
Look things up in the reference from the command line.

  find WORD...     every entry that holds all the words, whole, where each of
                   its lines stands and the notes on it
  show [SECTION [PAGE]]
                   a section or one page as its screen has it, with the
                   notes; alone, the sections and their pages
  export           the whole reference in one document
  open SECTION [PAGE]
                   the program itself, started at that screen
  help COMMAND     the help of one command, as 'medref COMMAND --help'

A long result on a terminal goes through $MEDREF_PAGER or $PAGER (less by
default); when the pager fails, the result is written directly.

)";

std::string helpPointer(std::string_view command) {
    return std::string("medref ").append(command).append(" --help");
}

// The sections, as `medref show` takes them, wrapped as the help's text.
std::string sectionsLine() {
    const auto name = [](const ReferenceSection& section) { return section.record.name; };
    const std::string text = "Sections: " + joined(referenceSections(), ", ", name) + ".";
    std::string out;
    for (const FilledWord& word : fillWords(text, {.first = 76, .others = 76}, LongWord::Whole)) {
        out.append(word.startsLine ? (out.empty() ? "" : "\n") : " ").append(word.text);
    }
    return out.append("\n");
}

}  // namespace

std::optional<Command> commandNamed(std::string_view name) {
    if (name == "find") {
        return Command::Find;
    }
    if (name == "show") {
        return Command::Show;
    }
    if (name == "export") {
        return Command::Export;
    }
    if (name == "help") {
        return Command::Help;
    }
    if (name == "open") {
        return Command::Open;
    }
    return std::nullopt;
}

std::string usageOf(Command command) {
    switch (command) {
        case Command::Find:
            return std::string(FindUsage);
        case Command::Show:
            return std::string(ShowUsage).append(sectionsLine());
        case Command::Export:
            return std::string(ExportUsage);
        case Command::Open:
            return std::string(OpenUsage).append(sectionsLine());
        case Command::Help:
            break;
    }
    return std::string(AllUsage).append(sectionsLine());
}

bool isLookupCommand(std::string_view firstArgument) {
    const std::optional<Command> command = commandNamed(firstArgument);
    return command.has_value() && *command != Command::Open;
}

ParsedRequest parseLookupArguments(std::span<const std::string_view> arguments) {
    LookupRequest request;
    const std::optional<Command> named =
        arguments.empty() ? std::nullopt : commandNamed(arguments[0]);
    if (!named || *named == Command::Open) {
        return {std::nullopt, "expected find, show, export or help", "medref help"};
    }
    request.command = *named;
    const std::string_view command = arguments[0];
    const auto fail = [&](std::string message) {
        return ParsedRequest{
            std::nullopt, std::move(message),
            request.command == Command::Help ? "medref help" : helpPointer(command)};
    };
    bool optionsEnded = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view arg = arguments[i];
        if (optionsEnded || arg.empty() || arg[0] != '-' || arg == "-" ||
            (request.command == Command::Find && isWordPart(arg))) {
            request.words.emplace_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--help" || arg == "-h") {
            request.help = true;
        } else if (arg == "--no-pager") {
            request.pager = PagerChoice::Never;
        } else if (arg == "--color" || arg == "--colour") {
            // "--color always" as well as "--color=always"; alone, as on
            // its own it always meant, auto.
            const std::optional<ColourChoice> next =
                i + 1 < arguments.size() ? colourChoice(arguments[i + 1]) : std::nullopt;
            request.colour = next.value_or(ColourChoice::Auto);
            i += next ? 1 : 0;
        } else if (arg.starts_with("--color=") || arg.starts_with("--colour=")) {
            const std::optional<ColourChoice> choice = colourChoice(arg.substr(arg.find('=') + 1));
            if (!choice) {
                return fail("--color takes auto, always or never");
            }
            request.colour = *choice;
        } else if (request.command == Command::Find && (arg == "-l" || arg == "--brief")) {
            // A count says only how many, whichever comes first.
            if (request.findOutput != FindOutput::Count) {
                request.findOutput = FindOutput::Brief;
            }
        } else if (request.command == Command::Find && (arg == "-c" || arg == "--count")) {
            request.findOutput = FindOutput::Count;
        } else if (request.command == Command::Find &&
                   (arg == "-m" || arg.starts_with("--max-count") ||
                    (arg.starts_with("-m") && isNumber(arg.substr(2))))) {
            const std::optional<std::string_view> value =
                arg.starts_with("-m") && arg.size() > 2 ? std::optional(arg.substr(2))
                : arg == "-m"                           ? optionValue(arguments, i, "-m")
                                                        : optionValue(arguments, i, "--max-count");
            std::size_t count = 0;
            for (const char digit :
                 value&& isNumber(*value) && value->size() <= 9 ? *value : std::string_view()) {
                count = count * 10 + static_cast<std::size_t>(digit - '0');
            }
            if (count == 0) {
                return fail("--max-count takes a number of entries, 1 or more");
            }
            request.maxCount = count;
        } else if (request.command == Command::Find &&
                   (arg == "-s" || arg == "--section" || arg.starts_with("--section="))) {
            const std::optional<std::string_view> value =
                arg == "-s" ? optionValue(arguments, i, "-s")
                            : optionValue(arguments, i, "--section");
            if (!value || value->empty()) {
                return fail("--section takes the name of a section");
            }
            request.sections.emplace_back(*value);
        } else if (arg == "--format" || arg.starts_with("--format=")) {
            const std::optional<std::string_view> value = optionValue(arguments, i, "--format");
            const std::optional<ExportFormat> format = value ? exportFormat(*value) : std::nullopt;
            if (request.command != Command::Export) {
                return fail("--format is an option of export");
            }
            if (!format) {
                return fail("--format takes text, markdown or json");
            }
            request.format = *format;
        } else {
            return fail("unknown option '" + echoed(arg) + "' for " + std::string(command) +
                        " (a word that starts with '-' goes after '--')");
        }
    }
    if (request.help) {
        return {request, "", ""};
    }
    switch (request.command) {
        case Command::Find:
            if (request.words.empty()) {
                return fail("find needs a word to look for");
            }
            break;
        case Command::Show:
            // "show classifications page 3", as the page's heading reads.
            if (request.words.size() == 3 && foldCase(request.words[1]) == "page") {
                request.words.erase(request.words.begin() + 1);
            }
            if (request.words.size() > 2) {
                return fail("show takes a section and at most one page");
            }
            break;
        case Command::Export:
            if (!request.words.empty()) {
                return fail("export takes no words, only --format");
            }
            break;
        case Command::Help:
            if (request.words.size() > 1) {
                return fail("help takes at most one command");
            }
            if (request.words.size() == 1 && !commandNamed(request.words[0])) {
                return fail("no command '" + echoed(request.words[0]) +
                            "'; the commands are find, show, export, open and help");
            }
            break;
        case Command::Open:
            break;
    }
    return {request, "", ""};
}

ParsedOpen parseOpenArguments(std::span<const std::string_view> arguments) {
    OpenRequest request;
    bool optionsEnded = false;
    for (const std::string_view arg : arguments) {
        DisplayChoice wanted = DisplayChoice::Automatic;
        if (optionsEnded || arg.empty() || arg[0] != '-') {
            request.words.emplace_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            request.help = true;
            continue;
        }
        if (arg == "--window") {
            wanted = DisplayChoice::Window;
        } else if (arg == "--terminal") {
            wanted = DisplayChoice::Terminal;
        } else {
            return {std::nullopt, "unknown option '" + echoed(arg) + "' for open"};
        }
        if (request.display != DisplayChoice::Automatic && request.display != wanted) {
            return {std::nullopt, "--window and --terminal cannot be used together"};
        }
        request.display = wanted;
    }
    if (request.help) {
        return {request, ""};
    }
    // "open classifications page 3", as the page's heading reads.
    if (request.words.size() == 3 && (request.words[1] == "page" || request.words[1] == "Page")) {
        request.words.erase(request.words.begin() + 1);
    }
    if (request.words.empty()) {
        return {std::nullopt, "open needs a section, and may take a page"};
    }
    if (request.words.size() > 2) {
        return {std::nullopt, "open takes a section and at most one page"};
    }
    return {request, ""};
}

}  // namespace medref::lookup
