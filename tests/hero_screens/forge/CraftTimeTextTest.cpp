/*
 * Checks the two texts that forge times are turned into, a short wait and a running countdown,
 * against tables of seconds.
 */
#include "hero_screens/forge/CraftTimeText.h"

#include <gtest/gtest.h>

namespace {

TEST(CraftTimeText, AWaitReadsInMinutesHoursOrBoth) {
    struct Row {
        float seconds;
        const char* text;
    };
    // Minutes are cut, not rounded, so 3599 gives 59min. An exact hour drops the minutes, but 3630
    // keeps them as 1h0min.
    for (const Row row : {Row{0, "0min"}, Row{59, "0min"}, Row{90, "1min"}, Row{300, "5min"}, Row{3599, "59min"},
                          Row{3600, "1h"}, Row{3630, "1h0min"}, Row{5400, "1h30min"}, Row{7200, "2h"}, Row{21600, "6h"}}) {
        EXPECT_EQ(CraftTimeText::Wait(row.seconds), row.text) << row.seconds;
    }
}

TEST(CraftTimeText, ACountdownIsATimeOfDayThatLosesWholeDays) {
    struct Row {
        double seconds;
        const char* text;
    };
    // A negative time reads as zero, and 90000 is 25 hours, which leaves 01:00:00.
    for (const Row row : {Row{0, "00:00:00"}, Row{-3, "00:00:00"}, Row{59.9, "00:00:59"}, Row{3661, "01:01:01"},
                          Row{21600, "06:00:00"}, Row{90000, "01:00:00"}}) {
        EXPECT_EQ(CraftTimeText::Countdown(row.seconds), row.text) << row.seconds;
    }
}

} // namespace
