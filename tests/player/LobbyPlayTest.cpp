#include "battle/ui/GUIManager.h"
#include "battle/ui/end/PanelComplete.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/core/SceneManager.h"
#include "foundation/core/enums/SceneConst.h"
#include "foundation/save/UserProfileController.h"
#include "tests/player/driver/PlayerGame.h"
#include "tests/player/driver/TestPlayer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using test_player::BattleView;
using test_player::Panel;
using test_player::PlayerGame;
using test_player::Tactic;
using test_player::TestPlayer;

const std::string kBattle(GameConst::GameScene::SCENE_NAME_PLAY_NAME);
const std::string kMenu(GameConst::GameScene::SCENE_NAME_MAIN_MENU);

// Through the real UI: the start screen sends a new player into level 1, the win's Menu button
// leads to the lobby, and the next start opens the lobby.
TEST(LobbyPlay, ANewPlayerStartsInLevelOneWinsItAndComesBackToTheLobby) {
    PlayerGame game{20261228};
    TestPlayer player{game};
    ASSERT_TRUE(player.pressStart(10.0));
    EXPECT_EQ(player.lobby().scene, kBattle) << "a new player goes straight into the first battle";
    ASSERT_TRUE(player.playUntil(
        [&](const BattleView& v) {
            if (v.panel == Panel::CardPick) player.claimCards();
            player.closeAd();
            return v.panel == Panel::Victory;
        },
        300.0, Tactic::Fight));
    PanelComplete& victory = *GUIManager::Instance().panelComplete;
    ASSERT_TRUE(player.playUntil([&](const BattleView&) { return victory.buttonMenu->object().activeSelf(); }, 30.0,
                                 Tactic::StandStill));
    ASSERT_TRUE(player.click(victory.buttonMenu.get()));
    ASSERT_TRUE(player.playUntilLobby(10.0));
    EXPECT_EQ(player.lobby().scene, kMenu);
    EXPECT_TRUE(player.lobby().openPanels.empty());

    game.restart();
    ASSERT_TRUE(player.pressStart(10.0));
    EXPECT_TRUE(player.playUntilLobby(10.0)) << "a returning player starts in the lobby";
}

} // namespace
