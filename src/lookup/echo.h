#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace medref::lookup {

// How many characters of what a user typed a message repeats.
inline constexpr std::size_t EchoedCharacters = 60;

// What a user typed, as a message repeats it: every control character (C0,
// DEL and C1, whether as a raw byte or as UTF-8) and every byte that is not
// part of valid UTF-8 becomes '?', so that nothing reaches the terminal as
// a command; past EchoedCharacters characters it is cut short with "...".
std::string echoed(std::string_view typed);

}  // namespace medref::lookup
