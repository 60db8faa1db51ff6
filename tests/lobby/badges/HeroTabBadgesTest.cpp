#include "engine/core/Templates.h"
#include "foundation/core/enums/GameConfig.h"
#include "foundation/core/ui/AbsNotify.h"
#include "hero_screens/skins/PanelDetailSkinController.h"
#include "lobby/badges/BadgeTemplates.h"
#include "lobby/badges/SkillToggleNotify.h"
#include "support/SkillScreenFixture.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

namespace Path = GameConfig::GamePath;

// The hero screen's tab badges, from their templates, over the viewed hero (the Guardian).
class HeroTabBadges : public SkillScreenFixture {
protected:
    void SetUp() override {
        SkillScreenFixture::SetUp();
        BadgeTemplates::Register();
        setGold(0);
    }
    AbsNotify& badge(std::string_view path) {
        engine::Object* made = engine::Templates::instantiate(path, canvas);
        AbsNotify* notify = made ? made->getComponent<AbsNotify>() : nullptr;
        EXPECT_NE(notify, nullptr) << path;
        notify->Init();
        return *notify;
    }
    static bool lit(const AbsNotify& notify) { return notify.notify && notify.notify->activeSelf(); }
    void upgradeSkill(int id) {
        profile().UpdateLevelSkill(id);
        menu->OnUpgradeSkill.dispatch(id);
    }
};

TEST_F(HeroTabBadges, TheSkillTabFollowsTheViewedHeroTheGoldAndTheTopLevel) {
    setGold(100000);
    auto& skills = static_cast<SkillToggleNotify&>(badge(Path::NOTIFY_SKILL_TOGGLE));
    // No hero change heard yet: hero 0, which has no skill.
    EXPECT_EQ(skills.idHeroCheck, 0);
    EXPECT_FALSE(lit(skills));
    view(kHero);
    EXPECT_EQ(skills.idHeroCheck, kHero);
    EXPECT_TRUE(lit(skills));
    const struct {
        const char* name;
        int goldLessPrice;
        bool lit;
    } cases[] = {{"gold equal to the cheapest price", 0, true}, {"one short", 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setGold(skill(8).GetPriceUpgrade(1) - c.goldLessPrice);
        EXPECT_EQ(lit(skills), c.lit);
    }
    // Both unlocked skills at the top level: off at the upgrade itself, however much gold.
    setGold(100000);
    while (player().levelSkill.get(9, 1) < 20) upgradeSkill(9);
    while (player().levelSkill.get(8, 1) < 19) upgradeSkill(8);
    EXPECT_TRUE(lit(skills));
    upgradeSkill(8);
    EXPECT_FALSE(lit(skills));
}

// The lobby's way to the hero screen: a skill upgrade to the top level pays first (tested against
// the old level) and stores the level after; the badge follows the level too.
TEST_F(HeroTabBadges, TheLobbysUpgradeBadgeGoesOffWhenTheLastAffordableSkillReachesTwenty) {
    auto& upgrade = badge(Path::NOTIFY_UPGRADE);
    while (player().levelHeroes.get(1, 1) < 40) profile().UpdateLevelHero(1);
    while (player().levelSkill.get(2, 1) < 20) profile().UpdateLevelSkill(2);
    while (player().levelSkill.get(1, 1) < 19) profile().UpdateLevelSkill(1);
    const int price = skill(1).GetPriceUpgrade(19);
    ASSERT_LT(price, GameDatabase::Instance().characterConfigManager.GetCharacterConfig(1)->GetPriceUpgrade(40));
    setGold(2 * price);
    EXPECT_TRUE(lit(upgrade));
    profile().UpdateCoin(-price);
    EXPECT_TRUE(lit(upgrade));
    profile().UpdateLevelSkill(1);
    menu->OnUpgradeSkill.dispatch(1);
    EXPECT_FALSE(lit(upgrade));
}

TEST_F(HeroTabBadges, TheEquipmentBadgesCountOrLeaveOutWhatTheViewedHeroWears) {
    auto& inventory = badge(Path::NOTIFY_EQUIP_INVENTORY);
    auto& toggle = badge(Path::NOTIFY_EQUIP_TOGGLE);
    hubListensLast();
    view(kHero);
    own(2);
    wear(kHero, 2);
    menu->OnSelectEquip.dispatch(2);
    const int price = piece(2).GetPriceUpgrade(1);
    const struct {
        const char* name;
        int gold;
        bool inventoryLit, toggleLit;
    } cases[] = {
        {"a worn piece, gold equal to its price", price, true, false},
        {"one short", price - 1, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setGold(c.gold);
        EXPECT_EQ(lit(inventory), c.inventoryLit);
        EXPECT_EQ(lit(toggle), c.toggleLit);
    }
    // Taken off, it counts for both; another viewed hero does not wear it either.
    setGold(price);
    profile().UpdateEquipSelected(kHero, piece(2).Type, -1);
    menu->OnRemoveEquip.dispatch(2);
    EXPECT_TRUE(lit(toggle));
    wear(kHero, 2);
    menu->OnSelectEquip.dispatch(2);
    EXPECT_FALSE(lit(toggle));
    view(1);
    EXPECT_TRUE(lit(toggle));
    // At the top level neither lights.
    setGold(1 << 30);
    while (player().levelEquips.get(2, 1) < 20) profile().UpdateLevelEquip(2);
    menu->OnUpgradeEquip.dispatch(2);
    EXPECT_FALSE(lit(inventory));
    EXPECT_FALSE(lit(toggle));
}

TEST_F(HeroTabBadges, TheSkinTabLightsAtTheThirdVideoOfAThreeVideoSkin) {
    Skin& shadow = const_cast<Skin&>(*GameDatabase::Instance().skinConfigManager.GetSkinConfig(3));
    shadow.PriceAds = 3;
    auto& skins = badge(Path::NOTIFY_SKIN_TOGGLE);
    hubListensLast();
    view(1);
    const engine::Ref<PanelDetailSkinController> noPopup;
    for (int i = 0; i < 2; ++i) PanelDetailSkinController::HandleShowResult(ShowResult::Finished, 3, noPopup);
    EXPECT_FALSE(lit(skins));
    PanelDetailSkinController::HandleShowResult(ShowResult::Finished, 3, noPopup);
    EXPECT_TRUE(lit(skins));
    // Another hero has nothing to claim; claimed, the Paladin has nothing either.
    view(kHero);
    EXPECT_FALSE(lit(skins));
    view(1);
    EXPECT_TRUE(lit(skins));
    PlayerPrefManager::UnlockSkin(3);
    menu->OnUnlockSkin.dispatch(3);
    EXPECT_FALSE(lit(skins));
    shadow.PriceAds = 5;
}

} // namespace
