#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace medref::lookup {

enum class Command : unsigned char { Find, Show, Export };
enum class ColourChoice : unsigned char { Auto, Always, Never };
enum class ExportFormat : unsigned char { Text, Markdown, Json };
enum class PagerChoice : unsigned char { Auto, Never };

struct LookupRequest {
    Command command = Command::Find;
    bool help = false;
    ColourChoice colour = ColourChoice::Auto;
    PagerChoice pager = PagerChoice::Auto;
    ExportFormat format = ExportFormat::Text;
    std::vector<std::string> words;  // find: the words; show: section and page
};

// Whether the first argument names a lookup command rather than an option of
// the viewer.
bool isLookupCommand(std::string_view firstArgument);

// The request from the arguments after the program's name (the first is the
// command), or an error message for the usage line.
struct ParsedRequest {
    std::optional<LookupRequest> request;
    std::string error;
};
ParsedRequest parseLookupArguments(std::span<const std::string_view> arguments);

// The help the lookup commands print for --help, ending with the sections.
std::string lookupUsage();

}  // namespace medref::lookup
