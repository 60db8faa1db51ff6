#include "battle/scene/ScenePlayController.h"
#include "battle/ui/controls/AbsSkillButtonManager.h"
#include "battle/ui/tutorial/TUT_FirstTUT.h"
#include "battle/ui/tutorial/TUT_ObjectMove.h"
#include "engine/core/Find.h"
#include "engine/core/Object.h"
#include "foundation/core/enums/SceneConst.h"
#include "foundation/core/enums/UiEnums.h"
#include "foundation/core/helpers/Context.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/CraftState.h"
#include "foundation/save/PlayerPrefManager.h"
#include "foundation/save/UserProfileController.h"
#include "lobby/tutorial/TUT_CanvasTut.h"
#include "tests/player/driver/Journey.h"
#include "tests/player/driver/PlayerGame.h"
#include "tests/player/driver/PlayerPath.h"
#include "tests/player/driver/TestPlayer.h"

#include <gtest/gtest.h>

#include <string>

namespace test_player {
namespace {

namespace Path = PlayerPath;

const std::string kBattle(GameConst::GameScene::SCENE_NAME_PLAY_NAME);
constexpr int kCap = 1;

// The overlay showing, by its template's name; empty for none.
std::string Overlay() {
    TUT_CanvasTut* overlay = engine::findFirstObjectOfType<TUT_CanvasTut>();
    return overlay ? overlay->object().name() : std::string();
}

bool Shown(ButtonSkill slot) {
    ScenePlayController* scene = engine::findFirstObjectOfType<ScenePlayController>();
    AbsSkillButtonController* button = scene ? scene->skillButtonManager->Button(slot) : nullptr;
    return button && button->object().activeSelf();
}

int MarkersTaken() {
    int taken = 0;
    for (TUT_ObjectMove* marker : engine::findObjectsOfType<TUT_ObjectMove>(true)) taken += !marker->object().activeSelf();
    return taken;
}

// A new player on a fresh data folder, tapping only where the hand points or where a player
// would: the first battle's markers, the win, the greeting and the starter reward, level 2 by
// the hand, the forge to the first craft (through a restart in its middle), then level 3.
TEST(TutorialPath, ANewPlayerIsGuidedFromTheFirstStartThroughTheFirstCraftToLevelThree) {
    PlayerGame game{20261230};
    TestPlayer player{game};
    ASSERT_TRUE(player.pressStart(10.0));
    ASSERT_TRUE(player.playUntil([](const BattleView&) { return Path::InScene(kBattle); }, 10.0, Tactic::StandStill))
        << "a new player goes straight into the first battle";
    player.playUntil([](const BattleView&) { return false; }, 0.2, Tactic::StandStill);

    ASSERT_NE(engine::findFirstObjectOfType<TUT_FirstTUT>(), nullptr);
    EXPECT_TRUE(Shown(ButtonSkill::GO_RIGHT_BUTTON));
    EXPECT_FALSE(Shown(ButtonSkill::ATTACK_NORMAL_BUTTON)) << "the move buttons alone first";
    ASSERT_TRUE(player.playUntil([](const BattleView&) { return MarkersTaken() == TUT_FirstTUT::kMarkers; }, 30.0,
                                 Tactic::Fight));
    EXPECT_TRUE(Shown(ButtonSkill::ATTACK_NORMAL_BUTTON));
    ASSERT_TRUE(WinAndLeaveByMenu(player));

    // The lobby after level 1: the greeting, with the gold to craft with.
    EXPECT_EQ(Overlay(), "Tut0");
    EXPECT_GE(game.profile().dataPlayer().coin, 1000);
    const int gems = game.profile().dataPlayer().gem;
    ASSERT_TRUE(Path::FollowTheHand(player));
    ASSERT_TRUE(player.playUntil([](const BattleView&) { return Path::InScene(kBattle); }, 10.0, Tactic::StandStill))
        << "the hand's last tap starts level 2";
    EXPECT_EQ(Context::levelSelect, 2);
    EXPECT_FALSE(Context::IsPlayingTut) << "the back key works in the battle";
    EXPECT_EQ(PlayerPrefManager::IndexTUT(), 2);
    EXPECT_EQ(game.profile().dataPlayer().gem, gems + 50) << "the starter reward, once";
    ASSERT_TRUE(WinAndLeaveByMenu(player));

    // Level 2 won: the forge. The game stops once the forge is open, and starts the forge's
    // tutorial again from its first step.
    ASSERT_EQ(Overlay(), "Tut2");
    ASSERT_TRUE(Path::TapTheHandOnce(player)) << "the forge opens";
    EXPECT_EQ(player.lobby().topPanel(), static_cast<int>(IndexExtraUIObject::CRAFT));
    game.restart();
    ASSERT_TRUE(player.pressStart(10.0));
    ASSERT_TRUE(player.playUntilLobby(10.0));
    EXPECT_EQ(PlayerPrefManager::IndexTUT(), 2) << "the forge's tutorial counts only once the craft is pressed";
    ASSERT_EQ(Overlay(), "Tut2");
    ASSERT_TRUE(Path::FollowTheHand(player));
    EXPECT_EQ(PlayerPrefManager::IndexTUT(), 3);
    const Equipment* running = CraftState::Running(GameDatabase::Instance().equipConfigManager.GetAllEquipments());
    ASSERT_NE(running, nullptr) << "the first craft runs";
    EXPECT_EQ(running->ID, kCap);

    // Back to the lobby by the back bar, level 3 from the map as a player would.
    ASSERT_TRUE(Path::BackToTheLobby(player));
    ASSERT_TRUE(Path::PlayLevelFromTheMap(player, 3));
    ASSERT_TRUE(WinAndLeaveByMenu(player));
    EXPECT_FALSE(Path::TutorialShowing());
    EXPECT_EQ(PlayerPrefManager::GetMaxLevelPlayed(LEVEL_DIFFICULT::NORMAL), 4);
}

} // namespace
} // namespace test_player
