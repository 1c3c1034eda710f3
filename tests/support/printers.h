#pragma once

// How failure messages show the program's own values: in words, not as the
// bytes of an object.

#include <ostream>

#include "navigation/menu.h"
#include "screen/types.h"

namespace medref {

inline const char* actionKindName(ActionKind kind) {
    switch (kind) {
        case ActionKind::WrongNumber:
            return "the wrong-number notice";
        case ActionKind::ShowPage:
            return "a page";
        case ActionKind::RunPageSequence:
            return "a page sequence";
        case ActionKind::MenuAgain:
            return "the menu again";
        case ActionKind::BackToMainMenu:
            return "back to the main menu";
        case ActionKind::EndProgram:
            return "the end of the program";
        case ActionKind::OpenSection:
            return "a section";
        case ActionKind::CloseProgram:
            return "the closing notice";
    }
    return "an unknown action";
}

inline void PrintTo(ActionKind kind, std::ostream* out) {
    *out << actionKindName(kind);
}

inline void PrintTo(const TextCell& cell, std::ostream* out) {
    *out << "row " << cell.row << ", column " << cell.column;
}

}  // namespace medref
