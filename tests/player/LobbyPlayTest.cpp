#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "foundation/core/enums/SceneConst.h"
#include "foundation/core/enums/UiEnums.h"
#include "foundation/core/helpers/Context.h"
#include "foundation/save/PlayerPrefManager.h"
#include "foundation/save/UserProfileController.h"
#include "tests/player/driver/Journey.h"
#include "tests/player/driver/PlayerGame.h"
#include "tests/player/driver/TestPlayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using test_player::BattleView;
using test_player::PlayerGame;
using test_player::Tactic;
using test_player::WinAndLeaveByMenu;
using test_player::TestPlayer;

const std::string kBattle(GameConst::GameScene::SCENE_NAME_PLAY_NAME);
const std::string kMenu(GameConst::GameScene::SCENE_NAME_MAIN_MENU);
constexpr int kSelectLevel = static_cast<int>(IndexExtraUIObject::SELECT_LEVEL);

// Through the real UI: the start screen sends a new player into level 1, the win's Menu button
// leads to the lobby, and the next start opens the lobby.
TEST(LobbyPlay, ANewPlayerStartsInLevelOneWinsItAndComesBackToTheLobby) {
    PlayerGame game{20261228};
    TestPlayer player{game};
    ASSERT_TRUE(player.pressStart(10.0));
    EXPECT_EQ(player.lobby().scene, kBattle) << "a new player goes straight into the first battle";
    ASSERT_TRUE(WinAndLeaveByMenu(player));
    EXPECT_EQ(player.lobby().scene, kMenu);
    EXPECT_TRUE(player.lobby().openPanels.empty());

    game.restart();
    ASSERT_TRUE(player.pressStart(10.0));
    EXPECT_TRUE(player.playUntilLobby(10.0)) << "a returning player starts in the lobby";
}

// Through the real UI: a returning player opens the level map with the lobby's Play, picks 1-2,
// plays it for its energy, wins, and is back in the lobby by the win's Menu button, the energy
// taken once and the stars saved.
TEST(LobbyPlay, AReturningPlayerPlaysLevelTwoFromTheMapAndKeepsItsStars) {
    PlayerGame game{20261229};
    TestPlayer player{game};
    PlayerPrefManager::SetMaxLevelPlayed(LEVEL_DIFFICULT::NORMAL, 2);
    PlayerPrefManager::SetIndexTUT(3);
    game.restart();
    ASSERT_TRUE(player.pressStart(10.0));
    ASSERT_TRUE(player.playUntilLobby(10.0));
    // The panels offered on entering (the daily login) closed first.
    for (int i = 0; i < 4 && !player.lobby().openPanels.empty(); ++i) {
        player.back();
        player.playUntil([](const BattleView&) { return false; }, 0.2, Tactic::StandStill);
    }
    const int energy = game.profile().GetQuantitySimpleData(USER_DATA_SIMPLE::FUEL);
    ASSERT_TRUE(player.tapButton("Play"));
    ASSERT_TRUE(player.playUntil([&](const BattleView&) { return player.lobby().topPanel() == kSelectLevel; }, 2.0,
                                 Tactic::StandStill));
    ASSERT_TRUE(player.tapButton("Level2"));
    ASSERT_TRUE(player.playUntil([&](const BattleView&) { return player.tapButton("Play"); }, 2.0, Tactic::StandStill));
    ASSERT_TRUE(player.playUntil([&](const BattleView&) { return player.lobby().scene == kBattle; }, 20.0,
                                 Tactic::StandStill));
    EXPECT_EQ(Context::levelSelect, 2);
    EXPECT_EQ(game.profile().GetQuantitySimpleData(USER_DATA_SIMPLE::FUEL), energy - 10);
    ASSERT_TRUE(WinAndLeaveByMenu(player));
    const std::vector<int> stars = PlayerPrefManager::GetStar(2, LEVEL_DIFFICULT::NORMAL).value_or(std::vector<int>{});
    ASSERT_EQ(stars.size(), 3u);
    EXPECT_EQ(stars[0], 1) << "a win earns at least its first star";
    EXPECT_EQ(PlayerPrefManager::GetMaxLevelPlayed(LEVEL_DIFFICULT::NORMAL), 3);
    const int after = game.profile().GetQuantitySimpleData(USER_DATA_SIMPLE::FUEL);
    EXPECT_GE(after, energy - 10) << "paid once";
    EXPECT_LT(after, energy) << "points that come back while playing do not refund the battle";
}

} // namespace
