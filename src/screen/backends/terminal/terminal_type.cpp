#include "screen/backends/terminal/terminal_type.h"

// term.h defines capability names such as `columns` and `lines` as macros,
// so this file includes nothing of the program's own after it.
#include <curses.h>
#include <term.h>

#include <cstdlib>

namespace medref {

std::optional<std::string> terminalTypeProblem(int outFd) {
    const char* term = std::getenv("TERM");
    if (term == nullptr || *term == '\0') {
        return "cannot use this terminal: TERM is not set, so its type is unknown (set TERM to "
               "the terminal's type, such as xterm-256color)";
    }
    const std::string name = term;
    int error = 0;
    if (setupterm(name.c_str(), outFd, &error) != OK) {
        return "cannot use the terminal type '" + name + "' (TERM): " +
               (error == -1 ? "this system has no terminal database"
                            : "it is not in this system's terminal database");
    }
    const char* move = tigetstr("cup");
    const bool canMove = move != nullptr && move != reinterpret_cast<char*>(-1);
    del_curterm(cur_term);
    if (!canMove) {
        return "cannot use the terminal type '" + name +
               "' (TERM): it cannot move the cursor, which a full-screen program needs";
    }
    return std::nullopt;
}

}  // namespace medref
