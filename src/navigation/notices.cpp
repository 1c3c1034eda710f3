#include "navigation/notices.h"

#include "content/drawing.h"
#include "content/frame_styles.h"
#include "content/program_screens.h"

namespace medref {

void showTitleNotice(Screen& screen) {
    // The first screen of a run starts from the empty surface that entering
    // mode 9 gives, without a clear.
    screen.beginScreen({.name = TitleNoticeName});
    drawFrameWithoutClear(screen, TitleFrame);
    for (const TextLine& line : TitleNoticeLines) {
        screen.printLine(line.row, line.column, line.text);
    }
    screen.hold(4);
}

void showClosingNotice(Screen& screen) {
    screen.beginScreen({.name = ClosingNoticeName});
    screen.clear();
    screen.setMode(ScreenMode::Text);
    screen.setTextColour(11, 0);
    for (const TextLine& line : ClosingNoticeLines) {
        screen.printLine(line.row, line.column, line.text);
    }
    screen.hold(3);
}

void showWrongNumberNotice(Screen& screen, const WrongNumberNotice& notice) {
    screen.beginScreen({.name = notice.name});
    if (notice.clear == ClearFirst::Yes) {
        screen.clear();
    }
    screen.setMode(notice.mode);
    screen.printLine(notice.row, notice.column, notice.text);
    screen.hold(notice.holdSeconds);
}

}  // namespace medref
