/*
 * Checks where the start screen sends a player and how long the start and loading scenes stay up.
 * The first test calls the target choice directly and reads the shared Context it writes. The
 * others boot the game, step frames through the fixture, tap by button name and read the current
 * scene; their timings count 60 frames to the second.
 */
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "foundation/core/enums/SceneConst.h"
#include "foundation/core/helpers/Context.h"
#include "lobby/start/StartScreenController.h"
#include "support/MenuFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::LobbyHands;

const std::string kBattle(GameConst::GameScene::SCENE_NAME_PLAY_NAME);
const std::string kMenu(GameConst::GameScene::SCENE_NAME_MAIN_MENU);
const std::string kLoading(GameConst::GameScene::SCENE_NAME_LOADING);

TEST(StartTarget, APlayerWhoHasNotPassedLevelOneGoesIntoItsBattleOthersIntoTheLobby) {
    // Values unlike a first battle's, so both outcomes show: level 2 leaves the 7 in place, level
    // 1 replaces all three with zone 0, level 1 and NORMAL.
    Context::currentZone = 3;
    Context::levelSelect = 7;
    Context::difficultSelect = LEVEL_DIFFICULT::HELL;
    EXPECT_EQ(StartScreenController::ChooseTarget(2), kMenu);
    EXPECT_EQ(Context::levelSelect, 7) << "the lobby leaves the battle's choice alone";
    EXPECT_EQ(StartScreenController::ChooseTarget(1), kBattle);
    EXPECT_EQ(Context::currentZone, 0);
    EXPECT_EQ(Context::levelSelect, 1);
    EXPECT_EQ(Context::difficultSelect, LEVEL_DIFFICULT::NORMAL);
    Context::Reset();
}

class StartScene : public testing_support::MenuFixture {};

// Measured time: a first frame of 0 s neither hangs the wait nor stretches it.
TEST_F(StartScene, TheStartButtonShowsAfterTwoSecondsAndLeadsOn) {
    boot();
    frames(1, 0.0);
    frames(114);
    EXPECT_EQ(LobbyHands::Button("Start"), nullptr) << "1.9 s";
    // 114 + 8 frames make 122 / 60 = 2.03 s, just past the wait.
    frames(8);
    ASSERT_NE(LobbyHands::Button("Start"), nullptr) << "2.03 s";
    ASSERT_TRUE(tap("Start"));
    frames(2);
    EXPECT_EQ(scene(), kBattle) << "a new player";
}

TEST_F(StartScene, AReturningPlayerStartsInTheLobby) {
    boot();
    ReturningPlayer();
    frames(130);
    ASSERT_TRUE(tap("Start"));
    frames(2);
    EXPECT_EQ(scene(), kMenu);
    EXPECT_TRUE(LobbyHands::InLobby());
}

TEST_F(StartScene, TheLoadingSceneLastsTwoSecondsThenTheBattleTakesOver) {
    boot();
    runtime->scenes().loadNow(kLoading);
    frames(1, 0.0);
    frames(114);
    EXPECT_EQ(scene(), kLoading);
    // rfind from position 0 is a starts-with test, so the number of dots after the first does not
    // matter.
    EXPECT_EQ(LobbyHands::Text("Loading").rfind("LOADING.", 0), 0u);
    frames(10);
    EXPECT_EQ(scene(), kBattle);
}

} // namespace
