// A recording that cannot be written whole is a failure, never a cut file
// and a success: every write of medref-shots is checked.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "navigation/program.h"
#include "screen/backends/offscreen/backend.h"
#include "shot_recorder.h"

namespace medref {
namespace {

namespace fs = std::filesystem;

class ShotRecorderWrites : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    // The file of the given name goes to a device that is always full.
    void fullDiskFor(const std::string& name) const {
        fs::create_symlink("/dev/full", folder / name);
    }
    const fs::path folder = fs::path(::testing::TempDir()) /
                            (std::string("medref-shots-") + std::to_string(getpid()) + "-" +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(ShotRecorderWrites, AnEventLogThatCannotBeWrittenFailsTheRecording) {
    fullDiskFor("events.jsonl");
    OffscreenBackend backend(parseKeyScript("7\r"));
    ShotRecorder recorder(folder);
    const ProgramResult result = runProgram(backend, &recorder);
    EXPECT_EQ(result.exitStatus, 0);  // the PNGs went to the disk
    EXPECT_THROW(recorder.finish(result), std::runtime_error);
}

TEST_F(ShotRecorderWrites, APictureThatCannotBeWrittenEndsTheRunWithStatusOne) {
    for (const char* name : {"0001-hold.png", "0002-prompt.png", "0004-end.png"}) {
        SetUp();
        fullDiskFor(name);
        OffscreenBackend backend(parseKeyScript("7\r"));
        ShotRecorder recorder(folder);
        ::testing::internal::CaptureStderr();
        const ProgramResult result = runProgram(backend, &recorder);
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(result.reason, EndReason::InternalError) << name;
        EXPECT_EQ(result.exitStatus, 1) << name;
        EXPECT_NE(result.report.find(name), std::string::npos) << result.report;
        EXPECT_NE(err.find(name), std::string::npos) << err;
        EXPECT_EQ(backend.restoreCount(), 1) << name;
    }
}

}  // namespace
}  // namespace medref
