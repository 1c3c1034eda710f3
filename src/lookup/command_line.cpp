#include "lookup/command_line.h"

#include "lookup/reference.h"

namespace medref::lookup {
namespace {

std::optional<ColourChoice> colourChoice(std::string_view when) {
    if (when == "auto" || when == "tty" || when == "if-tty") return ColourChoice::Auto;
    if (when == "always" || when == "yes" || when == "force") return ColourChoice::Always;
    if (when == "never" || when == "no" || when == "none") return ColourChoice::Never;
    return std::nullopt;
}

std::optional<ExportFormat> exportFormat(std::string_view name) {
    if (name == "text") return ExportFormat::Text;
    if (name == "markdown" || name == "md") return ExportFormat::Markdown;
    if (name == "json") return ExportFormat::Json;
    return std::nullopt;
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

}  // namespace

namespace {

constexpr std::string_view UsageText = R"(Usage: medref find [OPTION]... WORD...
       medref show [OPTION]... [SECTION [PAGE]]
       medref export [OPTION]... [--format=text|markdown|json]
Look things up in the reference from the command line.

  find WORD...     every line that holds all the words (any case), where it
                   stands (section, page, row), whether it is quoted from
                   the historical reference or written for this edition,
                   and the notes on it; exact entries first. Exit status 0 if a line was found, 1 if
                   none was, 2 for a usage error.
  show             the sections and their pages, by name
  show SECTION [PAGE]
                   a section, or one page of it (by number or name), as its
                   screen has it, each row after q (quoted) or w (written),
                   with the notes
  export           the whole reference in one document

  --color=WHEN     mark matched words in colour: auto (on a terminal, unless
                   NO_COLOR is set), always or never
  --format=FORMAT  export as text, markdown or json
  --no-pager       do not send a long result through the pager
  --help           show this help and exit

A long result on a terminal goes through $MEDREF_PAGER or $PAGER (less by
default).
)";

}  // namespace

std::string lookupUsage() {
    // The sections, as `medref show` takes them, wrapped as the text above.
    std::string usage(UsageText);
    std::string line = "Sections:";
    const std::span<const ReferenceSection> sections = referenceSections();
    for (std::size_t i = 0; i < sections.size(); ++i) {
        std::string word(sections[i].name);
        word += i + 1 == sections.size() ? "." : ",";
        if (line.size() + 1 + word.size() > 76) {
            usage.append(line).append("\n");
            line.clear();
        } else {
            line += ' ';
        }
        line += word;
    }
    return usage.append(line).append("\n");
}

bool isLookupCommand(std::string_view firstArgument) {
    return firstArgument == "find" || firstArgument == "show" || firstArgument == "export";
}

ParsedRequest parseLookupArguments(std::span<const std::string_view> arguments) {
    LookupRequest request;
    if (arguments.empty() || !isLookupCommand(arguments[0])) {
        return {std::nullopt, "expected find, show or export"};
    }
    const std::string_view command = arguments[0];
    request.command = command == "find"   ? Command::Find
                      : command == "show" ? Command::Show
                                          : Command::Export;
    bool optionsEnded = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view arg = arguments[i];
        if (optionsEnded || arg.empty() || arg[0] != '-' || arg == "-") {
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
            request.colour = ColourChoice::Auto;
        } else if (arg.starts_with("--color=") || arg.starts_with("--colour=")) {
            const std::optional<ColourChoice> choice = colourChoice(arg.substr(arg.find('=') + 1));
            if (!choice) {
                return {std::nullopt, "--color takes auto, always or never"};
            }
            request.colour = *choice;
        } else if (arg.starts_with("--format")) {
            const std::optional<std::string_view> value = optionValue(arguments, i, "--format");
            const std::optional<ExportFormat> format = value ? exportFormat(*value) : std::nullopt;
            if (request.command != Command::Export) {
                return {std::nullopt, "--format is an option of export"};
            }
            if (!format) {
                return {std::nullopt, "--format takes text, markdown or json"};
            }
            request.format = *format;
        } else {
            return {std::nullopt, "unknown option '" + std::string(arg) + "' for " +
                                      std::string(command) +
                                      " (a word that starts with '-' goes after '--')"};
        }
    }
    if (request.help) {
        return {request, ""};
    }
    switch (request.command) {
        case Command::Find:
            if (request.words.empty()) {
                return {std::nullopt, "find needs a word to look for"};
            }
            break;
        case Command::Show:
            if (request.words.size() > 2) {
                return {std::nullopt, "show takes a section and at most one page"};
            }
            break;
        case Command::Export:
            if (!request.words.empty()) {
                return {std::nullopt, "export takes no words, only --format"};
            }
            break;
    }
    return {request, ""};
}

}  // namespace medref::lookup
