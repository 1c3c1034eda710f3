// medref in a web page: the page (web/page.js) calls medref_run to start the
// program, and again for each new start; one call is one whole run.

#include <emscripten/emscripten.h>

#include <exception>
#include <iostream>

#include "navigation/program.h"
#include "screen/backends/browser/browser_display.h"

extern "C" EMSCRIPTEN_KEEPALIVE int medref_run() {
    try {
        medref::BrowserDisplay display;
        const medref::ProgramResult result = medref::runProgram(display);
        medref::BrowserDisplay::reportEnd(medref::endReasonName(result.reason), result.exitStatus,
                                          result.report);
        return result.exitStatus;
    } catch (const std::exception& e) {
        // Nothing below throws past runProgram by design; should it happen,
        // the page still learns that the run is over.
        std::cerr << "medref: " << e.what() << '\n';
        medref::BrowserDisplay::reportEnd("display-lost", 1, e.what());
    }
    return 1;
}
