/*
 * Drives the skill and skin tabs by clicks, checks the saved profile after each change, then
 * starts a battle to see that the hero's look and its skill buttons match. The steps build on one
 * another: levelling fills the three slots, the swap replaces the first, and the skin is unlocked
 * before it is worn. Cells are looked up again by id at each use instead of being kept across
 * presses. The battle checks at the end depend on everything saved before them.
 */
#include "battle/scene/ScenePlayController.h"
#include "battle/ui/controls/AbsButtonCountDownController.h"
#include "engine/core/Object.h"
#include "engine/core/SceneSingleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Toggle.h"
#include "foundation/core/enums/UiEnums.h"
#include "foundation/core/helpers/GameUtils.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/DataPlayer.h"
#include "foundation/save/PlayerPrefManager.h"
#include "foundation/save/UserProfileController.h"
#include "hero_screens/heroes/AniHeroDemo.h"
#include "hero_screens/heroes/SkillAndInventoryController.h"
#include "hero_screens/skills/PanelDetailSkillController.h"
#include "hero_screens/skills/PanelDetailSkillViewer.h"
#include "hero_screens/skills/PanelSkillController.h"
#include "hero_screens/skills/PanelSwapSkillController.h"
#include "hero_screens/skills/PanelSwapSkillViewer.h"
#include "hero_screens/skills/PanelUnlockSkillController.h"
#include "hero_screens/skills/SkillItem.h"
#include "hero_screens/skills/SkillSwapItem.h"
#include "hero_screens/skins/PanelDetailSkinController.h"
#include "hero_screens/skins/PanelDetailSkinViewer.h"
#include "hero_screens/skins/PanelSkinController.h"
#include "hero_screens/skins/SkinItem.h"
#include "hero_screens/upgrade/ButtonUpgrade.h"
#include "hero_screens/upgrade/StatsHeroController.h"
#include "hero_screens/upgrade/StatsHeroViewer.h"
#include "hero_screens/upgrade/UpgradeController.h"
#include "heroes/hero/AbsHeroController.h"
#include "lobby/lobbyscreen/LobbyScreenUIController.h"
#include "tests/player/driver/PlayerGame.h"
#include "tests/player/driver/ReturningPlayer.h"
#include "tests/player/driver/TestPlayer.h"
#include "tests/support/LobbyHands.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include <string>
#include <string_view>
#include <vector>

namespace test_player {
namespace {

// The skill and skin tabs as a returning player uses them: every press is a mouse click at the
// button's screen centre, and the next battle is the proof.
class SkillsAndSkinsBattle : public ::testing::Test {
protected:
    void SetUp() override {
        SetReturningPlayer();
        screen = OpenHeroScreen(player);
        ASSERT_NE(screen, nullptr);
    }

    // The two idle turns after the click let the game run on before the caller's next line looks
    // at the result. A null target or a failed click ends this helper alone, not the calling test.
    template <typename Pressable>
    void press(Pressable* target) {
        ASSERT_NE(target, nullptr) << "nothing to press";
        ASSERT_TRUE(player.click(target)) << target->object().name() << " is not on screen";
        player.play(Tactic::StandStill);
        player.play(Tactic::StandStill);
    }
    template <typename Pressable>
    void press(const engine::Ref<Pressable>& target) {
        press(target.get());
    }
    void pressNamed(std::string_view name) { press(testing_support::LobbyHands::Button(name)); }
    // The new-skill popup, closed whenever it shows.
    void closeNewSkill() {
        // Does nothing when the popup is not active, so it can be called after any press that
        // might unlock a skill without knowing whether one did.
        if (screen->panelUnlockSkillController->object().activeSelf()) pressNamed("Ok");
    }

    SkillAndInventoryController& tabs() { return *screen->skillAndInventoryController; }
    // The cast is not checked at run time: the controller stored in the tab must really be of this
    // type. The same holds for the skin tab below.
    PanelSkillController& skills() { return static_cast<PanelSkillController&>(*tabs().skillController); }
    PanelSkinController& skins() { return static_cast<PanelSkinController&>(*tabs().skinController); }
    // The member pointer names the id field to compare, so one search serves both skill and skin
    // cells. It returns a reference and has no value for a missing cell, so it throws, which the
    // test framework reports as a failure.
    template <typename Cell, typename List>
    Cell& cellOf(const List& list, int id, int Cell::*field) {
        for (int i = 0; i < list.shown(); ++i) {
            if (list.at(i)->*field == id) return *list.at(i);
        }
        throw std::logic_error("no cell for " + std::to_string(id));
    }
    SkillItem& skillCell(int id) { return cellOf<SkillItem>(skills().cells(), id, &SkillItem::idSkill); }
    SkinItem& skinCell(int id) { return cellOf<SkinItem>(skins().cells(), id, &SkinItem::idSkin); }
    const DataPlayer& data() { return game.profile().dataPlayer(); }
    // A null object counts as not shown, so callers can pass an optional marker straight from its
    // reference.
    static bool shown(const engine::Object* part) { return part && part->activeInHierarchy(); }

    PlayerGame game{7};
    TestPlayer player{game};
    UpgradeController* screen = nullptr;
};

TEST_F(SkillsAndSkinsBattle, SkillsUpgradedUnlockedAndArrangedAndASkinWonByVideosAreTheNextBattles) {
    UserProfileController& profile = game.profile();
    profile.UpdateCoinNormal(200'000);
    profile.UpdateGemNormal(100);

    // The Paladin to level 15: its free skills unlock on the way and the third slot takes one.
    while (data().levelHeroes.get(1, 1) < 15) {
        press(screen->statHeroController->statsHeroViewer->btnUpgradeHero->button);
        closeNewSkill();
    }
    // This is the starting order for the swap further down, where replacing the first entry with 5
    // has to give 5, 2, 3.
    EXPECT_EQ(PlayerPrefManager::GetSelectedSkill(1), (std::vector<int>{1, 2, 3}));

    press(tabs().btnSkill);
    ASSERT_TRUE(skills().object().activeInHierarchy());
    // Holy Slash one level up from its detail.
    press(skillCell(1).btnSkill);
    PanelDetailSkillViewer& detail = *screen->detailSkillController->detailSkillViewer;
    ASSERT_TRUE(detail.object().activeInHierarchy());
    press(detail.btnUpgrade->button);
    EXPECT_EQ(data().levelSkill.get(1, 1), 2);
    // The cell is searched for again after the upgrade, so the label checked is the one the list
    // displays now.
    EXPECT_EQ(skillCell(1).txtLevelSkill->text(), "2");
    press(detail.btnClose);
    // Radiant Charge for its 60 gems.
    press(skillCell(5).btnSkill);
    press(detail.btnUnlock);
    EXPECT_TRUE(PlayerPrefManager::IsUnlockSkill(5));
    // The 100 gems granted at the start less the price of 60 leave 40, so a second charge or a
    // missing one would show here.
    EXPECT_EQ(data().gem, 40);
    closeNewSkill();
    press(detail.btnClose);

    // Radiant Charge into slot 1, Holy Slash back among the others.
    press(skills().btnSwap);
    PanelSwapSkillViewer& swap = *skills().swapSkillController->swapSkillViewer;
    // Stays null when skill 5 is not among the ready cells, and the assertion after the loop stops
    // the test before it is used.
    SkillSwapItem* ready = nullptr;
    for (int i = 0; i < swap.readyCells().shown(); ++i) {
        if (swap.readyCells().at(i)->idSkill == 5) ready = swap.readyCells().at(i);
    }
    ASSERT_NE(ready, nullptr);
    press(ready->btnSkill);
    // The incoming skill is pressed first and the slot it replaces second. Slots count from zero
    // here, so index 0 is slot 1, and the saved order is checked only after the confirm.
    press(swap.skillSelected[0]->btnSkill);
    press(swap.btnConfirm);
    EXPECT_EQ(PlayerPrefManager::GetSelectedSkill(1), (std::vector<int>{5, 2, 3}));
    EXPECT_TRUE(shown(skillCell(5).go_choose.get()));
    EXPECT_FALSE(shown(skillCell(1).go_choose.get()));

    // The Shadow Paladin: five videos, the claim, then worn.
    press(tabs().btnSkin);
    press(skinCell(3).btnInfo);
    PanelDetailSkinViewer& skin = *screen->detailSkinController->detailSkinViewer;
    for (int watched = 1; watched <= 5; ++watched) {
        press(skin.btnUnlock);
        // The saved count has to reach this pass's number before the next press, so each video is
        // seen to count once. On the third pass, for example, the wait ends when the count is
        // exactly 3.
        ASSERT_TRUE(player.playUntil([watched](const BattleView&) { return PlayerPrefManager::GetAmountAdsGetSkin(3) == watched; },
                                     5.0, Tactic::StandStill))
            << "video " << watched;
    }
    EXPECT_EQ(skin.txtAmountAds->text(), "5/5");
    press(skin.btnClaim);
    EXPECT_TRUE(PlayerPrefManager::IsUnlockSkin(3));
    // Claiming unlocks the skin and this press puts it on; the two saved values are checked
    // separately.
    press(skinCell(3).btnSelect);
    EXPECT_EQ(data().skinHero.get(1, -1), 3);
    // The expected name comes from the skin's configuration and is compared with both the hero
    // screen's model and the lobby's.
    const std::string shadow = GameDatabase::Instance().skinConfigManager.GetSkinConfig(3)->aniDataAsset;
    EXPECT_EQ(screen->aniHeroDemo->aniHero->skeletonDataName(), shadow);
    // Back in the lobby, its hero wears it too.
    pressNamed("Back");
    for (int i = 0; i < 10; ++i) player.play(Tactic::StandStill);
    ASSERT_TRUE(player.lobby().openPanels.empty());
    const auto lobbies = GameUtils::FindObjectsOfTypeAll<LobbyScreenView>();
    // Exactly one lobby view must exist, otherwise the first entry might not be the one the player
    // sees.
    ASSERT_EQ(lobbies.size(), 1u);
    EXPECT_EQ(lobbies[0]->aniHero->skeletonDataName(), shadow);

    game.startBattle({1, LEVEL_DIFFICULT::NORMAL});
    AbsHeroController* hero = nullptr;
    for (int i = 0; i < 120 && !hero; ++i) {
        game.frame();
        ScenePlayController* scene = engine::SceneSingleton<ScenePlayController>::find();
        hero = scene ? dynamic_cast<AbsHeroController*>(scene->heroController.get()) : nullptr;
        // The hero may be found before its parameters exist; clearing the pointer makes the loop
        // try another frame, up to 120.
        if (hero && !hero->heroParameter) hero = nullptr;
    }
    ASSERT_NE(hero, nullptr) << "the battle spawned no hero";
    EXPECT_EQ(hero->object().name(), "ShadowPaladin");
    std::map<ButtonSkill, std::string> icons;
    for (AbsButtonCountDownController* button : GameUtils::FindObjectsOfTypeAll<AbsButtonCountDownController>()) {
        // Buttons without skill data are left out of the map, so a slot's absence from it means
        // that no skill was assigned.
        if (button->skillData) icons[button->buttonSkill] = button->i_Skill->spriteName();
    }
    const SkillConfigManager& table = GameDatabase::Instance().skillConfigManager;
    // The icons must follow the saved order 5, 2, 3. A slot missing from the map would read as an
    // empty string here.
    EXPECT_EQ(icons[ButtonSkill::SLOT_SKILL_1], table.GetSkillConfig(5)->IconSkill);
    EXPECT_EQ(icons[ButtonSkill::SLOT_SKILL_2], table.GetSkillConfig(2)->IconSkill);
    EXPECT_EQ(icons[ButtonSkill::SLOT_SKILL_3], table.GetSkillConfig(3)->IconSkill);
    // count is used because indexing the map would insert the slot being tested for absence.
    EXPECT_EQ(icons.count(ButtonSkill::SLOT_SKILL_4), 0u);
}

} // namespace
} // namespace test_player
