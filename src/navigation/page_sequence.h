#pragma once

#include <string_view>

#include "content/page.h"
#include "screen/screen.h"

namespace medref {

// The question under every page of a sequence but the last.
struct ContinuePrompt {
    TextCell cell;
    std::string_view text;
    std::string_view leavingAnswer;  // compared after upperCase
};

inline constexpr ContinuePrompt ContinueQuestion{{25, 2}, " Continue (Y/N) ", "N"};

// Any answer but the leaving one turns a sequence's page; this is the one its
// prompt offers, with its Enter, as the tour and the ways to the screens type it.
inline constexpr std::string_view GoOnAnswer = "Y\r";
static_assert(GoOnAnswer.substr(0, 1) != ContinueQuestion.leavingAnswer);

// showPage, having told the observer which page of the registry it draws.
void showRegisteredPage(Screen& screen, const Page& page);

// Shows the continue prompt under the page on screen; false when the answer,
// in capitals, is exactly "N".
bool askContinue(Screen& screen);

// Shows the pages in order, asking under each but the last; returns when the
// user leaves with N or the last page's hold is over.
void runPageSequence(Screen& screen, const PageSequence& sequence);

}  // namespace medref
