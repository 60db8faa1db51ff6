/*
 * Drives the lobby through taps, the back key and the panel-open event, and checks the stack of
 * open panels, the upper-bar counters, the reward icons that fly to them and the panels offered on
 * entry. A test enters the lobby first, in some cases with a step that seeds the save before the
 * entry checks run, then lets frames pass before it reads the result. OpenPanels lists the stack
 * from the top down. Listeners hooked on the shared event hubs are removed by the same key before
 * their test ends.
 */
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "foundation/core/enums/GameConfig.h"
#include "foundation/core/enums/UiEnums.h"
#include "foundation/core/events/EventGlobalManager.h"
#include "foundation/core/events/EventMainMenuManager.h"
#include "foundation/core/helpers/Context.h"
#include "foundation/core/ui/ConfirmBox.h"
#include "foundation/core/ui/CurrencyFlyIn.h"
#include "foundation/core/ui/RewardFlyIn.h"
#include "foundation/core/ui/ScreenTable.h"
#include "foundation/data/GameDatabase.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "foundation/save/PlayerPrefManager.h"
#include "hero_screens/upgrade/UpgradeController.h"
#include "lobby/chest/ChestOpenController.h"
#include "lobby/fuel/FuelExchangeElement.h"
#include "lobby/fuel/FuelPackController.h"
#include "lobby/fuel/FuelPackViewer.h"
#include "lobby/menu/UISceneMenuController.h"
#include "lobby/shop/ShopController.h"
#include "lobby/shop/ShopOneOptionElements.h"
#include "lobby/shop/ShopViewer.h"
#include "lobby/widgets/CurrencyIcon.h"
#include "lobby/widgets/FlyInFx.h"
#include "support/MenuFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using testing_support::LobbyHands;

// The open event and the panel stack work with plain int indices, so the enum values are cast once
// here.
constexpr int kQuit = static_cast<int>(IndexExtraUIObject::QUIT_GAME);
constexpr int kSetting = static_cast<int>(IndexExtraUIObject::SETTING);
constexpr int kChest = static_cast<int>(IndexExtraUIObject::CHEST);
constexpr int kNew = static_cast<int>(IndexExtraUIObject::NEW);
constexpr int kUpgrade = static_cast<int>(IndexExtraUIObject::UPGRADE);

class MenuScene : public testing_support::MenuFixture {};

// Time is stopped before entry, so the scale of 1 can only come from entering the lobby. A lobby
// that kept the 0, such as one left by a paused game, would fail here.
TEST_F(MenuScene, EntersWithTheClockRunningAndTheCountersShowingTheProfile) {
    engine::Time::setTimeScale(0.f);
    enter();
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    ASSERT_TRUE(LobbyHands::InLobby());
    EXPECT_TRUE(menu().isInit);
    // The coin text is compared only after 1.2 seconds of frames, which leaves the counter time to
    // settle on the profile's amount.
    seconds(1.2);
    EXPECT_EQ(LobbyHands::Text("Value"), std::to_string(profile().dataPlayer().coin));
    EXPECT_NE(menu().GetRewardTransf(REWARD::GOLD), nullptr);
    EXPECT_EQ(menu().GetRewardTransf(REWARD::KEY), nullptr) << "no counter shows keys";
}

// The key alternates: it opens the quit panel on a bare lobby, closes it, then opens it again. The
// four frames after the closing let the popup leave the stack before it is checked.
TEST_F(MenuScene, TheBackKeyAsksForTheQuitPanelWhichTheBackKeyClosesAndLeaveQuits) {
    enter();
    back();
    EXPECT_EQ(LobbyHands::TopPanel(), kQuit);
    back();
    frames(4);
    EXPECT_TRUE(LobbyHands::OpenPanels().empty()) << "the popup takes the key first";
    back();
    ASSERT_EQ(LobbyHands::TopPanel(), kQuit) << "made once, shown again";
    ASSERT_TRUE(tap("Leave"));
    EXPECT_TRUE(engine::Application::quitRequested());
}

// A full-screen panel has no close of its own on the key: the lobby closes the top panel, and
// only a bare lobby asks for the quit panel.
TEST_F(MenuScene, TheBackKeyClosesTheTopFullScreenPanelThenAsksToQuit) {
    enter();
    ChestOpenController::OpenChest(ID_CHEST::COMMOND_CHEST, 1, false);
    frames(2);
    EventMainMenuManager::instance()->OnClickOpenExtraPanel(kUpgrade, false, true);
    frames(2);
    // The top panel comes first in the list: the upgrade screen was opened over the chest, so it
    // is the first one the key must close.
    ASSERT_EQ(LobbyHands::OpenPanels(), (std::vector<int>{kUpgrade, kChest}));
    back();
    EXPECT_EQ(LobbyHands::OpenPanels(), std::vector<int>{kChest});
    back();
    EXPECT_TRUE(LobbyHands::OpenPanels().empty());
    // An empty stack alone would not show a quit panel that had been queued while the others were
    // open, so the waiting list is checked as well.
    EXPECT_TRUE(menu().stack().WaitingNormal().empty()) << "no quit panel waits behind them";
    back();
    EXPECT_EQ(LobbyHands::TopPanel(), kQuit);
}

// Shows who gets the back key first: the tutorial flag blocks it altogether, then a message box
// takes it, and the panel below stays open in both cases.
TEST_F(MenuScene, TheBackKeyWaitsBehindAnOpenPanelAndIsIgnoredDuringTheTutorial) {
    enter();
    ASSERT_TRUE(tap("Setting"));
    ASSERT_EQ(LobbyHands::TopPanel(), kSetting);
    Context::IsPlayingTut = true;
    back();
    EXPECT_EQ(LobbyHands::OpenPanels(), std::vector<int>{kSetting});
    // The flag is static and outlives this step. Left on, it would make the lobby ignore the next
    // back key, and the message box check below would fail.
    Context::IsPlayingTut = false;
    // A message box over the settings takes the key before them.
    ConfirmBox& box = ConfirmBox::Setup().AddMessageOK("NOTICE", "No Internet Connection!");
    frames(2);
    back();
    EXPECT_FALSE(box.object().activeSelf());
    EXPECT_EQ(LobbyHands::TopPanel(), kSetting);
}

// The upper bar's "+" opens the shop that sells that currency, over whatever is open.
TEST_F(MenuScene, TheCountersPlusButtonsOpenTheirShopsOverAnOpenPanel) {
    enter();
    ASSERT_TRUE(tap("Setting"));
    ASSERT_TRUE(tap("GoldPlus"));
    EXPECT_EQ(LobbyHands::TopPanel(), static_cast<int>(IndexExtraUIObject::SHOP));
    EXPECT_EQ(ShopController::TapShop(), TAP_SHOP::COIN_PACK);
    ASSERT_TRUE(tap("EnergyPlus"));
    EXPECT_EQ(LobbyHands::TopPanel(), static_cast<int>(IndexExtraUIObject::FUEL_PACK));
    // tap returns false when there is no such button to press, so this expects the gem counter to
    // offer none.
    EXPECT_FALSE(tap("GemPlus")) << "nothing sells gems";
}

// Each opening of a panel, its first included, shows it once: one Init, one open announced.
TEST_F(MenuScene, EveryPanelIsShownOncePerOpening) {
    enter();
    int announced = 0;
    // The listener holds a reference to the local counter, and the hub is shared beyond this test.
    // It must be removed under the same key at the end, or a later opening would write to a dead
    // variable.
    EventGlobalManager::Instance().delegateExtraScreenOpen.add(this, [&announced](const std::string&, bool) { ++announced; });
    for (int index = 0; index <= 17; ++index) {
        const ScreenDef* def = ScreenTable::Find(index);
        // Indices without a table entry or without a built template are skipped, so the test
        // covers whichever screens exist.
        if (!def || !engine::Templates::has(def->templatePath)) continue;
        if (index == kChest) ChestOpenController::OpenChest(ID_CHEST::COMMOND_CHEST, 1, true);
        for (const char* opening : {"first", "again"}) {
            // The count is zeroed just before the event is raised, so that anything announced by
            // OpenChest, called before each opening of the chest panel, isn't counted as part of
            // it.
            announced = 0;
            EventMainMenuManager::instance()->OnClickOpenExtraPanel(index, false, true);
            frames(2);
            EXPECT_EQ(announced, 1) << def->templatePath << ", " << opening << " opening";
            if (AbsController* top = menu().GetExtraPanelTop()) top->SetActivePanel(false);
            frames(2);
            if (index == kChest) ChestOpenController::OpenChest(ID_CHEST::COMMOND_CHEST, 1, false);
        }
        // Clears whatever is still open, so the next index starts from an empty stack. The top is
        // asked for again each time round, so the loop ends only if SetActivePanel(false) really
        // takes the panel off the stack.
        while (AbsController* top = menu().GetExtraPanelTop()) {
            top->SetActivePanel(false);
            frames(1);
        }
    }
    EventGlobalManager::Instance().delegateExtraScreenOpen.remove(this);
}

// A fresh save starts with both switches on, so one tap each must read OFF. Closing and reopening
// the panel then shows that the choice was stored and not just drawn on the button.
TEST_F(MenuScene, SettingsSwitchMusicAndSoundAndShowTheVersion) {
    enter();
    ASSERT_TRUE(tap("Setting"));
    EXPECT_EQ(LobbyHands::Text("Version"), "Version " + engine::Application::version());
    ASSERT_TRUE(tap("MUSIC"));
    ASSERT_TRUE(tap("SOUND"));
    // A missing button gives an empty string, so the comparison with OFF fails cleanly instead of
    // following a null pointer.
    const auto shown = [](const char* button) {
        engine::ui::Button* b = LobbyHands::Button(button);
        return b ? b->object().getComponentInChildren<engine::ui::Text>()->text() : std::string();
    };
    EXPECT_EQ(shown("MUSIC"), "OFF");
    EXPECT_EQ(shown("SOUND"), "OFF");
    ASSERT_TRUE(tap("Close"));
    frames(4);
    EXPECT_TRUE(LobbyHands::OpenPanels().empty());
    ASSERT_TRUE(tap("Setting"));
    EXPECT_EQ(shown("MUSIC"), "OFF") << "kept";
}

// Asking for a panel that doesn't exist must leave nothing on the stack. The settings are opened
// afterwards to show that the refused requests don't block later ones.
TEST_F(MenuScene, APanelNotBuiltYetIsLoggedAndTheLobbyGoesOn) {
    enter();
    // Indices 11 to 14 have no panel, whichever screens are built.
    for (int index = 11; index <= 14; ++index) EventMainMenuManager::instance()->OnClickOpenExtraPanel(index, false, true);
    frames(2);
    EXPECT_TRUE(LobbyHands::OpenPanels().empty());
    ASSERT_TRUE(tap("Setting"));
    EXPECT_EQ(LobbyHands::TopPanel(), kSetting);
}

// Fly reports whether anything was launched. It refuses a kind that has no counter to fly to, and
// also a count of 0 for a kind that has one.
TEST_F(MenuScene, ARewardFliesAsItsOwnKindToItsCounterAndAKindWithoutOneFliesNothing) {
    enter();
    // The capture starts before the flight, so an error logged while the icons and their effects
    // are being made is counted.
    engine::LogCapture log;
    EXPECT_TRUE(RewardFlyIn::Fly(REWARD::FUEL, {0.f, 0.f, 0.f}, 3));
    frames(6);
    int energy = 0;
    int sparkles = 0;
    for (engine::ui::Image* image : engine::findObjectsOfType<engine::ui::Image>()) {
        if (image->spriteName() == GameDatabase::Instance().dataResource.GetRewardIcon(REWARD::FUEL)) ++energy;
        if (image->spriteName() == FlyInFx::kSparkle) ++sparkles;
    }
    EXPECT_GT(energy, 0) << "energy flies as energy, not as the health potion";
    EXPECT_EQ(sparkles, energy) << "each icon carries its effect";
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
    EXPECT_FALSE(RewardFlyIn::Fly(REWARD::KEY, {0.f, 0.f, 0.f}, 3)) << "no counter shows keys";
    EXPECT_FALSE(RewardFlyIn::Fly(REWARD::GOLD, {0.f, 0.f, 0.f}, 0));
}

// A shop's reward leaves from the cell it was bought on: the first icon shows at that cell's
// centre on screen, whatever the cell's transform says.
TEST_F(MenuScene, AShopsRewardFliesFromTheCellItWasBoughtOn) {
    enter();
    const GameDatabase& db = GameDatabase::Instance();
    const struct {
        const char* name;
        IndexExtraUIObject panel;
        std::function<engine::Object*(AbsController&)> claim;  // claims, returns the cell
    } cases[] = {
        {"a gold pack", IndexExtraUIObject::SHOP,
         [&db](AbsController& panel) -> engine::Object* {
             auto& shop = dynamic_cast<ShopController&>(panel);
             shop.OnClickVideoRewardCoin(1, db.shopGoldManager.GetAllGold()[1].ID);
             return &ShopController::shopViewer()->lsGoldPacks[1]->object();
         }},
        {"an energy pack", IndexExtraUIObject::FUEL_PACK,
         [&db](AbsController& panel) -> engine::Object* {
             auto& shop = dynamic_cast<FuelPackController&>(panel);
             shop.OnClickVideoRewardFuel(2, db.shopFuelManager.GetAllFuel()[2].ID);
             return shop.fuelViewer->listFuelExchangeElements[2]->tranReward.get();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The tab is chosen before the panel opens, because the shop has to come up on the gold
        // packs for their cell to be laid out and measured.
        ShopController::SetTapShop(TAP_SHOP::COIN_PACK);
        EventMainMenuManager::instance()->OnClickOpenExtraPanel(static_cast<int>(c.panel), false, true);
        seconds(1.0);
        AbsController* panel = menu().GetExtraPanelTop();
        ASSERT_NE(panel, nullptr);
        engine::Object* cell = c.claim(*panel);
        ASSERT_NE(cell, nullptr);
        const engine::Vec2 expected = engine::ui::screenCenterOf(engine::ui::rectTransformOf(*cell));
        std::vector<CurrencyIcon*> icons;
        // Stops at the first frame that has an icon, while it is still at its starting point.
        // Waiting longer would measure a point along the flight and miss the tolerance of 2.
        for (int frame = 0; frame < 60 && icons.empty(); ++frame) {
            frames(1);
            icons = engine::findObjectsOfType<CurrencyIcon>();
        }
        ASSERT_FALSE(icons.empty());
        const engine::Vec2 start = engine::ui::screenCenterOf(engine::ui::rectTransformOf(icons.front()->object()));
        EXPECT_NEAR(start.x, expected.x, 2.f);
        EXPECT_NEAR(start.y, expected.y, 2.f);
        // Lets this case's icons land and vanish. One left in the air would end the next case's
        // wait at once and be measured against the wrong cell.
        seconds(3.0);
        panel->SetActivePanel(false);
        frames(2);
    }
}

// One row of the entry gate table: level, tutorial, equipmentUnlocked and gold are seeded before
// entry, and goldAfter, tutorialAfter and startUpPanels are what the lobby must leave behind.
struct GateCase {
    const char* name;
    int level;
    int tutorial;
    bool equipmentUnlocked;
    int gold;
    int goldAfter;
    int tutorialAfter;
    bool startUpPanels;
};

// The gate looks at level, tutorial step, gold and equipment together. With tutorial 0 at level 2,
// 300 gold becomes 1300 while 1000 stays 1000. At level 3 with tutorial 1, unlocked equipment
// moves the tutorial to 3 and lets the panels come, while without it they are held back.
TEST_F(MenuScene, TheEntryGateGivesTheTutorialOrTheStartUpPanels) {
    const GateCase cases[] = {
        {"a player at level 1 gets neither", 1, 0, false, 300, 300, 0, false},
        {"tutorial 0 with 300 gold gets 1000 more", 2, 0, false, 300, 1300, 0, false},
        {"tutorial 0 with 1000 gold gets none", 2, 0, false, 1000, 1000, 0, false},
        {"level 3, tutorial 1, equipment 1 unlocked: tutorial done, panels queued", 3, 1, true, 300, 300, 3, true},
        {"level 3, tutorial 1: its overlay is due, no panels", 3, 1, false, 300, 300, 1, false},
        {"level 4, tutorial 1: panels, no overlay", 4, 1, false, 300, 300, 1, true},
    };
    for (const GateCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture is rebuilt by hand for each row, because the daily login flag is static and
        // the save persists. The fourth row sets that flag and the fifth expects it unset. Tearing
        // down first keeps the calls paired with the test framework's own SetUp before and
        // TearDown after.
        TearDown();
        SetUp();
        enter([&c, this] {
            PlayerPrefManager::SetMaxLevelPlayed(LEVEL_DIFFICULT::NORMAL, c.level);
            PlayerPrefManager::SetIndexTUT(c.tutorial);
            if (c.equipmentUnlocked) PlayerPrefManager::UnlockEquipment(1);
            // UpdateCoinNormal adds to the balance, so the difference is passed: whatever the new
            // save holds, the player enters with exactly c.gold.
            profile().UpdateCoinNormal(c.gold - profile().dataPlayer().coin);
        });
        EXPECT_EQ(profile().dataPlayer().coin, c.goldAfter);
        EXPECT_EQ(PlayerPrefManager::IndexTUT(), c.tutorialAfter);
        EXPECT_EQ(UISceneMenuController::showedDailyLogin(), c.startUpPanels);
        // The stored version is written only when the start-up panels are queued. In the other
        // rows it stays 0, so the announcement is still due on a later entry.
        EXPECT_EQ(PlayerPrefManager::NewVersion(), c.startUpPanels ? GameConfig::Version::versionNew : 0);
    }
}

// A claimed reward flies from where it was claimed to its counter in the upper bar, drawn over
// every panel: the icons pass over the counter's centre on screen.
TEST_F(MenuScene, ARewardFliesFromWhereItWasClaimedToItsCounter) {
    enter();
    engine::ui::Button* chest = LobbyHands::Button("FreeChest");
    ASSERT_NE(chest, nullptr);
    engine::Transform* counter = EventGlobalManager::Instance().OnGetRewardTransform(REWARD::GOLD);
    ASSERT_NE(counter, nullptr);
    const engine::Vec2 target = engine::ui::screenCenterOf(engine::ui::rectTransformOf(counter->object()));
    ASSERT_TRUE(RewardFlyIn::Fly(REWARD::GOLD, CurrencyFlyIn::WorldPointOf(chest->object().transform()), 3));
    const engine::Vec2 start = engine::ui::screenCenterOf(engine::ui::rectTransformOf(chest->object()));
    // Both start at values no measurement gives: nearest shrinks from a huge distance, and -1
    // marks that no icon has been seen yet, since a length is never negative.
    float nearest = 1e9f;
    float firstFromStart = -1.f;
    for (int frame = 0; frame < 120; ++frame) {
        frames(1);
        for (CurrencyIcon* icon : engine::findObjectsOfType<CurrencyIcon>()) {
            const engine::Vec2 at = engine::ui::screenCenterOf(engine::ui::rectTransformOf(icon->object()));
            // Only the first icon found sets this, so it holds the distance at launch. The minimum
            // below is taken over all icons and frames.
            if (firstFromStart < 0.f) firstFromStart = (at - start).length();
            nearest = std::min(nearest, (at - target).length());
            const engine::ui::Canvas* canvas = engine::ui::rectTransformOf(icon->object()).canvas();
            // The order is read from the root canvas, and must be above the upper bar's for the
            // icons to be drawn over it.
            EXPECT_GT(canvas->rootCanvas()->sortingOrder(), static_cast<int>(UICanvasOrder::UPPER_PANEL));
        }
    }
    EXPECT_GE(firstFromStart, 0.f) << "no icon flew";
    EXPECT_LT(firstFromStart, 2.f) << "the icons start at the claim";
    // The flight ends fast (eased in): the last frame before it lands is a tenth of the way off.
    EXPECT_LT(nearest, 0.15f * (target - start).length()) << "the icons reach the counter";
    EXPECT_TRUE(engine::findObjectsOfType<CurrencyIcon>().empty()) << "and vanish there";
}

// Every reward kind the data gives a fly-in effect has its template.
TEST_F(MenuScene, EveryRewardsFlyInEffectIsATemplate) {
    enter();
    const DataResource& look = GameDatabase::Instance().dataResource;
    // With an empty list the loop below would pass without checking anything.
    ASSERT_FALSE(look.listFxIconReward.empty());
    for (const std::string& fx : look.listFxIconReward) EXPECT_TRUE(engine::Templates::has(fx)) << fx;
}

// The announcement opens on a fresh installation's first lobby; its button closes it and asks
// for the hero screen on the hero it presents.
TEST_F(MenuScene, TheNewHeroAnnouncementLeadsToItsHerosScreen) {
    enter([] {
        ReturningPlayer();
        PlayerPrefManager::SetNewVersion(0);
        // Today's login reward taken: the announcement is the only start-up panel.
        PlayerPrefManager::SetToDayClaimReward(true);
    });
    ASSERT_EQ(LobbyHands::TopPanel(), kNew);
    EXPECT_EQ(LobbyHands::Text("Name"), "Daveva");
    // The listener is added once the announcement is already open, so the list holds only what the
    // button asks for.
    std::vector<int> asked;
    EventMainMenuManager::instance()->delegateOnClickOpenExtraPanel.add(
        this, [&asked](int index, bool, bool) { asked.push_back(index); });
    ASSERT_TRUE(tap("GetNow"));
    frames(2);
    EXPECT_EQ(UpgradeController::IdHeroCurrent(), 3) << "the hero screen opens on the archer";
    EXPECT_EQ(asked, std::vector<int>{kUpgrade});
    const auto open = LobbyHands::OpenPanels();
    // The whole stack is searched, because the hero screen could be on top with the announcement
    // still open beneath it.
    EXPECT_EQ(std::count(open.begin(), open.end(), kNew), 0) << "the announcement closed";
    // Removed before the restart, so the requests of the next run don't reach the local list.
    EventMainMenuManager::instance()->delegateOnClickOpenExtraPanel.remove(this);
    restart();
    EXPECT_TRUE(LobbyHands::OpenPanels().empty()) << "once per installation";
}

// Reloading the scene stays within one run and keeps the static flag, while restart begins a new
// run on the same save. The announcement is tracked by the stored version instead, which the first
// entry already sets to versionNew.
TEST_F(MenuScene, TheDailyLoginIsOfferedOnceARunAndNewOnceAnInstallation) {
    enter(&ReturningPlayer);
    EXPECT_TRUE(UISceneMenuController::showedDailyLogin());
    EXPECT_EQ(PlayerPrefManager::NewVersion(), GameConfig::Version::versionNew);
    runtime->scenes().loadNow(std::string(GameConst::GameScene::SCENE_NAME_MAIN_MENU));
    frames(2);
    EXPECT_TRUE(UISceneMenuController::showedDailyLogin()) << "kept across the lobby's loads";
    restart();
    EXPECT_TRUE(UISceneMenuController::showedDailyLogin()) << "a new run offers it again";
}

} // namespace
