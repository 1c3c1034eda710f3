#pragma once

#include <optional>
#include <string>

namespace medref {

// Why the terminal that TERM names cannot be used (unset, not in the
// terminal database, or unable to move the cursor), naming it; nothing when
// it can. Looked up before anything is sent, so a refusal leaves the
// terminal untouched.
std::optional<std::string> terminalTypeProblem(int outFd);

}  // namespace medref
