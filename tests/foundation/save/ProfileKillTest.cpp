#include "support/AppRootFixture.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>

namespace {

constexpr int kBurst = 100000;
constexpr int kKillAfter = 300;

class ProfileKillTest : public save_test::AppRootFixture {};

// A child plays the game and makes a burst of profile changes, telling the parent after each
// one; the parent kills it mid-burst. Whatever the moment, the store must load with every
// change that was made before the kill.
TEST_F(ProfileKillTest, AKilledRunKeepsEveryChangeMadeBeforeTheKill) {
    int progress[2];
    ASSERT_EQ(::pipe(progress), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(progress[0]);
        start();
        frames(2);
        for (std::int32_t i = 1; i <= kBurst; ++i) {
            profile().UpdateCoin(1);
            profile().UpdateItem(ITEM_TYPE::HP, 2);
            profile().UpdateFuel(-1);
            profile().UpdateLevelMaxPlayed(LEVEL_DIFFICULT::HARD, i);
            if (::write(progress[1], &i, sizeof i) != sizeof i) ::_exit(1);
        }
        ::_exit(2);
    }
    ::close(progress[1]);
    std::int32_t done = 0;
    while (done < kKillAfter) {
        std::int32_t step = 0;
        if (::read(progress[0], &step, sizeof step) != sizeof step) break;
        done = step;
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Steps the child finished after the last one read are in the store too.
    std::int32_t step = 0;
    while (::read(progress[0], &step, sizeof step) == sizeof step) done = step;
    ::close(progress[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended before it was killed";
    ASSERT_GE(done, kKillAfter);

    engine::LogCapture log;
    start();
    const DataPlayer& data = profile().dataPlayer();
    // The kill may fall inside the step after the last one reported, between its changes.
    EXPECT_GE(data.coin, done);
    EXPECT_LE(data.coin, done + 1);
    EXPECT_GE(data.itemAmounts.get(ITEM_TYPE::HP), 2 * done);
    EXPECT_LE(data.itemAmounts.get(ITEM_TYPE::HP), 2 * (done + 1));
    EXPECT_GE(150 - data.fuel, done);
    EXPECT_LE(150 - data.fuel, done + 1);
    // The store's own value: the profile reads a level past the last one as the last.
    EXPECT_GE(PlayerPrefManager::GetMaxLevelPlayed(LEVEL_DIFFICULT::HARD), done);
    EXPECT_EQ(PlayerPrefManager::GetAmountQuest(TYPE_QUEST::COLLECT_GOLD), data.dataQuest.get(TYPE_QUEST::COLLECT_GOLD));
    EXPECT_FALSE(PlayerPrefManager::IsFirstTimePlayGame());
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
}

} // namespace
