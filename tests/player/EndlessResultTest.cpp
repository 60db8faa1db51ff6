/*
 * Starts an endless battle, gives the run a known amount of gold, opens the result panel directly
 * and compares its texts and the saved profile with the run's own numbers.
 */
#include "battle/ui/GUIManager.h"
#include "battle/ui/end/PanelFinishEndless.h"
#include "battle/world/EndlessWaveController.h"
#include "engine/ui/Text.h"
#include "foundation/save/UserProfileController.h"
#include "tests/player/driver/PlayerGame.h"
#include "tests/player/driver/TestPlayer.h"

#include <gtest/gtest.h>

#include <string>

namespace test_player {
namespace {

// The endless result counts the waves of the endless run, which keeps its own counter.
TEST(EndlessResult, ShowsTheWaveTheRunReachedAndCreditsItsGold) {
    PlayerGame game(12);
    TestPlayer player(game);
    game.startBattle({1, LEVEL_DIFFICULT::NORMAL, true});
    // The condition never holds, so this is a plain wait of 3 seconds.
    player.playUntil([](const BattleView&) { return false; }, 3.0, Tactic::StandStill);
    auto& endless = dynamic_cast<EndlessWaveController&>(LevelController::Instance());
    endless.numberCoinCollect = 40;
    // Read before the panel opens, because the last check expects a gain of exactly 40 over this
    // value.
    const int coin = game.profile().dataPlayer().coin;
    PanelFinishEndless& result = *GUIManager::Instance().panelFinishEndless;
    result.object().setActive(true);
    result.Init();
    player.playUntil([](const BattleView&) { return false; }, 2.0, Tactic::StandStill);
    // Keeps the wave comparison from passing on a run still at 0.
    ASSERT_GT(endless.GetLevel(), 0);
    EXPECT_EQ(result.textWave->text(), std::to_string(endless.GetLevel()));
    EXPECT_EQ(result.textCoin->text(), "40");
    EXPECT_EQ(game.profile().dataPlayer().coin, coin + 40);
}

} // namespace
} // namespace test_player
