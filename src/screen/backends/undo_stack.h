#pragma once

#include <functional>
#include <vector>

namespace medref {

// Each step that changes the display's platform (the terminal's modes, the
// window and SDL under it) pushes how to undo it; leaving runs the undo steps
// newest first, also when set-up stopped halfway, and only once.
class UndoStack {
  public:
    UndoStack() = default;
    UndoStack(const UndoStack&) = delete;
    UndoStack& operator=(const UndoStack&) = delete;
    ~UndoStack() { runAll(); }

    void push(std::function<void()> undo) { steps_.push_back(std::move(undo)); }
    void runAll() noexcept;
    bool empty() const { return steps_.empty(); }

  private:
    std::vector<std::function<void()>> steps_;
};

}  // namespace medref
