#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace medref::lookup {

// How writing the output ended.
struct WriteResult {
    enum class Kind : std::uint8_t { Written, ReaderGone, Failed };
    Kind kind = Kind::Written;
    int error = 0;  // errno when Failed
};

// Writes all of the text to the descriptor, through short writes and
// interruptions. A reader that went away (a closed pipe) is not an error of
// ours: it ends the writing quietly. SIGPIPE must be ignored by the caller.
WriteResult writeAll(int fd, std::string_view text);

// How the pager ended.
struct PagerResult {
    WriteResult written;  // writing into the pager's pipe
    // Empty when the pager ran and ended well (or was stopped by a signal,
    // as a user may stop it); else why it did not show the text: "exit
    // status 3", "cannot start it: ...". The text is then still to write.
    std::string failure;
};

// Sends the text through the pager command, run by the shell as the user's
// own setting is (never with anything of ours in it), and waits for the
// pager to end. LESS=FRX and LV=-c are set when unset, as other pagers'
// callers do, so that a short text leaves less at once and colours show.
// The pager gets SIGPIPE's default disposition, whatever ours is.
PagerResult writeThroughPager(const std::string& pagerCommand, std::string_view text);

// The pager the user asked for: $MEDREF_PAGER, else $PAGER, else less. An
// empty setting or "cat" asks for none (an empty string is returned).
std::string chosenPager();

}  // namespace medref::lookup
