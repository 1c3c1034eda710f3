#include "screen/backends/offscreen/backend.h"

#include <algorithm>
#include <utility>
#include <variant>

namespace medref {

OffscreenBackend::OffscreenBackend(std::vector<ScriptItem> script) : script_(std::move(script)) {}

void OffscreenBackend::type(std::string_view script) {
    for (const ScriptItem& item : parseKeyScript(script)) {
        script_.push_back(item);
    }
}

// The Screen's own surface and cells are the display; there is nothing more
// to show them on.
void OffscreenBackend::present(const DisplayView& /*view*/) {}

namespace {

// Keys and the notes key are typed ahead; a break, a quit and a pause wait
// their turn.
bool typedAtOnce(const ScriptItem& item) {
    const InputEvent* event = std::get_if<InputEvent>(&item);
    return event != nullptr &&
           (event->kind == InputEvent::Kind::Keystroke || event->kind == InputEvent::Kind::Notes);
}

}  // namespace

// The keystrokes up to (not including) the next break, quit or wait.
void OffscreenBackend::deliverUpToNextSignal(std::vector<InputEvent>& arrived) {
    while (next_ < script_.size() && typedAtOnce(script_[next_])) {
        arrived.push_back(std::get<InputEvent>(script_[next_++]));
    }
}

bool OffscreenBackend::passWait(std::optional<std::int64_t> deadlineNs) {
    const std::int64_t dueNs =
        typedAtNs_ +
        static_cast<std::int64_t>(std::get<ScriptWait>(script_[next_]).seconds) * 1'000'000'000;
    if (deadlineNs && *deadlineNs < dueNs) {
        nowNs_ = std::max(nowNs_, *deadlineNs);
        return false;
    }
    nowNs_ = std::max(nowNs_, dueNs);
    typedAtNs_ = nowNs_;
    ++next_;
    return true;
}

void OffscreenBackend::waitInput(std::optional<std::int64_t> deadlineNs,
                                 std::vector<InputEvent>& arrived) {
    while (next_ < script_.size() && std::holds_alternative<ScriptWait>(script_[next_])) {
        if (!passWait(deadlineNs)) {
            return;
        }
    }
    deliverUpToNextSignal(arrived);
    if (!arrived.empty()) {
        return;
    }
    // The next item, if any, is a break or a quit. It comes when the program
    // waits at a prompt having read every key before it, or at once when it
    // is the first item of the script.
    if (next_ < script_.size() && (next_ == 0 || !deadlineNs)) {
        arrived.push_back(std::get<InputEvent>(script_[next_++]));
        typedAtNs_ = nowNs_;
        deliverUpToNextSignal(arrived);
        return;
    }
    if (!deadlineNs) {
        throw ScriptExhausted{};
    }
    if (*deadlineNs > nowNs_) {
        nowNs_ = *deadlineNs;
    }
}

}  // namespace medref
