#include "foundation/core/enums/SceneConst.h"
#include "foundation/core/enums/UiEnums.h"
#include "foundation/core/events/EventGlobalManager.h"
#include "foundation/core/events/EventMainMenuManager.h"
#include "foundation/core/helpers/Context.h"
#include "foundation/save/PlayerPrefManager.h"
#include "foundation/save/UserProfileController.h"
#include "lobby/levels/SelectLevelManager.h"
#include "lobby/shop/ShopController.h"
#include "support/MenuFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::LobbyHands;

constexpr int kSelectLevel = static_cast<int>(IndexExtraUIObject::SELECT_LEVEL);
constexpr int kShop = static_cast<int>(IndexExtraUIObject::SHOP);
constexpr int kFuelPack = static_cast<int>(IndexExtraUIObject::FUEL_PACK);
constexpr int kChallenge = static_cast<int>(IndexExtraUIObject::CHALLENGE);
const std::string kBattle(GameConst::GameScene::SCENE_NAME_PLAY_NAME);
const std::string kEndless(GameConst::GameScene::SCENE_NAME_ENDLESS);

// The level map and its popup as a player reaches them from the lobby, through the real UI.
class LevelPath : public testing_support::MenuFixture {
protected:
    // The lobby's Play, then the button of level `levelInZone` of the zone shown.
    void OpenLevel(int levelInZone) {
        ASSERT_TRUE(tap("Play"));
        frames(3);
        ASSERT_EQ(LobbyHands::TopPanel(), kSelectLevel);
        ASSERT_TRUE(tap("Level" + std::to_string(levelInZone)));
        frames(3);
    }
    int Fuel() { return profile().GetQuantitySimpleData(USER_DATA_SIMPLE::FUEL); }
    // Frames until that scene is in front; whether it came within `n` frames.
    bool FramesUntil(const std::string& name, int n) {
        for (int i = 0; i < n && scene() != name; ++i) frames(1);
        return scene() == name;
    }
    // A player past normal level 5, who may play the challenge modes.
    static void ChallengePlayer() {
        ReturningPlayer();
        PlayerPrefManager::SetMaxLevelPlayed(LEVEL_DIFFICULT::NORMAL, 6);
    }
    // The panels a returning player is offered on entering (the daily login), closed.
    void CloseStartUpPanels() {
        for (int i = 0; i < 4 && !LobbyHands::OpenPanels().empty(); ++i) {
            back();
            frames(4);
        }
    }
    void OpenEndless() {
        CloseStartUpPanels();
        ASSERT_TRUE(tap("Challenge"));
        frames(3);
        ASSERT_EQ(LobbyHands::TopPanel(), kChallenge);
        ASSERT_TRUE(tap("Endless"));
        frames(3);
    }
};

// The lobby's Play opens the map on the player's zone; level 1-2's Play takes its energy once,
// however often it is tapped, and the battle loads through "Loading" with the level recorded.
TEST_F(LevelPath, PlayOpensTheMapAndALevelsPlayStartsItsBattleOnce) {
    enter();
    const int before = Fuel();
    OpenLevel(2);
    EXPECT_EQ(LobbyHands::Text("Stage"), "Stage 1-2");
    EXPECT_EQ(LobbyHands::Text("Cost"), "10");
    ASSERT_TRUE(tap("Play"));
    LobbyHands::Tap("Play");
    ASSERT_TRUE(FramesUntil(kBattle, 600));
    EXPECT_EQ(Fuel(), before - 10) << "the energy is taken once";
    EXPECT_EQ(Context::levelSelect, 2);
    EXPECT_EQ(Context::currentZone, 0);
}

// The back key leaves the level popup; the back bar then leaves the map for the lobby.
TEST_F(LevelPath, TheBackKeyClosesThePopupThenTheMap) {
    enter();
    OpenLevel(1);
    ASSERT_NE(LobbyHands::Button("Play"), nullptr) << "the popup shows";
    back();
    EXPECT_EQ(LobbyHands::Button("Play"), nullptr) << "the popup is gone";
    EXPECT_EQ(LobbyHands::TopPanel(), kSelectLevel);
    ASSERT_TRUE(tap("Back"));
    frames(3);
    EXPECT_TRUE(LobbyHands::OpenPanels().empty());
    EXPECT_NE(LobbyHands::Button("Play"), nullptr) << "the lobby's Play shows again";
}

// A player short of energy is offered more; "Get More" opens the energy shop over the map and
// nothing is taken.
TEST_F(LevelPath, ShortEnergyOffersTheEnergyShop) {
    enter();
    profile().UpdateFuel(-Fuel() + 3);
    OpenLevel(2);
    ASSERT_TRUE(tap("Play"));
    ASSERT_TRUE(tap("YesButton"));
    frames(3);
    EXPECT_EQ(LobbyHands::TopPanel(), kFuelPack);
    EXPECT_EQ(Fuel(), 3);
    EXPECT_EQ(scene(), std::string(GameConst::GameScene::SCENE_NAME_MAIN_MENU));
}

// A potion's plus button opens the shop over the popup on the potion tab, once however often
// the popup was shown; closing the shop leaves the popup as it was.
TEST_F(LevelPath, APotionsPlusButtonOpensTheShopOnThePotionTab) {
    enter();
    OpenLevel(1);
    back();
    ASSERT_TRUE(tap("Level1"));
    ASSERT_TRUE(tap("Add"));
    frames(3);
    EXPECT_EQ(LobbyHands::OpenPanels(), (std::vector<int>{kShop, kSelectLevel}));
    EXPECT_EQ(ShopController::TapShop(), TAP_SHOP::ITEM_PACK);
    back();
    frames(3);
    EXPECT_EQ(LobbyHands::OpenPanels(), std::vector<int>{kSelectLevel});
    EXPECT_EQ(LobbyHands::Text("Stage"), "Stage 1-1");
}

// The map hears a panel open or close after the lobby root has dealt with it: a listener hooked
// between the two (after entering the lobby, before the map is first made) sees the stack already
// changed and the map not yet refreshed.
TEST_F(LevelPath, TheMapHearsOpensAndClosesAfterTheLobbyRoot) {
    enter();
    EventMainMenuManager& hub = *EventMainMenuManager::instance();
    struct Seen {
        bool panelOpen = false;
        bool mapRefreshed = true;
    };
    Seen onOpen, onClose;
    SelectLevelManager* map = nullptr;
    const int key = 0;
    hub.delegateOnClickOpenExtraPanel.add(&key, [&](int, bool, bool) {
        onOpen = {LobbyHands::TopPanel() == kShop, map && map->isTop};
    });
    EventGlobalManager::Instance().delegateExtraScreenClose.add(&key, [&] {
        onClose = {LobbyHands::TopPanel() == kShop, map && map->isTop};
    });
    OpenLevel(1);
    map = dynamic_cast<SelectLevelManager*>(menu().stack().Panel(kSelectLevel));
    ASSERT_NE(map, nullptr);

    map->isTop = false;
    ASSERT_TRUE(tap("Add"));
    EXPECT_TRUE(onOpen.panelOpen) << "the root opened the shop first";
    EXPECT_FALSE(onOpen.mapRefreshed) << "the map comes after";
    EXPECT_TRUE(map->isTop);

    map->isTop = false;
    back();
    frames(3);
    EXPECT_FALSE(onClose.panelOpen) << "the root took the shop off first";
    EXPECT_FALSE(onClose.mapRefreshed) << "the map comes after";
    EXPECT_TRUE(map->isTop);
    hub.delegateOnClickOpenExtraPanel.remove(&key);
    EventGlobalManager::Instance().delegateExtraScreenClose.remove(&key);
}

// The endless mode costs 20 energy, taken once however often Play is tapped, and loads its
// scene straight away, leaving the level's record as it was.
TEST_F(LevelPath, TheEndlessModeTakesItsEnergyOnceAndLoadsItsScene) {
    enter(&ChallengePlayer);
    Context::levelSelect = 4;
    const int before = Fuel();
    OpenEndless();
    EXPECT_EQ(LobbyHands::Text("Cost"), "20");
    ASSERT_TRUE(tap("Play"));
    LobbyHands::Tap("Play");
    ASSERT_TRUE(FramesUntil(kEndless, 600));
    EXPECT_EQ(Fuel(), before - 20);
    EXPECT_EQ(Context::levelSelect, 4);
}

// The endless cost is fixed when the panel is made: a skin changed afterwards keeps it until the
// lobby is entered again. A player short of it is offered the energy shop.
TEST_F(LevelPath, TheEndlessCostIsFixedForTheSceneAndShortEnergyOffersTheEnergyShop) {
    // Skin 6 (hero 2) saves a tenth of the energy.
    enter([] {
        ChallengePlayer();
        DataController::Instance()->UserProfile().UpdateHeroSelect(2);
        DataController::Instance()->UserProfile().UpdateSkinSelect(2, 6);
    });
    OpenEndless();
    EXPECT_EQ(LobbyHands::Text("Cost"), "18");
    profile().UpdateSkinSelect(2, 4);
    back();
    ASSERT_TRUE(tap("Back"));
    frames(3);
    OpenEndless();
    EXPECT_EQ(LobbyHands::Text("Cost"), "18") << "kept until the lobby is entered again";

    profile().UpdateFuel(-Fuel() + 17);
    ASSERT_TRUE(tap("Play"));
    ASSERT_TRUE(tap("YesButton"));
    frames(3);
    EXPECT_EQ(LobbyHands::TopPanel(), kFuelPack);
    EXPECT_EQ(Fuel(), 17);
    restart();
    OpenEndless();
    EXPECT_EQ(LobbyHands::Text("Cost"), "20") << "priced again for the skin now worn";
}

// The boss mode is not playable yet: its card always answers "Coming soon".
TEST_F(LevelPath, TheBossModeIsComingSoon) {
    enter(&ChallengePlayer);
    CloseStartUpPanels();
    ASSERT_TRUE(tap("Challenge"));
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(tap("BossMode"));
        frames(2);
        EXPECT_EQ(LobbyHands::Text("Message"), "Coming soon");
        back();
    }
    EXPECT_EQ(LobbyHands::TopPanel(), kChallenge);
}

} // namespace
