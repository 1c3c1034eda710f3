#include "recorded_run.h"

#include "lookup/charset.h"
#include "navigation/program.h"
#include "screen/backends/offscreen/backend.h"
#include "screen/backends/window/geometry.h"
#include "screen/mode_facts.h"
#include "screen/render.h"
#include "screen/screen_observer.h"
#include "tmux_session.h"

namespace medref::testing {

namespace {

class Recorder final : public ScreenObserver {
  public:
    explicit Recorder(std::vector<RecordedScreen>& screens) : screens_(screens) {}
    void onHold(int seconds, std::int64_t, const DisplayView& view) override {
        screens_.push_back({RecordedScreen::Kind::Hold, seconds, renderStandardColours(view),
                            terminalPicture(view), view.inputMark});
    }
    void onPrompt(PromptKind, TextCell, const DisplayView& view) override {
        screens_.push_back({RecordedScreen::Kind::Prompt, 0, renderStandardColours(view),
                            terminalPicture(view), view.inputMark});
    }

  private:
    std::vector<RecordedScreen>& screens_;
};

}  // namespace

std::vector<RecordedScreen> recordRun(std::string_view keyScript) {
    std::vector<RecordedScreen> screens;
    Recorder recorder(screens);
    OffscreenBackend backend(parseKeyScript(keyScript));
    runProgram(backend, &recorder);
    return screens;
}

long mismatchedPixels(const Screenshot& shot, const Surface& picture) {
    const PixelRect box = letterbox(shot.widthPx, shot.heightPx);
    const std::vector<int> sourceX = nearestSourcePixels(picture.widthPx(), box.widthPx);
    const std::vector<int> sourceY = nearestSourcePixels(picture.heightPx(), box.heightPx);
    long wrong = 0;
    for (int y = 0; y < shot.heightPx; ++y) {
        for (int x = 0; x < shot.widthPx; ++x) {
            const bool inside = x >= box.xPx && x < box.xPx + box.widthPx && y >= box.yPx &&
                                y < box.yPx + box.heightPx;
            const std::uint32_t expected =
                inside
                    ? StandardPalette[picture.at(sourceX[static_cast<std::size_t>(x - box.xPx)],
                                                 sourceY[static_cast<std::size_t>(y - box.yPx)]) &
                                      15]
                    : 0;
            wrong += shot.at(x, y) != expected ? 1 : 0;
        }
    }
    return wrong;
}

std::vector<std::string> terminalLines(const TerminalPicture& picture) {
    std::vector<std::string> lines;
    for (int row = 1; row <= TerminalPicture::Rows; ++row) {
        std::string line;
        for (int column = 1; column <= TerminalPicture::Columns; ++column) {
            lookup::appendUtf8(line, picture.at(row, column).character);
        }
        lines.push_back(rightTrimmed(line));
    }
    return lines;
}

}  // namespace medref::testing
