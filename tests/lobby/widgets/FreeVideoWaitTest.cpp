/*
 * Checks the text and the claim rule of the free video cells against a table of watched counts and
 * elapsed seconds, along with the clock format they show.
 */
#include "lobby/widgets/ClockText.h"
#include "lobby/widgets/FreeVideoWait.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

constexpr FreeVideoWait kGold{.maxPerDay = 5, .waitSeconds = 300};
// Unlike the gold cell, which has no text once its wait is over, this one goes on showing what is
// left, as in (2/3).
constexpr FreeVideoWait kEnergy{.maxPerDay = 3, .waitSeconds = 300, .textWhenWaitOver = true};

// (watched today, whole seconds since the wait began) to the cell's text and whether it pays.
TEST(FreeVideoWait, TextAndClaimOverWatchedAndElapsed) {
    struct Case {
        const FreeVideoWait* wait;
        int watched;
        int elapsed;
        std::optional<std::string> text;
        bool claimable;
    };
    // For gold, 1 of 5 watched leaves 4, and 61 of 300 seconds gone leaves 239, which gives (4/5)
    // 03:59. With nothing left the count stands alone and cannot be claimed, however long the wait
    // has been.
    const Case cases[] = {
        {&kGold, 1, 0, "(4/5) 05:00", false},
        {&kGold, 1, 61, "(4/5) 03:59", false},
        {&kGold, 1, 300, std::nullopt, false}, // the wait is over only past 300 whole seconds
        {&kGold, 1, 301, std::nullopt, true},
        {&kGold, 4, 400, std::nullopt, true},
        {&kGold, 5, 400, "(0/5)", false},
        {&kEnergy, 1, 0, "(2/3) 05:00", false},
        {&kEnergy, 1, 301, "(2/3)", true},
        {&kEnergy, 3, 301, "(0/3)", false},
        {&kEnergy, 0, 100000, "(3/3)", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.wait->maxPerDay) + " " + std::to_string(c.watched) + " " + std::to_string(c.elapsed));
        EXPECT_EQ(c.wait->Text(c.watched, c.elapsed), c.text);
        EXPECT_EQ(c.wait->Claimable(c.watched, c.elapsed), c.claimable);
    }
}

TEST(ClockText, MinutesAndSecondsTakeTwoDigits) {
    EXPECT_EQ(ClockText(1, 59), "01:59");
    EXPECT_EQ(ClockText(0, 0), "00:00");
    // Two digits are a minimum: minutes are neither cut nor turned into hours.
    EXPECT_EQ(ClockText(120, 5), "120:05");
}

} // namespace
