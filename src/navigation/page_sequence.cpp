#include "navigation/page_sequence.h"

#include "content/drawing.h"
#include "navigation/screen_registry.h"
#include "screen/input_rules.h"

namespace medref {

void showRegisteredPage(Screen& screen, const Page& page) {
    screen.beginScreen(pageIdentity(page));
    showPage(screen, page);
}

bool askContinue(Screen& screen) {
    screen.placeCursor(ContinueQuestion.cell);
    const Text answer = screen.promptText(ContinueQuestion.text);
    return upperCase(answer) != ContinueQuestion.leavingAnswer;
}

void runPageSequence(Screen& screen, const PageSequence& sequence) {
    for (std::size_t i = 0; i < sequence.pages.size(); ++i) {
        showRegisteredPage(screen, sequence.pages[i]);
        if (i + 1 == sequence.pages.size() || !askContinue(screen)) {
            return;
        }
    }
}

}  // namespace medref
