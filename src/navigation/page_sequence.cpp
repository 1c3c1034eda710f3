#include "navigation/page_sequence.h"

#include "content/drawing.h"
#include "screen/input_rules.h"

namespace medref {

bool askContinue(Screen& screen) {
    screen.placeCursor(ContinueQuestion.cell);
    const Text answer = screen.promptText(ContinueQuestion.text);
    return upperCase(answer) != ContinueQuestion.leavingAnswer;
}

void runPageSequence(Screen& screen, const PageSequence& sequence) {
    for (std::size_t i = 0; i < sequence.pages.size(); ++i) {
        showPage(screen, sequence.pages[i]);
        if (i + 1 == sequence.pages.size() || !askContinue(screen)) {
            return;
        }
    }
}

}  // namespace medref
