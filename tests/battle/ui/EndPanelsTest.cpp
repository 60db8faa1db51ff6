/*
 * Plays the ends of a battle on a running app root and checks both what the panels show and what
 * they change in the player's profile. The fixture builds the battle screen and a level; a test
 * then lets the hero fall and answers the revive offer, or switches the victory panel on and fills
 * it through Init. Nothing moves unless frames are stepped, so each wait is chosen against the
 * delays and countdowns of the panels. Holdings are set by adding the difference to the present
 * amount, and later checks compare with that amount or with a value read just before the action.
 */
#include "battle/ui/BattleScreenTemplates.h"
#include "battle/ui/GUIManager.h"
#include "battle/ui/ScreenHelpers.h"
#include "battle/ui/end/PanelComplete.h"
#include "battle/ui/end/PanelContinue.h"
#include "battle/ui/end/PanelFinishEndless.h"
#include "battle/ui/end/PanelGameOver.h"
#include "battle/ui/hud/PanelBossInfoInGame.h"
#include "battle/world/LevelController.h"
#include "engine/core/Input.h"
#include "engine/core/Templates.h"
#include "engine/core/Find.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "foundation/core/enums/GameConfig.h"
#include "foundation/core/helpers/Context.h"
#include "foundation/core/ui/AbsNotify.h"
#include "foundation/core/ui/counters/SimpleDataUIShow.h"
#include "foundation/data/Character.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/data/Skin.h"
#include "foundation/save/PlayerPrefManager.h"
#include "support/AppRootFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

namespace {

// Stands in for the lobby's badges on the defeat panel: counts its set-ups, lit on demand.
class CountingBadge final : public AbsNotify {
public:
    // Both are static because the badges are made inside a template factory, where a test holds no
    // instance to ask. They outlive a test, so SetUp puts them back.
    static inline int inits = 0;
    static inline bool claimable = false;
    // Counts calls and not badges: a second Init on the same badge would raise the number too,
    // which is what the once-only check in the defeat panel test relies on.
    void Init() override {
        ++inits;
        AbsNotify::Init();
    }
    bool CanShow() override { return claimable; }
};

// The factory runs at each instantiation, so the two paths registered in SetUp yield separate
// badges that share one counter. The marker child becomes the badge's notify object, whose active
// state tells a test whether the badge is lit.
void RegisterCountingBadge(std::string_view path) {
    engine::Templates::add(std::string(path), [](engine::Object& root) {
        engine::ui::rectTransformOf(root).setSizeDelta({50.f, 50.f});
        CountingBadge& badge = root.addComponent<CountingBadge>();
        badge.notify = &engine::ui::createUIObject("Marker", root, {50.f, 50.f}).object();
    });
}

// The app root, the battle screen and a level with no waves: deaths and wins on demand.
class EndPanels : public save_test::AppRootFixture {
protected:
    // The order matters: templates are registered before the battle screen is instantiated from
    // them, and the GUIManager and its offer are fetched once that screen exists. Level 2 keeps
    // the tests away from the free revive of level 1. The last frame lets the new objects start
    // before a test acts on them.
    void SetUp() override {
        AppRootFixture::SetUp();
        start();
        CountingBadge::inits = 0;
        CountingBadge::claimable = false;
        RegisterCountingBadge(GameConfig::GamePath::NOTIFY_UPGRADE);
        RegisterCountingBadge(GameConfig::GamePath::NOTIFY_CRAFT);
        BattleScreenTemplates::Register();
        engine::Templates::instantiate(BattleScreenTemplates::kBattleScreen);
        level = &engine::Object::create("LevelController").addComponent<LevelController>();
        gui = &GUIManager::Instance();
        offer = gui->panelContinue.get();
        Context::levelSelect = 2;
        Context::difficultSelect = LEVEL_DIFFICULT::NORMAL;
        steps(1);
    }
    // The chosen level is static state that would reach the next test, so it goes back to 1. The
    // templates are global as well and are cleared before the app root is torn down.
    void TearDown() override {
        Context::levelSelect = 1;
        engine::Templates::clear();
        AppRootFixture::TearDown();
    }

    void steps(int n) {
        for (int i = 0; i < n; ++i) runtime->stepFrame(0.02);
    }
    // Rounds to the nearest count of 0.02 s frames: 0.4 s gives 20 + 0.5, cut to 20. Without the
    // half, a quotient just under 20 would lose a frame.
    void seconds(float s) { steps(static_cast<int>(s / 0.02f + 0.5f)); }
    // Press and release fall in separate frames, so the UI gets to see the button held before it
    // is let go. A failed assertion leaves only this function, and the calling test goes on.
    void tap(const engine::Ref<engine::ui::Button>& button) {
        ASSERT_TRUE(button && button->object().activeInHierarchy());
        const engine::Vec2 at = engine::ui::screenCenterOf(engine::ui::rectTransformOf(button->object()));
        engine::Input::instance().pointerDown(0, at);
        steps(1);
        engine::Input::instance().pointerUp(0, at);
        steps(1);
    }
    // The hero falls; the offer opens 2 s later.
    void die() {
        level->PlayerDie();
        // The extra 0.05 s takes the clock past the wait, so the panel is already open on return.
        // Countdown checks have to allow for that small head start.
        seconds(LevelController::kDeathWait + 0.05f);
    }
    int coins() { return profile().dataPlayer().coin; }
    int gems() { return profile().dataPlayer().gem; }
    // Reads the button's own flag, whatever its parents' state, and takes an empty reference as
    // not shown. Use activeInHierarchy where the panel itself has to be open.
    bool shown(const engine::Ref<engine::ui::Button>& b) { return b && b->object().activeSelf(); }

    LevelController* level = nullptr;
    GUIManager* gui = nullptr;
    PanelContinue* offer = nullptr;
};

// One revive offer: its two prices and its place in the row, which also labels the failures of
// that round.
struct OfferCase {
    int gem;
    int gold;
    const char* number;
};

TEST_F(EndPanels, PricesDoubleOverThreeOffersThenTheBattleIsLost) {
    // Exactly the sum of the three gold prices, 500 + 1000 + 2000, so the purse goes 3500, 3000,
    // 2000, 0 and each revive can be paid.
    profile().UpdateCoinNormal(3500 - coins());
    const OfferCase offers[] = {{5, 500, "1/3"}, {10, 1000, "2/3"}, {20, 2000, "3/3"}};
    for (const OfferCase& c : offers) {
        SCOPED_TRACE(c.number);
        die();
        ASSERT_TRUE(offer->object().activeInHierarchy());
        EXPECT_EQ(offer->textRevive->text(), c.number);
        EXPECT_EQ(offer->textPriceGem->text(), std::to_string(c.gem));
        EXPECT_EQ(offer->textPriceGold->text(), std::to_string(c.gold));
        EXPECT_FALSE(shown(offer->buttonReviveFree));
        // The third offer, known by its price of 20 gems, has no video button. The first two
        // rounds make no claim about it.
        if (c.gem == 20) {
            EXPECT_FALSE(shown(offer->buttonReviveByVideo));
        }
        const int before = coins();
        tap(offer->buttonReviveByGold);
        EXPECT_EQ(coins(), before - c.gold);
        EXPECT_FALSE(offer->object().activeSelf());
    }
    EXPECT_EQ(coins(), 0);
    // The fourth death gets no offer: the defeat panel opens after the same wait, and the battle
    // controls are hidden.
    die();
    EXPECT_EQ(level->openedPanel(), LevelController::EndPanel::GameOver);
    EXPECT_TRUE(gui->panelGameOver->object().activeSelf());
    EXPECT_FALSE(gui->canvasController->activeSelf());
}

TEST_F(EndPanels, TheCountDownGivesUpAtZeroAndNotBefore) {
    die();
    EXPECT_EQ(offer->textCountDown->text(), "5");
    // About 2.05 s into the countdown the text reads 3, so a digit stays until its second has run
    // out.
    seconds(2.f);
    EXPECT_EQ(offer->textCountDown->text(), "3");
    // Brackets the end of the five seconds: about 4.85 s in, the offer still waits for an answer,
    // and 0.4 s later it has given up by itself.
    seconds(2.8f);
    EXPECT_TRUE(offer->IsPending());
    EXPECT_FALSE(gui->panelGameOver->object().activeSelf());
    seconds(0.4f);
    EXPECT_FALSE(offer->IsPending());
    EXPECT_FALSE(offer->object().activeSelf());
    EXPECT_TRUE(gui->panelGameOver->object().activeSelf());
    EXPECT_FALSE(gui->canvasController->activeSelf());
}

TEST_F(EndPanels, ACountDownEndingInTheEndlessModeCreditsTheRunsGoldOnce) {
    // The mode and the gold are set before the death, so they are in place when the countdown ends
    // and the closing panel is chosen.
    level->gameMode = GameMode::ENDLESS;
    level->numberCoinCollect = 120;
    const int before = coins();
    die();
    seconds(PanelContinue::kCountDownSeconds + 0.5f);
    EXPECT_TRUE(gui->panelFinishEndless->object().activeSelf());
    EXPECT_FALSE(gui->panelGameOver->object().activeSelf());
    // Leaves time for the run's gold to reach the profile before it is compared.
    seconds(2.f);
    EXPECT_EQ(coins(), before + 120);
    // A late answer to the finished offer changes nothing.
    offer->OnClickGiveup();
    // The handlers are called directly because tap() refuses a button on a closed panel. Crediting
    // the run again would show as another 120 gold.
    offer->CountVideo();
    EXPECT_EQ(coins(), before + 120);
}

TEST_F(EndPanels, ExactlyTheGemPriceRevivesAndLeavesNone) {
    // The first offer costs 5 gems, so this is the lowest holding that can pay. A check asking for
    // more than the price would refuse it.
    profile().UpdateGemNormal(5 - gems());
    die();
    tap(offer->buttonReviveByGem);
    EXPECT_EQ(gems(), 0);
    EXPECT_FALSE(offer->object().activeSelf());
    EXPECT_FALSE(level->IsEnding());
}

// A price the player cannot pay reads greyed (a tap still leads to the shop); back from the shop
// with enough, it reads as payable again.
TEST_F(EndPanels, APriceThePlayerCannotPayIsGreyedUntilTheHoldingsCoverIt) {
    // One gem short of the price, but exactly the gold price, so the two buttons test both sides
    // of the limit in a single offer.
    profile().UpdateGemNormal(GameConst::GEM_REVIVE - 1 - gems());
    profile().UpdateCoinNormal(GameConst::GOLD_REVIVE - coins());
    die();
    // Grey is a look of the button's graphic and says nothing about whether the button takes a
    // tap.
    const auto greyed = [](const engine::Ref<engine::ui::Button>& b) { return b->targetGraphic()->grey(); };
    EXPECT_TRUE(greyed(offer->buttonReviveByGem));
    EXPECT_FALSE(greyed(offer->buttonReviveByGold)) << "exactly the price is enough";
    profile().UpdateGemNormal(1);
    // Switching the panel off and on stands for the trip to the shop, after which the prices have
    // to be judged against the new holdings.
    offer->object().setActive(false);
    offer->object().setActive(true);
    EXPECT_FALSE(greyed(offer->buttonReviveByGem));
}

TEST_F(EndPanels, TheNewPlayersFirstLevelOffersOnlyTheFreeRevive) {
    // The level and the tutorial index are both set before the death, because the offer picks its
    // buttons when it opens. The free revive still counts as the first of three.
    Context::levelSelect = 1;
    PlayerPrefManager::SetIndexTUT(0);
    const int before = coins();
    die();
    EXPECT_EQ(offer->textRevive->text(), "1/3");
    EXPECT_TRUE(shown(offer->buttonReviveFree));
    EXPECT_FALSE(shown(offer->buttonReviveByGem));
    EXPECT_FALSE(shown(offer->buttonReviveByGold));
    EXPECT_FALSE(shown(offer->buttonReviveByVideo));
    tap(offer->buttonReviveFree);
    EXPECT_FALSE(offer->object().activeSelf());
    EXPECT_EQ(coins(), before);
    EXPECT_FALSE(level->IsEnding());
}

TEST_F(EndPanels, TheOfferShowsThePlayersGemsAndGoldAndFollowsTheirChanges) {
    profile().UpdateGemNormal(12 - gems());
    profile().UpdateCoinNormal(1500 - coins());
    die();
    // The counters are told apart by position, gems first and gold second, so the size is asserted
    // before either is read.
    ASSERT_EQ(offer->simpleDataObjs.size(), 2u);
    auto shownBy = [](const engine::Ref<SimpleDataUIShow>& counter) {
        return counter->object().getComponent<engine::ui::Text>()->text();
    };
    // Gives the counters just over a second to reach their amounts. With the second wait below,
    // about 2.15 s of the five-second countdown are used, so the offer is still open for the tap.
    seconds(1.05f);
    EXPECT_EQ(shownBy(offer->simpleDataObjs[0]), "12");
    EXPECT_EQ(shownBy(offer->simpleDataObjs[1]), "1500");
    // Gold bought while the offer waits shows at once.
    profile().UpdateCoin(500);
    seconds(1.05f);
    EXPECT_EQ(shownBy(offer->simpleDataObjs[1]), "2000");

    tap(offer->buttonReviveByGem);
    // 12 gems less the first price of 5. The test stops here if the revive failed, since the next
    // offer would then prove nothing.
    ASSERT_EQ(gems(), 7);
    die();
    seconds(0.5f);
    EXPECT_EQ(shownBy(offer->simpleDataObjs[0]), "7") << "the next offer shows what the revive left";
}

TEST_F(EndPanels, TheDefeatPanelSetsUpItsBadgesOnceOnItsHeroAndForgeButtons) {
    PanelGameOver& over = *gui->panelGameOver;
    ASSERT_EQ(over.notifies.size(), 2u);
    // Set before the panel opens, so that the badges find something to claim when they are set up
    // and light their markers.
    CountingBadge::claimable = true;
    die();
    // The offer is open at this point and the defeat panel is still hidden. Giving up is what
    // shows it and sets up one badge for each of the two buttons.
    EXPECT_EQ(CountingBadge::inits, 0) << "not before the panel shows";
    tap(offer->buttonGiveUp);
    ASSERT_TRUE(over.object().activeSelf());
    EXPECT_EQ(CountingBadge::inits, 2);
    over.object().setActive(false);
    over.object().setActive(true);
    steps(1);
    EXPECT_EQ(CountingBadge::inits, 2) << "once, however often the panel shows";
    // Pairs each button with the index of its badge, so swapping the order of notifies would fail
    // the parent check.
    const std::pair<const engine::Ref<engine::ui::Button>*, std::size_t> holders[] = {{&over.buttonHero, 0},
                                                                                      {&over.buttonForge, 1}};
    for (const auto& [button, index] : holders) {
        AbsNotify& badge = *over.notifies[index];
        EXPECT_EQ(badge.object().parent(), &(*button)->object());
        EXPECT_TRUE(badge.notify->activeInHierarchy());
        // On the button's top-right corner: nearer its right edge and its top than the others.
        const engine::Vec2 at = engine::ui::screenCenterOf(engine::ui::rectTransformOf(badge.object()));
        const auto corners = engine::ui::rectTransformOf((*button)->object()).screenCorners();
        // Corner 0 is the bottom left and corner 2 the top right. On a button from x = 100 to 200,
        // a badge centred at 190 is 10 from the right edge and 90 from the left, so it passes.
        const engine::Vec2 bottomLeft = corners[0], topRight = corners[2];
        EXPECT_LT(std::abs(at.x - topRight.x), std::abs(at.x - bottomLeft.x));
        EXPECT_LT(std::abs(at.y - topRight.y), std::abs(at.y - bottomLeft.y));
    }
}

TEST_F(EndPanels, TheHerosPortraitAndWinFrameShowInTheirOwnColours) {
    const Character& hero =
        *GameDatabase::Instance().characterConfigManager.GetCharacterConfig(profile().dataPlayer().idHeroCurrent);
    const LevelConfig& config = GameDatabase::Instance().levelConfigManager.GetLevelConfig(2);
    PanelComplete& victory = *gui->panelComplete;
    // The victory panel is opened by hand with no stones and no gold, as only its pictures matter
    // here.
    victory.object().setActive(true);
    victory.Init(&config, LEVEL_DIFFICULT::NORMAL, false, {}, 0, {});
    steps(2);
    const auto* info = engine::findFirstObjectOfType<PanelPlayerInfoIngame>(true);
    ASSERT_NE(info, nullptr);
    const std::pair<engine::ui::Image*, std::string> pictures[] = {{info->imageHero.get(), hero.avatar},
                                                                   {victory.imageFrameHero.get(), hero.frameWin}};
    for (const auto& [picture, sprite] : pictures) {
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->spriteName(), sprite);
        const engine::Color shown = picture->color();
        // With no channel above 1, a sum of 4 means white at full opacity. Halving just the red
        // would give 3.5.
        EXPECT_EQ(shown.r + shown.g + shown.b + shown.a, 4.f) << sprite << ": untinted";
    }
}

// Each hero's victory pose, from its win skeleton: it leaps in once, then holds its pose; the pool
// at its feet shows when the leap is over.
TEST_F(EndPanels, EveryHeroLeapsIntoItsWinPoseInItsFrame) {
    const LevelConfig& config = GameDatabase::Instance().levelConfigManager.GetLevelConfig(2);
    PanelComplete& victory = *gui->panelComplete;
    victory.object().setActive(true);
    steps(1);
    // Checked before the first Init, so the pool is known to start hidden and its later appearance
    // comes from the pose.
    ASSERT_FALSE(victory.imageBlood->activeSelf());
    for (const Character& hero : GameDatabase::Instance().characterConfigManager.GetAllCharacter()) {
        SCOPED_TRACE(hero.Name);
        // Init takes no hero, so the choice goes through the profile. One panel is filled again
        // for hero after hero, which also checks that a new pose replaces the last.
        profile().UpdateHeroSelect(hero.ID);
        victory.Init(&config, LEVEL_DIFFICULT::NORMAL, false, {}, 0, {});
        steps(2);
        engine::ui::SkeletonGraphic& pose = *victory.animHero;
        EXPECT_EQ(pose.skeletonDataName(), hero.aniWin);
        const engine::TrackEntry* leap = pose.state().getCurrent(0);
        ASSERT_NE(leap, nullptr) << "no \"appear\" in " << hero.aniWin;
        EXPECT_EQ(leap->animation().name, "appear");
        EXPECT_FALSE(leap->loop());
        // Runs just past the end of the leap, so the track has moved on. The current entry is
        // fetched again afterwards instead of reading the old pointer.
        seconds(leap->duration() + 0.1f);
        const engine::TrackEntry* hold = pose.state().getCurrent(0);
        ASSERT_NE(hold, nullptr) << "no \"idle\" in " << hero.aniWin;
        EXPECT_EQ(hold->animation().name, "idle");
        EXPECT_TRUE(hold->loop());
        EXPECT_TRUE(victory.imageBlood->activeSelf());
    }
}

// The price and the holding of one click, with the outcome expected: whether the offer ends in a
// revive and how many gems remain.
struct SingleButtonCase {
    const char* name;
    bool free;
    bool byGem;
    int price;
    int gems;
    bool revived;
    int gemsAfter;
};

class SingleButton : public EndPanels, public ::testing::WithParamInterface<SingleButtonCase> {};

TEST_P(SingleButton, TheOneButtonRevivesFreeOrForItsGemPrice) {
    const SingleButtonCase& c = GetParam();
    profile().UpdateGemNormal(c.gems - gems());
    die();
    // Set after the offer has opened, so that opening it cannot overwrite the case's values.
    offer->isReviveFree = c.free;
    offer->isReviveByGem = c.byGem;
    offer->price = c.price;
    offer->OnClickRevive();
    // The second click must change nothing. A finished offer stays finished, and 6 gems against a
    // price of 7 are refused both times and remain 6.
    offer->OnClickRevive();
    EXPECT_EQ(!offer->IsPending(), c.revived);
    EXPECT_EQ(offer->object().activeSelf(), !c.revived);
    EXPECT_EQ(gems(), c.gemsAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, SingleButton,
                         ::testing::Values(SingleButtonCase{"free", true, false, 7, 3, true, 3},
                                           SingleButtonCase{"gems_enough", false, true, 7, 7, true, 0},
                                           SingleButtonCase{"gems_short", false, true, 7, 6, false, 6}),
                         [](const auto& param) { return std::string(param.param.name); });

// Static functions, so no app root is needed. A replay pays 15 of 100, and a share is cut to whole
// gold: a tenth of 15 is 1.5 and pays 1.
TEST(VictoryGoldTest, TheRewardOnAReplayAndTheSkinsShare) {
    EXPECT_EQ(PanelComplete::CoinReward(100, true), 100);
    EXPECT_EQ(PanelComplete::CoinReward(100, false), 15);
    EXPECT_EQ(PanelComplete::Bonus(0.1f, 15), 1);
    EXPECT_EQ(PanelComplete::Bonus(0.1f, 60), 6);
    EXPECT_EQ(PanelComplete::Bonus(0.f, 60), 0);
}

// Whether the win is the first on its level decides both the size of the gold reward and whether
// the picked stones count.
struct VictoryCase {
    const char* name;
    bool firstWin;
};

class VictoryCredits : public EndPanels, public ::testing::WithParamInterface<VictoryCase> {};

TEST_P(VictoryCredits, GoldAndStonesAreCreditedOnceAsTheyCountUp) {
    const VictoryCase& c = GetParam();
    const LevelConfig& config = GameDatabase::Instance().levelConfigManager.GetLevelConfig(2);
    const LevelDifficultData* record = config.GetLevelDifficultData(LEVEL_DIFFICULT::NORMAL);
    ASSERT_NE(record, nullptr);
    const Skin* skin = BattleScreen::CurrentSkin();
    // Without a current skin the share is 0, and both bonuses drop out of the expected sum.
    const float share = skin ? skin->RewardGold : 0.f;
    const StoneManager& stones = GameDatabase::Instance().stoneManager;
    const Stone& picked = stones.GetAllStone().front();
    const Stone& collected = stones.GetAllStone().back();
    const int pickedBefore = profile().dataPlayer().stones.get(picked.ID, 0);
    const int collectedBefore = profile().dataPlayer().stones.get(collected.ID, 0);
    const int before = coins();

    PanelComplete& victory = *gui->panelComplete;
    victory.object().setActive(true);
    // The two stone lists follow different rules: the 2 picked stones are credited on a first win
    // only, the 3 collected ones on a replay too. The 60 is the gold collected in the battle.
    victory.Init(&config, LEVEL_DIFFICULT::NORMAL, c.firstWin, {{&picked, 2}}, 60, {{collected.ID, 3}});
    seconds(4.f);

    const int reward = PanelComplete::CoinReward(record->coinReward, c.firstWin);
    // The skin's share is taken from each amount separately and cut each time, so the two cannot
    // be merged: at a tenth, 15 and 15 give 1 + 1, while 30 would give 3.
    EXPECT_EQ(coins(), before + 60 + reward + PanelComplete::Bonus(share, 60) + PanelComplete::Bonus(share, reward));
    EXPECT_EQ(profile().dataPlayer().stones.get(picked.ID, 0), pickedBefore + (c.firstWin ? 2 : 0));
    EXPECT_EQ(profile().dataPlayer().stones.get(collected.ID, 0), collectedBefore + 3);
    EXPECT_TRUE(shown(victory.buttonMenu));
    EXPECT_TRUE(shown(victory.buttonNext));
    EXPECT_TRUE(shown(victory.buttonReplay));
    // Nothing more arrives later.
    const int after = coins();
    seconds(2.f);
    EXPECT_EQ(coins(), after);
}

INSTANTIATE_TEST_SUITE_P(Wins, VictoryCredits,
                         ::testing::Values(VictoryCase{"first_clear", true}, VictoryCase{"replay", false}),
                         [](const auto& param) { return std::string(param.param.name); });

} // namespace
