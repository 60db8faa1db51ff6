/*
 * Tests the GameUtils helpers: the two lookup tables by level and rarity, the seeded shuffle, and
 * the count-up that writes a changing number through a callback. The count-up tests collect each
 * text the callback receives while a runtime advances frame by frame, then judge the whole
 * sequence. They cover pausing, the form with a maximum, replacement by a second count and the end
 * of the owner.
 */
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "foundation/core/helpers/GameUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <numeric>
#include <string>
#include <vector>

namespace {

TEST(GameUtilsHelpers, SlotCapacityGrowsAtLevelsTenAndTwenty) {
    // The rows sit on both sides of each threshold: 9 gives 2 and 10 gives 3, 19 gives 3 and 20
    // gives 4. Level 100 shows that growth ends there.
    const std::pair<int, int> table[] = {{1, 2}, {9, 2}, {10, 3}, {19, 3}, {20, 4}, {100, 4}};
    for (auto [level, slots] : table) EXPECT_EQ(GameUtils::SlotCapacityForLevel(level), slots) << level;
}

TEST(GameUtilsHelpers, TheNextRarityUpStopsAtEpic) {
    // 9 and -1 lie outside the named rarities and must fall to EPIC too, so bad data cannot
    // produce a rarity beyond the top.
    const std::pair<RARITY, RARITY> table[] = {{RARITY::COMMON, RARITY::RARE},
                                               {RARITY::RARE, RARITY::SUPER_RARE},
                                               {RARITY::SUPER_RARE, RARITY::EPIC},
                                               {RARITY::EPIC, RARITY::EPIC},
                                               {static_cast<RARITY>(9), RARITY::EPIC},
                                               {static_cast<RARITY>(-1), RARITY::EPIC}};
    for (auto [from, to] : table) EXPECT_EQ(GameUtils::GetRarityHigh(from), to) << static_cast<int>(from);
}

TEST(GameUtilsHelpers, ShuffleIsAPermutationRepeatableBySeed) {
    std::vector<int> sorted(20);
    std::iota(sorted.begin(), sorted.end(), 0);
    engine::Random::seed(5);
    std::vector<int> a = sorted;
    GameUtils::Shuffle(a);
    // Seeding again restarts the random sequence; without it the second shuffle would go on from
    // where the first one stopped.
    engine::Random::seed(5);
    std::vector<int> b = sorted;
    GameUtils::Shuffle(b);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, sorted);
    // Sorting back to the start proves that nothing was lost or doubled. It must come after the
    // comparisons that need the shuffled order.
    std::sort(a.begin(), a.end());
    EXPECT_EQ(a, sorted);
    std::vector<int> one{7};
    GameUtils::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{7});
}

// The count-up of a number in a text runs on real time: it finishes while the game is paused.
TEST(GameUtilsCountUp, ShowsWholeNumbersEndingExactlyAtTheEnd) {
    // Declared before the runtime, so it still exists while the runtime and any count left in it
    // are torn down.
    std::vector<std::string> shown;
    engine::Runtime runtime;
    // With the scale at zero, scaled time stands still, so only a count on real time can reach
    // 100.
    engine::Time::setTimeScale(0.f);
    GameUtils::ChangeText([&](const std::string& text) { shown.push_back(text); }, 0, 100, 1.f);
    runtime.runFrames(70);
    engine::Time::setTimeScale(1.f);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), "100");
    for (const auto& text : shown) {
        EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); })) << text;
    }
    // Repeated values are allowed but no step back. The texts are compared as numbers because as
    // strings "9" would sort after "10".
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end(), [](const std::string& a, const std::string& b) {
        return std::stoi(a) < std::stoi(b);
    }));
}

TEST(GameUtilsCountUp, WithAMaximumEachStepReadsValueOverMaximum) {
    std::vector<std::string> shown;
    engine::Runtime runtime;
    GameUtils::ChangeText([&](const std::string& text) { shown.push_back(text); }, 140, 145, 150, 0.25f);
    runtime.runFrames(30);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), "145/150");
    // The value before the slash depends on the frame, so only the rest is compared. A text
    // without a slash would make substr throw.
    EXPECT_EQ(shown.front().substr(shown.front().find('/')), "/150");
}

// 100 to 1100, then 1105 asked for halfway: the text ends on 1105, the first run stopped.
TEST(GameUtilsCountUp, ACountStartedDuringAnotherOnTheSameTextReplacesIt) {
    std::vector<std::string> shown;
    engine::Runtime runtime;
    engine::Object& label = engine::Object::create("Label");
    const auto write = [&](const std::string& text) { shown.push_back(text); };
    GameUtils::ChangeText(write, 100, 1100, 1.f, label);
    runtime.runFrames(15);
    // Starts from the number on show, under the same owner. The 120 frames that follow outlast
    // both counts, so a first run still alive would write 1100 last.
    GameUtils::ChangeText(write, std::stoi(shown.back()), 1105, 0.25f, label);
    runtime.runFrames(120);
    EXPECT_EQ(shown.back(), "1105");
}

TEST(GameUtilsCountUp, StopsWithTheTextsOwner) {
    std::vector<std::string> shown;
    engine::Runtime runtime;
    engine::Object& label = engine::Object::create("Label");
    GameUtils::ChangeText([&](const std::string& text) { shown.push_back(text); }, 0, 100, 1.f, label);
    runtime.runFrames(10);
    engine::Object::destroy(&label);
    // These frames let the destruction take effect before the number of texts is noted; from then
    // on it must not grow.
    runtime.runFrames(2);
    const std::size_t seen = shown.size();
    runtime.runFrames(60);
    EXPECT_EQ(shown.size(), seen);
    EXPECT_NE(shown.back(), "100");
}

} // namespace
