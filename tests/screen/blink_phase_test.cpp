// The blink phase the window and the web page share: it runs only while a
// blinking cell is on the text display, turns every 16 frames of 70 Hz, and
// never falls behind when a wake comes late.

#include "screen/blink_phase.h"

#include <gtest/gtest.h>

#include "screen/surface.h"

namespace medref {
namespace {

constexpr std::int64_t Half = BlinkPhase::HalfPeriodNs;

struct Views {
    Surface surface{640, 350};
    CellGrid plain;
    CellGrid blinking;
    Views() { blinking.at(5, 10).blink = true; }
    DisplayView text(bool blinks) const {
        return {ScreenMode::Text, surface, blinks ? blinking : plain, std::nullopt};
    }
    DisplayView graphics() const {
        return {ScreenMode::Graphics16, surface, blinking, std::nullopt};
    }
};

TEST(BlinkPhase, TurnsEveryHalfPeriodWhileABlinkingCellIsShown) {
    const Views views;
    BlinkPhase phase;
    EXPECT_EQ(phase.nextWakeNs(std::nullopt), std::nullopt) << "no phase before a blinking cell";
    phase.follow(views.text(true), 1000);
    EXPECT_TRUE(phase.visible());
    EXPECT_EQ(phase.nextWakeNs(std::nullopt), 1000 + Half);
    EXPECT_EQ(phase.nextWakeNs(500), 500) << "an earlier deadline comes first";
    EXPECT_FALSE(phase.advance(1000 + Half - 1));
    EXPECT_TRUE(phase.advance(1000 + Half));
    EXPECT_FALSE(phase.visible());
    EXPECT_TRUE(phase.advance(1000 + 2 * Half));
    EXPECT_TRUE(phase.visible());
    // Presenting again while blinking keeps the phase where it is.
    phase.follow(views.text(true), 1000 + 2 * Half + 7);
    EXPECT_EQ(phase.nextWakeNs(std::nullopt), 1000 + 3 * Half);
}

TEST(BlinkPhase, ALateWakeTurnsOnceAndCountsOnFromNow) {
    const Views views;
    BlinkPhase phase;
    phase.follow(views.text(true), 0);
    const std::int64_t late = 10 * Half;
    EXPECT_TRUE(phase.advance(late));
    EXPECT_FALSE(phase.visible());
    EXPECT_EQ(phase.nextWakeNs(std::nullopt), late + 1);
    EXPECT_TRUE(phase.advance(late + 1));
    EXPECT_TRUE(phase.visible());
}

TEST(BlinkPhase, EndsShownWhenNoBlinkingCellIsLeftOrTheModeIsGraphics) {
    const Views views;
    for (const DisplayView& after : {views.text(false), views.graphics()}) {
        BlinkPhase phase;
        phase.follow(views.text(true), 0);
        ASSERT_TRUE(phase.advance(Half));
        ASSERT_FALSE(phase.visible());
        phase.follow(after, Half + 1);
        EXPECT_TRUE(phase.visible());
        EXPECT_FALSE(phase.advance(100 * Half));
        EXPECT_EQ(phase.nextWakeNs(42), 42);
    }
}

}  // namespace
}  // namespace medref
