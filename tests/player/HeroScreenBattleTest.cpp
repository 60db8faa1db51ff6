/*
 * Sets up a hero through the hero screen's own buttons, then starts a battle and compares the hero
 * that spawns with the numbers the screen displayed. The fixture owns the game and the player
 * driving it, and opens the screen before the test body runs. The body works in a fixed order:
 * grants, hero choice and level, equipment, selection, reading the labels, battle. The labels are
 * read last on the screen because each earlier step can change them.
 */
#include "battle/scene/ScenePlayController.h"
#include "engine/core/Object.h"
#include "engine/core/SceneSingleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/core/enums/UiEnums.h"
#include "foundation/save/DataPlayer.h"
#include "foundation/save/UserProfileController.h"
#include "hero_screens/equipment/AutoEquipmentController.h"
#include "hero_screens/equipment/AutoEquipmentViewer.h"
#include "hero_screens/equipment/EquipItem.h"
#include "hero_screens/equipment/EquipmentController.h"
#include "hero_screens/equipment/EquipmentViewer.h"
#include "hero_screens/equipment/PanelDetailEquipController.h"
#include "hero_screens/equipment/PanelDetailEquipViewer.h"
#include "hero_screens/heroes/HeroItem.h"
#include "hero_screens/heroes/PanelHeroController.h"
#include "hero_screens/heroes/SkillAndInventoryController.h"
#include "hero_screens/upgrade/ButtonUpgrade.h"
#include "hero_screens/upgrade/StatsHeroController.h"
#include "hero_screens/upgrade/StatsHeroViewer.h"
#include "hero_screens/upgrade/UpgradeController.h"
#include "heroes/hero/AbsHeroController.h"
#include "heroes/hero/HeroParameter.h"
#include "tests/player/driver/PlayerGame.h"
#include "tests/player/driver/ReturningPlayer.h"
#include "tests/player/driver/TestPlayer.h"

#include <gtest/gtest.h>

#include <string>

namespace test_player {
namespace {

// The hero screen as a returning player opens it: the start screen, the lobby, its HEROES
// button; every press after that is a mouse click at a button's screen centre.
class HeroScreenBattle : public ::testing::Test {
protected:
    void SetUp() override {
        SetReturningPlayer();
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests can
        // use screen without checking it for null.
        screen = OpenHeroScreen(player);
        ASSERT_NE(screen, nullptr);
    }

    // A failed assertion leaves press but not the test that called it, so the checks that follow a
    // press are what show whether it took effect.
    void press(const engine::Ref<engine::ui::Button>& button) {
        ASSERT_TRUE(button) << "no such button";
        ASSERT_TRUE(player.press(button.get())) << button->object().name() << " is not on screen";
    }

    StatsHeroViewer& stats() { return *screen->statHeroController->statsHeroViewer; }
    EquipmentViewer& list() { return *screen->skillAndInventoryController->equipController->equipmentViewer; }
    // Null and inactive cells are passed over, so a null result means the item is not displayed
    // now. The test relies on this both to find an item and to see that it has left the list.
    EquipItem* listed(int id) {
        for (const auto& cell : list().equipItems) {
            if (cell && cell->object().activeSelf() && cell->idEquip == id) return cell.get();
        }
        return nullptr;
    }

    // The player is built from a reference to the game, so game has to stay declared before it.
    // The screen pointer is borrowed and never deleted here.
    PlayerGame game{7};
    TestPlayer player{game};
    UpgradeController* screen = nullptr;
};

TEST_F(HeroScreenBattle, TheNextBattleHasTheStatsTheScreenShowed) {
    UserProfileController& profile = game.profile();
    for (int id : {1, 7, 10, 24}) profile.UpdateStateEquipment(id);
    profile.UpdateCoinNormal(10'000);

    // View the Guardian and raise it a level.
    for (const auto& card : screen->panelHeroController->listHeroElements) {
        // If no card has id 2 nothing is pressed, and the check of the current hero after the loop
        // is what notices.
        if (card->idHero == 2) press(card->btnChooseHero);
    }
    ASSERT_EQ(UpgradeController::IdHeroCurrent(), 2);
    press(stats().btnUpgradeHero->button);
    EXPECT_EQ(profile.dataPlayer().levelHeroes.get(2, 1), 2);

    // The Iron Gauntlets from the list, then auto-equip for the rest.
    EquipItem* gauntlets = listed(10);
    ASSERT_NE(gauntlets, nullptr);
    press(gauntlets->btnEquip);
    press(screen->detailEquipController->detailEquipViewer->btnSelect);
    EXPECT_EQ(listed(10), nullptr);
    press(list().btnAutoEquip);
    press(screen->autoEquipController->autoEquipViewer->btnConfirm);
    EXPECT_EQ(profile.dataPlayer().equipSelect.find(2)->get(EQUIPMENT_TYPE::HELMET, -1), 7);
    EXPECT_EQ(profile.dataPlayer().equipSelect.find(2)->get(EQUIPMENT_TYPE::AMULET, -1), 24);

    press(stats().btnSelectHero);
    EXPECT_EQ(profile.dataPlayer().idHeroCurrent, 2);
    // The label texts are copied into strings, so the comparison after the battle starts does not
    // depend on the hero screen still existing.
    const std::string hp = stats().txtHp->text(), damage = stats().txtDamage->text(),
                      defense = stats().txtDefense->text(), critical = stats().txtCritical->text();
    EXPECT_EQ(hp, "1152");
    EXPECT_EQ(critical, "16.7%");

    game.startBattle({1, LEVEL_DIFFICULT::NORMAL});
    AbsHeroController* hero = nullptr;
    for (int i = 0; i < 120 && !hero; ++i) {
        game.frame();
        ScenePlayController* scene = engine::SceneSingleton<ScenePlayController>::find();
        hero = scene ? dynamic_cast<AbsHeroController*>(scene->heroController.get()) : nullptr;
        // A hero without its parameters is treated as not found, which keeps the loop running for
        // up to 120 frames until the stats can be read.
        if (hero && !hero->heroParameter) hero = nullptr;
    }
    ASSERT_NE(hero, nullptr) << "the battle spawned no hero";
    const HeroParameter& battle = *hero->heroParameter;
    EXPECT_EQ(battle.character.ID, 2);
    EXPECT_EQ(std::to_string(battle.HpMax), hp);
    EXPECT_EQ(std::to_string(battle.Damage), damage);
    EXPECT_EQ(std::to_string(battle.Defense), defense);
    // The label is a percentage and the battle value a fraction. stof reads 16.7 from "16.7%" and
    // stops at the sign, so Critical has to be about 0.167.
    EXPECT_NEAR(battle.Critical * 100.f, std::stof(critical), 1e-4f);
}

} // namespace
} // namespace test_player
