/*
 * Tests the random helpers of MzU: drawing a number while avoiding one value, shuffling a list,
 * and picking an element from a container. Besides the normal draws it pins what happens when
 * there is nothing to choose from.
 */
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/core/helpers/MzU.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <numeric>
#include <set>
#include <string>
#include <vector>

namespace {

TEST(MzUTest, RandomExceptStaysInTheRangeAndAvoidsTheValue) {
    engine::Random::seed(11);
    std::set<int> seen;
    // The end is exclusive: from 1 to 6 without 3 leaves 1, 2, 4 and 5. So many draws make a
    // missing value practically impossible.
    for (int i = 0; i < 2000; ++i) seen.insert(MzU::RandomExcept(1, 6, 3));
    EXPECT_EQ(seen, (std::set<int>{1, 2, 4, 5}));
}

TEST(MzUTest, RandomExceptWithNoOtherValueReturnsTheStartInsteadOfHanging) {
    struct Row {
        int start, end, except;
    };
    // The first row's only value is the excluded one; the other two ranges are empty. Each must
    // log one error and return the start, even where that is the value to avoid.
    for (const Row& row : {Row{1, 2, 1}, Row{4, 4, 0}, Row{5, 3, 5}}) {
        engine::LogCapture log;
        EXPECT_EQ(MzU::RandomExcept(row.start, row.end, row.except), row.start);
        EXPECT_EQ(log.count(engine::LogLevel::Error), 1);
    }
    EXPECT_EQ(MzU::RandomExcept(1, 3, 1), 2);
}

TEST(MzUTest, ShuffleKeepsEveryElement) {
    std::vector<int> list(50);
    std::iota(list.begin(), list.end(), 0);
    const std::vector<int> original = list;
    MzU::Shuffle(list);
    EXPECT_NE(list, original);
    std::sort(list.begin(), list.end());
    EXPECT_EQ(list, original);

    std::vector<int> one{7};
    std::vector<int> none;
    MzU::Shuffle(one);
    MzU::Shuffle(none);
    EXPECT_EQ(one, std::vector<int>{7});
}

TEST(MzUTest, GetRandomDrawsAnElementOrTheDefault) {
    const std::list<std::string> names{"a", "b", "c"};
    for (int i = 0; i < 30; ++i) EXPECT_NE(std::find(names.begin(), names.end(), MzU::GetRandom(names)), names.end());

    const std::vector<const int*> empty;
    // A null container pointer counts as having no elements and gives the element type's default,
    // here 0.
    const std::vector<int>* absent = nullptr;
    EXPECT_EQ(MzU::GetRandom(empty), nullptr);
    EXPECT_EQ(MzU::GetRandom(absent), 0);
    EXPECT_EQ(MzU::GetRandom(std::vector<std::string>{}), "");
}

} // namespace
