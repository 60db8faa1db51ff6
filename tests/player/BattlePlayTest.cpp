#include "battle/ui/GUIManager.h"
#include "battle/ui/end/PanelComplete.h"
#include "battle/ui/end/PanelFinishEndless.h"
#include "battle/world/LevelController.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"
#include "engine/core/SceneSingleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/save/DataPlayer.h"
#include "foundation/save/UserProfileController.h"
#include "tests/player/driver/PlayerGame.h"
#include "tests/player/driver/TestPlayer.h"

#include <gtest/gtest.h>

#include <string>

namespace test_player {
namespace {

int StonesHeld(const DataPlayer& player) {
    int total = 0;
    for (const auto& [id, count] : player.stones) total += count;
    return total;
}

// A new player's game on a fixed seed, a battle chosen, the test player at the controls.
class BattlePlay : public ::testing::Test {
protected:
    void open(const BattleChoice& choice) {
        game.startBattle(choice);
        // The scene sets itself up at its first frame.
        player.play(Tactic::StandStill);
        ASSERT_TRUE(player.view().hasHero) << "the battle spawned no hero";
    }

    PlayerGame game{20261227};
    TestPlayer player{game};
    engine::LogCapture log;
};

TEST_F(BattlePlay, ANewPlayersFirstBattleIsWonAndItsRewardsAreSaved) {
    const DataPlayer before = game.profile().dataPlayer();
    open({1, LEVEL_DIFFICULT::NORMAL});
    // The whole level from its first frame: every wave fought through the controls.
    ASSERT_TRUE(player.playUntil([](const BattleView& v) { return v.panel == Panel::CardPick || v.panel == Panel::Victory; },
                                 240.0, Tactic::Fight))
        << "waves " << player.view().wavesStarted << "/" << player.view().waves << ", panel "
        << PanelName(player.view().panel);
    EXPECT_EQ(player.view().wavesStarted, player.view().waves);
    // A first clear deals the stone cards; they lead on to the victory panel.
    ASSERT_TRUE(player.playUntil(
        [this](const BattleView& v) {
            if (v.panel == Panel::CardPick) player.claimCards();
            player.closeAd();
            return v.panel == Panel::Victory;
        },
        60.0, Tactic::StandStill));
    PanelComplete& victory = *GUIManager::Instance().panelComplete;
    // The panel counts the rewards up and credits them; then it offers to leave.
    ASSERT_TRUE(player.playUntil([&](const BattleView&) { return victory.buttonMenu->object().activeSelf(); }, 30.0,
                                 Tactic::StandStill));
    const int gold = victory.numberCoinCollect + victory.numberCoinReward + victory.numberCoinCollectBonus +
                     victory.numberCoinRewardBonus;
    int stones = 0;
    for (const auto* list : {&victory.listStoneReward, &victory.listStoneDrop}) {
        for (const StoneDropDetail& s : *list) stones += s.amount;
    }
    EXPECT_GT(victory.numberCoinReward, 0) << "a first clear pays the level's reward";
    EXPECT_EQ(game.profile().dataPlayer().coin, before.coin + gold);
    EXPECT_EQ(StonesHeld(game.profile().dataPlayer()), StonesHeld(before) + stones);
    EXPECT_EQ(game.profile().dataPlayer().levelMaxPlayed.get(LEVEL_DIFFICULT::NORMAL, 0), 2);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);

    // What the next start reads is what was saved.
    game.restart();
    EXPECT_EQ(game.profile().dataPlayer().coin, before.coin + gold);
    EXPECT_EQ(StonesHeld(game.profile().dataPlayer()), StonesHeld(before) + stones);
    EXPECT_EQ(game.profile().dataPlayer().levelMaxPlayed.get(LEVEL_DIFFICULT::NORMAL, 0), 2);
}

TEST_F(BattlePlay, StandingStillLosesTheFirstBattleAfterOneRevive) {
    open({1, LEVEL_DIFFICULT::NORMAL});
    ASSERT_TRUE(player.playUntilPanel(Panel::Revive, 180.0, Tactic::StandStill)) << "the enemies never killed the hero";
    EXPECT_TRUE(player.view().heroDead);
    ASSERT_TRUE(player.revive());
    ASSERT_TRUE(player.playUntil([](const BattleView& v) { return v.panel == Panel::None && !v.heroDead; }, 10.0,
                                 Tactic::StandStill))
        << "the revive did not bring the hero back";
    EXPECT_EQ(LevelController::Instance().numberRevive, 1);

    ASSERT_TRUE(player.playUntilPanel(Panel::Revive, 180.0, Tactic::StandStill)) << "the revived hero never fell again";
    EXPECT_EQ(LevelController::Instance().reviveOffered(), 1);
    ASSERT_TRUE(player.giveUp());
    ASSERT_TRUE(player.playUntilPanel(Panel::GameOver, 2.0, Tactic::StandStill));
    // The controls went away with the defeat; the game-over panel's buttons remain.
    EXPECT_FALSE(GUIManager::Instance().canvasController->activeInHierarchy());
    EXPECT_EQ(game.profile().dataPlayer().levelMaxPlayed.get(LEVEL_DIFFICULT::NORMAL, 0), 1);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
}

TEST_F(BattlePlay, AnEndlessRunOfTwelveWavesEndsWithTheHerosDeathAndItsResult) {
    constexpr int kWaves = 12;
    const int coinBefore = game.profile().dataPlayer().coin;
    open({1, LEVEL_DIFFICULT::NORMAL, true});
    // Twelve waves fought through with the hero kept whole and hitting as an end-game hero (the
    // waves' enemies level up with the count), then it stands and falls in the next.
    game.runtime().system<engine::RenderSystem>().setDrawInterval(30);
    player.setInvulnerable(true);
    player.setMight(5000);
    ASSERT_TRUE(player.playUntil([](const BattleView& v) { return v.endlessWave > kWaves; }, 900.0, Tactic::Fight))
        << "wave " << player.view().endlessWave;
    player.setInvulnerable(false);
    for (int offer = 0; offer < LevelController::kMaxRevive; ++offer) {
        ASSERT_TRUE(player.playUntilPanel(Panel::Revive, 240.0, Tactic::StandStill)) << "offer " << offer;
        if (offer + 1 < LevelController::kMaxRevive) {
            ASSERT_TRUE(player.revive() || player.giveUp());
            if (player.playUntilPanel(Panel::EndlessResult, 1.0, Tactic::StandStill)) break;
        } else {
            ASSERT_TRUE(player.giveUp());
        }
    }
    ASSERT_TRUE(player.playUntilPanel(Panel::EndlessResult, 5.0, Tactic::StandStill));
    const LevelController& level = LevelController::Instance();
    PanelFinishEndless& result = *GUIManager::Instance().panelFinishEndless;
    player.playUntil([](const BattleView&) { return false; }, 2.0, Tactic::StandStill);
    EXPECT_EQ(result.textWave->text(), std::to_string(kWaves + 1)) << "the wave the hero fell in";
    EXPECT_EQ(result.textCoin->text(), std::to_string(level.numberCoinCollect));
    EXPECT_GT(level.numberCoinCollect, 0);
    EXPECT_EQ(game.profile().dataPlayer().coin, coinBefore + level.numberCoinCollect);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
}

} // namespace
} // namespace test_player
