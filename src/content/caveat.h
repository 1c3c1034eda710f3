#pragma once

#include <array>
#include <string_view>

namespace medref {

// The warning that comes with the reference wherever a user meets it outside
// its screens: the help, the manual, the README, the notes, the web page and
// the documents the program writes. One wording, so that none drifts.
inline constexpr std::array<std::string_view, 3> ReferenceCaveat{
    "Historical reference text, with lines written for this edition: parts are dated or wrong; "
    "not medical advice.",
    "In an emergency, call your local emergency number (or poison control, where one exists).",
    "Its hot-line numbers are historical and may not answer.",
};

// The same warning in one sentence, where only a line fits: the desktop
// entry's tooltip.
inline constexpr std::string_view ReferenceCaveatShort =
    "Historical medical reference, partly dated or wrong; not medical advice.";

}  // namespace medref
