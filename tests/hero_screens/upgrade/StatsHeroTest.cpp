/*
 * Checks the hero stats panel: the numbers it displays, the upgrade paid in gold, and the choice
 * of battle hero. The fixture puts a viewer with bound widgets and its controller on one object
 * and links them to the menu's hero-change event. Tests first arrange the saved profile, then make
 * the panel view a hero, act on the controller, and compare the widget texts with the player data
 * and the stored preferences. The order in which listeners join that event matters, because the
 * panel reads the viewed hero from the hub.
 */
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "foundation/core/events/EventDispatcher.h"
#include "foundation/core/events/EventMainMenuManager.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/PlayerPrefManager.h"
#include "hero_screens/upgrade/ButtonUpgrade.h"
#include "hero_screens/upgrade/StatsHeroController.h"
#include "hero_screens/upgrade/StatsHeroViewer.h"
#include "hero_screens/upgrade/UpgradeController.h"
#include "hero_screens/upgrade/UpgradeParts.h"
#include "heroes/hero/HeroParameter.h"
#include "support/HeroScreenFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace ui = engine::ui;

// The stats panel with every widget bound, listening before the hub as the screen sets it up.
class StatsHero : public HeroScreenFixture {
protected:
    void SetUp() override {
        HeroScreenFixture::SetUp();
        // The hub leaves the event here and rejoins once the panel listens. The listener added
        // last hears a change first, so the hub stores the new hero before the panel reads it;
        // without the swap the panel would refresh with the previous hero.
        menu->OnChangeHeroSelect.remove(hub, &UpgradeController::OnClickChangePanelHero);
        engine::Object& panel = ui::createUIObject("Stats", *canvas).object();
        viewer = &panel.addComponent<StatsHeroViewer>();
        for (auto* text : {&viewer->txtHp, &viewer->txtDamage, &viewer->txtDefense, &viewer->txtCritical,
                           &viewer->txtSpeed, &viewer->txtHpUp, &viewer->txtDamageUp, &viewer->txtDefenseUp}) {
            *text = &ui::createUIObject("Text", panel).object().addComponent<ui::Text>();
        }
        viewer->btnSelectHero = &ui::createUIObject("Select", panel).object().addComponent<ui::Button>();
        viewer->btnUpgradeHero = &UpgradeParts::UpgradeButton(panel, {});
        stats = &panel.addComponent<StatsHeroController>();
        stats->InitFirst(*hub);
        menu->OnChangeHeroSelect.add(hub, &UpgradeController::OnClickChangePanelHero);
        view(kHero);
    }

    std::string shown(const engine::Ref<ui::Text>& text) { return text->text(); }

    // Both are components of the panel object built in SetUp. A second SetUp within a test points
    // them at a new panel, so pointers copied earlier must not be used after it.
    StatsHeroViewer* viewer = nullptr;
    StatsHeroController* stats = nullptr;
};

TEST_F(StatsHero, StatsAreTheBaseAtTheLevelPlusWhatIsWornAtEachPiecesLevel) {
    struct Case {
        const char* what;
        int hero, level;
        std::vector<std::pair<int, int>> worn; // piece, its level
        const char *hp, *damage, *defense, *critical;
    };
    // Each level above 1 adds one growth step: the Paladin at level 3 has 500 + 2 x 40 = 580
    // health, and his defense of 10 + 2 x 1.2 = 12.4 shows as 12. The Guardian starts at 620
    // health, and the cap gives 60 plus 9 for each further level, so level 3 makes 620 + 60 + 18 =
    // 698.
    const Case cases[] = {
        {"nothing worn is the base", 1, 1, {}, "500", "50", "10", "5%"},
        {"the base grows with the level", 1, 3, {}, "580", "58", "12", "5%"},
        // Its critical bonus is 10.5 percent points, not 10.5 (which would read 1055%).
        {"Dragon Heart on the Paladin", 1, 1, {{24, 1}}, "850", "85", "10", "15.5%"},
        {"a cap at its level 3", 2, 1, {{1, 3}}, "698", "44", "17", "4%"},
        {"two pieces", 3, 2, {{4, 1}, {5, 2}}, "453", "71", "7", "9%"},
    };
    for (const Case& c : cases) {
        // Each row starts from a fresh fixture, so levels and worn pieces of one row can't add to
        // the next. The first TearDown pairs with the SetUp the framework ran, and the framework's
        // own TearDown closes the last row.
        TearDown();
        SetUp();
        setLevel(c.hero, c.level);
        for (const auto& [id, level] : c.worn) {
            own(id, level);
            wear(c.hero, id);
        }
        view(c.hero);
        EXPECT_EQ(shown(viewer->txtHp), c.hp) << c.what;
        EXPECT_EQ(shown(viewer->txtDamage), c.damage) << c.what;
        EXPECT_EQ(shown(viewer->txtDefense), c.defense) << c.what;
        EXPECT_EQ(shown(viewer->txtCritical), c.critical) << c.what;
        // The battle builds the same numbers.
        HeroParameter battle;
        const Character& record = *GameDatabase::Instance().characterConfigManager.GetCharacterConfig(c.hero);
        // Init is given only the level and the record, yet the totals below include the worn
        // pieces, so the battle side has to find the equipment itself.
        battle.Init(c.level, record);
        EXPECT_EQ(std::to_string(battle.HpMax), c.hp) << c.what;
        EXPECT_EQ(std::to_string(battle.Damage), c.damage) << c.what;
        EXPECT_EQ(std::to_string(battle.Defense), c.defense) << c.what;
    }
}

TEST_F(StatsHero, SpeedAndGrowthTexts) {
    const struct {
        int hero;
        const char *speed, *hpUp, *damageUp, *defenseUp;
    } cases[] = {{1, "MEDIUM", "+40", "+4", "+1.2"}, {2, "SLOW", "+50", "+3.5", "+1.6"}, {3, "FAST", "+33", "+4.2", "+0.9"}};
    for (const auto& c : cases) {
        view(c.hero);
        EXPECT_EQ(shown(viewer->txtSpeed), c.speed);
        EXPECT_EQ(shown(viewer->txtHpUp), c.hpUp);
        EXPECT_EQ(shown(viewer->txtDamageUp), c.damageUp);
        EXPECT_EQ(shown(viewer->txtDefenseUp), c.defenseUp);
    }
}

TEST_F(StatsHero, AWornPieceTheDatabaseLacksAddsNothingAndStaysSaved) {
    // The id is written straight to the save, without owning the piece first. Damage must then
    // equal the Guardian's bare 44, and the unknown id must not be erased by the refresh.
    profile().UpdateEquipSelected(2, EQUIPMENT_TYPE::RING, 999);
    view(kHero);
    EXPECT_EQ(shown(viewer->txtDamage), "44");
    EXPECT_EQ(PlayerPrefManager::GetSelectedEquipment(2, EQUIPMENT_TYPE::RING), 999);
}

TEST_F(StatsHero, AnUpgradeNeedsThePriceInGoldAndEqualIsEnough) {
    const int price = stats->priceUpgrade;
    ASSERT_EQ(price, 220);
    struct Case {
        int gold;
        bool upgrades;
    };
    // The refused row comes first: it leaves hero 2 at level 1, so 220 is still the price when the
    // second row pays it. Swapped, the second attempt would face the price of 285.
    for (const Case c : {Case{price - 1, false}, Case{price, true}}) {
        setGold(c.gold);
        const int level = player().levelHeroes.get(2, 1);
        stats->OnUpgradeHero();
        EXPECT_EQ(player().levelHeroes.get(2, 1), level + (c.upgrades ? 1 : 0)) << c.gold;
        EXPECT_EQ(player().coin, c.upgrades ? 0 : c.gold) << c.gold;
        EXPECT_EQ(PlayerPrefManager::GetLevelHero(2), player().levelHeroes.get(2, 1)) << "stored at once";
    }
    EXPECT_EQ(shown(viewer->txtHp), "670") << "the new level shows";
    EXPECT_EQ(stats->priceUpgrade, 285);
    // One entry for two attempts shows that the refused one logs nothing. The entry holds the
    // level reached, 2, with the price paid to reach it, 220.
    const auto upgrades = analytics("upgrade");
    ASSERT_EQ(upgrades.size(), 1u);
    EXPECT_EQ(upgrades[0]["type"], "hero");
    EXPECT_EQ(upgrades[0]["level"], 2);
    EXPECT_EQ(upgrades[0]["cost"], 220);
    const auto spent = analytics("spent_coin");
    ASSERT_EQ(spent.size(), 1u);
    EXPECT_EQ(spent[0]["reason"], "upgrade_Hero");
    EXPECT_EQ(PlayerPrefManager::GetAmountDailyQuest(TYPE_DAILY_QUEST::UPGRADE_HERO), 1);
}

TEST_F(StatsHero, ThePaymentAndTheNewLevelAreSavedTogether) {
    setGold(stats->priceUpgrade);
    struct Seen {
        int gold, level;
    } during{0, 0};
    const int levelBefore = committedInt("level_hero_2");
    // Raised after both writes, before the upgrade ends: nothing of it is on the disk yet.
    menu->OnUpdateHero.add(this, [&](int) { during = {committedInt("keyDataSimpleUserCOIN"), committedInt("level_hero_2")}; });
    stats->OnUpgradeHero();
    // The fields start at 0, so this check also fails if the listener never ran. 220 is the
    // balance committed before the payment, still on disk while the event is raised.
    EXPECT_EQ(during.gold, 220);
    EXPECT_EQ(during.level, levelBefore);
    EXPECT_EQ(committedInt("keyDataSimpleUserCOIN"), 0);
    EXPECT_EQ(committedInt("level_hero_2"), 2);
}

TEST_F(StatsHero, TheAchievementIsTheHighestLevelOfAnyHeroSetNotAdded) {
    setLevel(1, 7);
    setGold(100'000);
    // Hero 2 goes from level 1 to 3 while hero 1 stands at 7, so the quest value must stay max(7,
    // 3) = 7; adding the upgrades up would give another number.
    stats->OnUpgradeHero();
    stats->OnUpgradeHero();
    EXPECT_EQ(player().levelHeroes.get(2, 1), 3);
    EXPECT_EQ(player().dataQuest.get(TYPE_QUEST::UPGRADE_HERO, 0), 7);
    EXPECT_EQ(PlayerPrefManager::GetAmountQuest(TYPE_QUEST::UPGRADE_HERO), 7);
}

TEST_F(StatsHero, LevelUpsUnlockFreeSkillsAtTheirLevelButNotThoseForGems) {
    std::vector<int> unlocked;
    EventMainMenuManager::instance()->OnUnlockSkill.add(this, [&unlocked](int id) { unlocked.push_back(id); });
    setGold(1'000'000);
    view(1);
    // The jump to level 4 goes around the upgrade path, so it announces no skill. The panel views
    // the hero again afterwards to work from the changed level.
    setLevel(1, 4);
    view(1);
    stats->OnUpgradeHero(); // 5: Whirlwind, free
    EXPECT_EQ(unlocked, std::vector<int>{3});
    EXPECT_TRUE(PlayerPrefManager::IsUnlockSkill(3));
    setLevel(1, 14);
    view(1);
    stats->OnUpgradeHero(); // 15: Radiant Charge costs gems
    EXPECT_EQ(unlocked, (std::vector<int>{3, 4})) << "Judgement, passed on the way, unlocks at the next upgrade";
    EXPECT_FALSE(PlayerPrefManager::IsUnlockSkill(5));
}

TEST_F(StatsHero, LevelNinetyNineToOneHundredEndsInTheMaxLook) {
    setLevel(2, 99);
    view(kHero);
    EXPECT_TRUE(viewer->btnUpgradeHero->go_CanUpgrade->activeSelf());
    // Gold far above the price leaves the level cap as the only thing that can change the button.
    setGold(1'000'000);
    stats->OnUpgradeHero();
    EXPECT_EQ(player().levelHeroes.get(2, 1), 100);
    EXPECT_FALSE(viewer->btnUpgradeHero->go_CanUpgrade->activeSelf());
    EXPECT_TRUE(viewer->btnUpgradeHero->go_MaxUpgrade->activeSelf());
    EXPECT_FALSE(viewer->btnUpgradeHero->image->raycastTarget()) << "the button takes no clicks";
}

TEST_F(StatsHero, SelectingMakesTheViewedHeroTheBattleHero) {
    int chosen = 0;
    EventDispatcher::Instance().RegisterListener(EventID::ON_CHOOSE_HERO, this, [&chosen](const std::any&) { ++chosen; });
    EXPECT_TRUE(viewer->btnSelectHero->object().activeSelf()) << "hero 2 is not the battle hero";
    stats->OnSelectHero();
    EXPECT_EQ(player().idHeroCurrent, 2);
    EXPECT_EQ(PlayerPrefManager::GetDataUserSimple(USER_DATA_SIMPLE::ID_HERO_CURRENT, 0), 2);
    EXPECT_FALSE(viewer->btnSelectHero->object().activeSelf());
    EXPECT_EQ(chosen, 1);
}

} // namespace

namespace {

TEST_F(StatsHero, ListenersBeforeTheHubReadTheNewViewedHeroThoseAfterItTheOld) {
    int seenLate = 0;
    menu->OnChangeHeroSelect.add(this, [&seenLate](int) { seenLate = UpgradeController::IdHeroCurrent(); });
    // The late listener runs first and still sees hero 2, then the hub stores 3, and the panel,
    // which joined before the hub, runs last and reads 3.
    view(3);
    EXPECT_EQ(stats->idTabHeroCurrent, 3);
    EXPECT_EQ(UpgradeController::IdHeroCurrent(), 3);
    EXPECT_EQ(seenLate, kHero) << "added after the hub, it hears the change first";
    stats->OnChangeEquipment(0);
    EXPECT_EQ(stats->idTabHeroCurrent, 3) << "an equipment change re-reads the viewed hero";
}

} // namespace
