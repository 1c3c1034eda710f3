#pragma once

namespace medref::lookup {

// `medref find|show|export ...` as a whole: reads the environment (is
// standard output a terminal, the locale, NO_COLOR, the terminal's size),
// runs the command and writes its output, through the pager when it is long
// and shown on a terminal. Returns the exit status. Loads no display
// library and never touches the terminal's modes.
int runLookupProgram(int argc, char** argv);

}  // namespace medref::lookup
