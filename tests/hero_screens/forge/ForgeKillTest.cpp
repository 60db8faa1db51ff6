#include "engine/core/Clock.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/CraftState.h"
#include "hero_screens/forge/CraftPurchase.h"
#include "hero_screens/forge/StoneCombine.h"
#include "support/AppRootFixture.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace {

constexpr int kCap = 1; // Leather Cap: 600 gold, 15 gems, 4 red I and 4 white I
constexpr int kRedI = 1, kWhiteI = 5;
constexpr char kKilledInside = 1, kFinished = 2;

// What the store holds of one forge action.
struct Saved {
    int gold, gems, redI, redII, whiteI;
    bool started, owned;
    bool operator==(const Saved&) const = default;
};

std::string Describe(const Saved& s) {
    return "gold " + std::to_string(s.gold) + ", gems " + std::to_string(s.gems) + ", red I " + std::to_string(s.redI) +
           ", red II " + std::to_string(s.redII) + ", white I " + std::to_string(s.whiteI) + (s.started ? ", started" : "") +
           (s.owned ? ", owned" : "");
}

class ForgeKillTest : public save_test::AppRootFixture {
protected:
    static int RedII() {
        return GameDatabase::Instance().stoneManager.GetStoneByTypeAndRarity(STONE_TYPE::RED, RARITY::RARE)->ID;
    }
    Saved saved() {
        const DataPlayer& data = profile().dataPlayer();
        return {data.coin, data.gem, data.stones.get(kRedI, 0), data.stones.get(RedII(), 0), data.stones.get(kWhiteI, 0),
                PlayerPrefManager::DidCountDownCraftEquipment(kCap), data.stateEquip.get(kCap, false)};
    }
    // The player holds exactly these.
    void give(int gold, int gems, int redI, int whiteI) {
        const DataPlayer& data = profile().dataPlayer();
        profile().UpdateCoin(gold - data.coin);
        profile().UpdateGem(gems - data.gem);
        profile().UpdateStone(kRedI, redI - data.stones.get(kRedI, 0));
        profile().UpdateStone(RedII(), -data.stones.get(RedII(), 0));
        profile().UpdateStone(kWhiteI, whiteI - data.stones.get(kWhiteI, 0));
    }

    // A child sets the player up, then runs the action and is killed at the `at`-th change the
    // profile announces inside it (the writes so far made, the group still open), or after the
    // action when it makes fewer. Returns whether the kill fell inside the action.
    bool KillDuring(int at, const std::function<void()>& setUp, const std::function<void()>& action) {
        int report[2];
        if (::pipe(report) != 0) return false;
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(report[0]);
            start();
            setUp();
            int seen = 0;
            const auto stop = [&seen, at, out = report[1]] {
                if (++seen != at) return;
                if (::write(out, &kKilledInside, 1) != 1) ::_exit(1);
                for (;;) ::pause();
            };
            PlayerPrefManager::UpdateData.add(this, [stop](USER_DATA_SIMPLE) { stop(); });
            PlayerPrefManager::UpdateDataStone.add(this, [stop](int) { stop(); });
            action();
            if (::write(report[1], &kFinished, 1) != 1) ::_exit(1);
            for (;;) ::pause();
        }
        ::close(report[1]);
        char byte = 0;
        const auto got = ::read(report[0], &byte, 1);
        ::close(report[0]);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_EQ(got, 1) << "the child died before it reported";
        EXPECT_TRUE(WIFSIGNALED(status));
        return byte == kKilledInside;
    }

    // Killed at every change inside the action it leaves the set-up's state; killed after it, all
    // of the action. Each child's set-up puts the player back where the last one started.
    void ExpectAllOrNone(const std::function<void()>& setUp, const std::function<void()>& action, const Saved& before,
                         const Saved& after) {
        for (int at = 1;; ++at) {
            SCOPED_TRACE("killed at change " + std::to_string(at));
            const bool inside = KillDuring(at, setUp, action);
            start();
            const Saved found = saved();
            EXPECT_EQ(found, inside ? before : after) << Describe(found);
            close();
            if (!inside) {
                EXPECT_GT(at, 1) << "the action changed nothing";
                return;
            }
            ASSERT_LT(at, 20);
        }
    }
};

TEST_F(ForgeKillTest, ACombineIsSavedWholeOrNotAtAll) {
    const auto setUp = [this] { give(100, 0, 8, 0); };
    const auto action = [] {
        const Stone& redII = *GameDatabase::Instance().stoneManager.GetStoneByTypeAndRarity(STONE_TYPE::RED, RARITY::RARE);
        StoneCombine::Combine(redII, 2);
    };
    ExpectAllOrNone(setUp, action, {100, 0, 8, 0, 0, false, false}, {0, 0, 0, 2, 0, false, false});
}

TEST_F(ForgeKillTest, ATimedCraftIsSavedWholeOrNotAtAll) {
    const auto setUp = [this] { give(1'000, 0, 4, 4); };
    const auto action = [] { CraftPurchase::Craft(*GameDatabase::Instance().equipConfigManager.GetEquipmentByID(kCap)); };
    ExpectAllOrNone(setUp, action, {1'000, 0, 4, 0, 4, false, false}, {400, 0, 0, 0, 0, true, false});
}

TEST_F(ForgeKillTest, ACraftNowIsSavedWholeOrNotAtAll) {
    const auto setUp = [this] { give(0, 100, 4, 4); };
    const auto action = [] { CraftPurchase::CraftNow(*GameDatabase::Instance().equipConfigManager.GetEquipmentByID(kCap)); };
    ExpectAllOrNone(setUp, action, {0, 100, 4, 0, 4, false, false}, {0, 85, 0, 0, 0, true, true});
}

} // namespace
