#include "navigation/program.h"

#include <exception>
#include <iostream>

#include "content/drawing.h"
#include "content/frame_styles.h"
#include "content/program_screens.h"
#include "navigation/menus.h"
#include "screen/fatal_error.h"
#include "screen/screen.h"

namespace medref {

namespace {

void showTitleNotice(Screen& screen) {
    // The first screen of a run starts from the empty surface that entering
    // mode 9 gives, without a clear.
    drawFrameWithoutClear(screen, TitleFrame);
    for (const TextLine& line : TitleNoticeLines) {
        screen.printLine(line.row, line.column, line.text);
    }
    screen.hold(4);
}

void showClosingNotice(Screen& screen) {
    screen.clear();
    screen.setMode(ScreenMode::Text);
    screen.setTextColour(11, 0);
    for (const TextLine& line : ClosingNoticeLines) {
        screen.printLine(line.row, line.column, line.text);
    }
    screen.hold(3);
}

EndReason runFlow(Screen& screen) {
    showTitleNotice(screen);
    for (;;) {
        drawScreen(screen, *MainMenu.frame, nullptr, MainMenu.lines);
        screen.placeCursor(MainMenu.promptCell);
        const float answer = screen.promptNumber(MainMenu.promptText);
        const ChoiceAction action = matchRule(MainMenu, answer);
        switch (action.kind) {
            case ActionKind::WrongNumber:
                showWrongNumberNotice(screen, MainMenu.notice);
                break;
            case ActionKind::OpenSection:
                if (action.section->run(screen) == SectionOutcome::EndProgram) {
                    return EndReason::SectionEnd;
                }
                break;
            case ActionKind::CloseProgram:
                showClosingNotice(screen);
                return EndReason::ClosingNotice;
            default:
                return EndReason::UnmatchedNumber;
        }
    }
}

EndReason reasonOf(EndKind kind) {
    return kind == EndKind::UserBreak ? EndReason::UserBreak : EndReason::DisplayClosed;
}

// Runs the flow to its end; every way out becomes a result, so that the
// caller restores the display whatever happened.
ProgramResult runToEnd(Screen& screen) {
    try {
        return {runFlow(screen), 0, {}};
    } catch (const ProgramEnd& end) {
        return {reasonOf(end.kind), 0, {}};
    } catch (const ScriptExhausted&) {
        return {EndReason::ScriptExhausted, 0, {}};
    } catch (const FatalError& error) {
        ProgramResult result{EndReason::FatalError, 1, fatalErrorReport(error)};
        try {
            screen.reportFatalError(error);
        } catch (const BackendFailure&) {
            // The display went away while showing the report; standard
            // error still gets it, and the status is already a failure.
        }
        return result;
    } catch (const BackendFailure& failure) {
        return {EndReason::DisplayLost, 1, failure.what()};
    } catch (const std::exception& e) {
        return {EndReason::InternalError, 1, e.what()};
    } catch (...) {
        return {EndReason::InternalError, 1, "unknown exception"};
    }
}

}  // namespace

const char* endReasonName(EndReason reason) {
    switch (reason) {
        case EndReason::ClosingNotice:
            return "closing-notice";
        case EndReason::UnmatchedNumber:
            return "unmatched-number";
        case EndReason::SectionEnd:
            return "section-end";
        case EndReason::UserBreak:
            return "user-break";
        case EndReason::DisplayClosed:
            return "display-closed";
        case EndReason::FatalError:
            return "fatal-error";
        case EndReason::DisplayLost:
            return "display-lost";
        case EndReason::ScriptExhausted:
            return "script-exhausted";
        case EndReason::InternalError:
            return "internal-error";
    }
    return "unknown";
}

ProgramResult runProgram(Backend& backend, ScreenObserver* observer) {
    Screen screen(backend, observer);
    ProgramResult result = runToEnd(screen);
    try {
        screen.restoreDisplay();
    } catch (const BackendFailure& failure) {
        if (result.exitStatus == 0) {
            result = {EndReason::DisplayLost, 1, failure.what()};
        }
    } catch (const std::exception& e) {
        if (result.exitStatus == 0) {
            result = {EndReason::InternalError, 1, e.what()};
        }
    }
    // restoreDisplay wipes a graphics screen together with the report, so the
    // report also goes where the user can still read it.
    if (result.reason == EndReason::FatalError) {
        std::cerr << result.report << '\n';
    } else if (result.reason == EndReason::DisplayLost ||
               result.reason == EndReason::InternalError) {
        std::cerr << "medref: " << result.report << '\n';
    }
    return result;
}

}  // namespace medref
