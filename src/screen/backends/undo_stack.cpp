#include "screen/backends/undo_stack.h"

#include <exception>
#include <iostream>
#include <utility>

namespace medref {

void UndoStack::runAll() noexcept {
    while (!steps_.empty()) {
        std::function<void()> step = std::move(steps_.back());
        steps_.pop_back();
        try {
            step();
        } catch (const std::exception& e) {
            // One failed step must not keep the others from running.
            std::cerr << "medref: giving the display back: " << e.what() << '\n';
        }
    }
}

}  // namespace medref
