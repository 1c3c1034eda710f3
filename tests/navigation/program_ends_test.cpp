// Every end of a run, designed or not, gives the display back exactly once;
// an end that was not designed has a non-zero status and a message.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>

#include "navigation/program.h"
#include "screen/backends/offscreen/backend.h"

namespace medref {
namespace {

// The off-screen backend, noting the text of the last presented screen and
// whether the display had been given back when it was presented.
class PresentLog final : public Backend {
  public:
    explicit PresentLog(std::string_view keys) : inner_(parseKeyScript(keys)) {}

    void present(const DisplayView& view) override {
        if (failAtPresent) {
            failAtPresent();
        }
        presentedAfterRestore = presentedAfterRestore || inner_.restoreCount() > 0;
        lastPresented.clear();
        for (int row = 1; row <= view.cells.rows(); ++row) {
            for (int column = 1; column <= view.cells.columns(); ++column) {
                lastPresented += static_cast<char>(view.cells.at(row, column).code);
            }
        }
        inner_.present(view);
    }
    void waitInput(std::optional<std::int64_t> deadlineNs,
                   std::vector<InputEvent>& arrived) override {
        inner_.waitInput(deadlineNs, arrived);
    }
    std::int64_t nowNs() override { return inner_.nowNs(); }
    void restoreDisplay() override { inner_.restoreDisplay(); }
    int restoreCount() const { return inner_.restoreCount(); }

    std::function<void()> failAtPresent;
    std::string lastPresented;
    bool presentedAfterRestore = false;

  private:
    OffscreenBackend inner_;
};

TEST(ProgramEnds, AFatalErrorIsShownOnTheDisplayBeforeItIsGivenBack) {
    PresentLog backend("1E39\r");
    const ProgramResult result = runProgram(backend);
    EXPECT_EQ(result.reason, EndReason::FatalError);
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_NE(backend.lastPresented.find("Error 6  at pgm-ctr:"), std::string::npos);
    EXPECT_FALSE(backend.presentedAfterRestore);
    EXPECT_EQ(backend.restoreCount(), 1);
}

// Watches a run and fails at one of its hooks, as a recorder on a full disk
// or out of memory would.
class FailingObserver final : public ScreenObserver {
  public:
    enum class At : std::uint8_t { Hold, Prompt, Restore };
    FailingObserver(At at, std::function<void()> fail) : at_(at), fail_(std::move(fail)) {}
    void onHold(int, std::int64_t, const DisplayView&) override { failAt(At::Hold); }
    void onPrompt(PromptKind, TextCell, const DisplayView&) override { failAt(At::Prompt); }
    void onRestoreDisplay(const DisplayView&) override { failAt(At::Restore); }

  private:
    void failAt(At at) {
        if (at == at_) {
            fail_();
        }
    }
    At at_;
    std::function<void()> fail_;
};

TEST(ProgramEnds, AnyOtherFailureStillGivesTheDisplayBackOnceAndFails) {
    struct Case {
        const char* name;
        FailingObserver::At at;
        std::function<void()> fail;
        std::string report;
    };
    const Case cases[] = {
        {"runtime error at a hold", FailingObserver::At::Hold,
         [] { throw std::runtime_error("cannot write 0001-hold.png"); },
         "cannot write 0001-hold.png"},
        {"out of memory at a prompt", FailingObserver::At::Prompt, [] { throw std::bad_alloc(); },
         std::bad_alloc().what()},
        {"logic error at a prompt", FailingObserver::At::Prompt,
         [] { throw std::logic_error("broken rule"); }, "broken rule"},
        {"failure while the display is given back", FailingObserver::At::Restore,
         [] { throw std::runtime_error("cannot write 0003-end.png"); },
         "cannot write 0003-end.png"},
        {"not an exception at all", FailingObserver::At::Hold, [] { throw 42; },
         "unknown exception"},
    };
    for (const Case& c : cases) {
        OffscreenBackend backend(parseKeyScript("7\r"));
        FailingObserver observer(c.at, c.fail);
        ::testing::internal::CaptureStderr();
        const ProgramResult result = runProgram(backend, &observer);
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(backend.restoreCount(), 1) << c.name;
        EXPECT_EQ(result.reason, EndReason::InternalError) << c.name;
        EXPECT_EQ(result.exitStatus, 1) << c.name;
        EXPECT_EQ(result.report, c.report) << c.name;
        EXPECT_EQ(err, "medref: " + c.report + "\n") << c.name;
    }
}

TEST(ProgramEnds, ABackendThatFailsToPresentEndsTheRunWithItsMessage) {
    PresentLog backend("7\r");
    backend.failAtPresent = [] { throw BackendFailure("the terminal went away"); };
    ::testing::internal::CaptureStderr();
    const ProgramResult result = runProgram(backend);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(result.reason, EndReason::DisplayLost);
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(backend.restoreCount(), 1);
    EXPECT_EQ(err, "medref: the terminal went away\n");
}

}  // namespace
}  // namespace medref
