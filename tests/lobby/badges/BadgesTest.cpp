/*
 * Checks when the upgrade, skill, equipment and forge badges light and go out, and that repeated
 * set-up or destruction leaves no extra listeners. The tests move gold, levels, stones or the
 * clock, then read the outcome in one of two ways: a badge made from its template is judged by its
 * light, a component added straight to the canvas by CanShow(). Where the light is meant to follow
 * a change, the badge has to exist before that change is made. The listener lists are global, so
 * their counts are compared with one taken earlier in the same test, not with zero.
 */
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "foundation/core/enums/GameConfig.h"
#include "foundation/core/enums/HeroConst.h"
#include "foundation/core/events/EventGlobalManager.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/PlayerPrefManager.h"
#include "lobby/badges/BadgeTemplates.h"
#include "lobby/badges/CraftNotify.h"
#include "lobby/badges/EquipNotify.h"
#include "lobby/badges/SkillNotify.h"
#include "lobby/badges/UpgradeNotify.h"
#include "support/AppRootFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// A fresh profile: the first hero at level 1 with its two starting skills, no equipment, no
// stones. Each badge comes from its template, as the screens place it.
class Badges : public save_test::AppRootFixture {
protected:
    void SetUp() override {
        AppRootFixture::SetUp();
        start();
        BadgeTemplates::Register();
        canvas = &engine::ui::createCanvas("Canvas").object();
        // Whatever gold the profile starts with is taken away, so a badge lights only for gold a
        // test hands out.
        setGold(0);
    }
    void TearDown() override {
        // The template registry is static and would carry over into the next test, whose SetUp
        // registers the badges again.
        engine::Templates::clear();
        AppRootFixture::TearDown();
    }

    const GameDatabase& db() { return GameDatabase::Instance(); }
    const DataPlayer& player() { return profile().dataPlayer(); }
    // The profile takes a change, not a total, so the difference is passed: with 30 coins held,
    // setGold(100) adds 70 and setGold(0) adds -30.
    void setGold(int gold) { profile().UpdateCoinNormal(gold - player().coin); }

    // Makes the badge under the canvas and runs Init() on it, so the caller gets one that is
    // already set up and may already be lit.
    AbsNotify& badge(std::string_view path) {
        engine::Object* made = engine::Templates::instantiate(path, canvas);
        AbsNotify* notify = made ? made->getComponent<AbsNotify>() : nullptr;
        EXPECT_NE(notify, nullptr) << path;
        notify->Init();
        return *notify;
    }
    // Reads the light's own switch, whatever its parents' state; a badge without a light object
    // counts as unlit.
    static bool lit(const AbsNotify& notify) { return notify.notify && notify.notify->activeSelf(); }

    const Character& hero() { return *db().characterConfigManager.GetCharacterConfig(player().idHeroCurrent); }
    // The cheapest upgrade among the hero's unlocked skills.
    int cheapestSkill() {
        // Stays at 1 << 30 when no skill is unlocked, so a test asking for something cheaper than
        // the skills still passes its guard.
        int cheapest = 1 << 30;
        for (const Skill* skill : db().skillConfigManager.GetListSkillByCharacterID(player().idHeroCurrent)) {
            if (PlayerPrefManager::IsUnlockSkill(skill->ID)) {
                cheapest = std::min(cheapest, skill->GetPriceUpgrade(player().levelSkill.get(skill->ID, 1)));
            }
        }
        return cheapest;
    }
    const Equipment& firstCraft() { return db().equipConfigManager.GetAllEquipments().front(); }
    // Adds each material's quantity less the given number. A number above the quantity makes the
    // change negative and takes stones away, which the forge test uses to undo its gifts.
    void giveMaterials(const Equipment& equipment, int fewer = 0) {
        for (const EquipmentMaterial& m : equipment.materials) {
            profile().UpdateStone(db().stoneManager.GetStoneByTypeAndRarity(m.type, m.rarity)->ID, m.quantity - fewer);
        }
    }

    engine::Object* canvas = nullptr;
};

TEST_F(Badges, TheUpgradeBadgeLightsAtExactlyThePriceOfTheHerosNextLevel) {
    const int price = hero().GetPriceUpgrade(player().levelHeroes.get(player().idHeroCurrent, 1));
    // Were a skill as cheap as the hero, the badge could light for the skill and the test would
    // prove nothing about the hero's price.
    ASSERT_LT(price, cheapestSkill()) << "the fixture needs the hero to be the cheapest upgrade";
    setGold(price - 1);
    AbsNotify& upgrade = badge(GameConfig::GamePath::NOTIFY_UPGRADE);
    EXPECT_FALSE(lit(upgrade));
    // The gold store raises the change; the badge follows it without being asked.
    profile().UpdateCoin(1);
    EXPECT_TRUE(lit(upgrade));
    profile().UpdateCoin(-1);
    EXPECT_FALSE(lit(upgrade));
}

TEST_F(Badges, TheUpgradeBadgeAlsoLightsForASkillOrAPieceOfEquipment) {
    // A hero so far up that its own next level costs more than the others.
    for (int i = 0; i < 60; ++i) profile().UpdateLevelHero(player().idHeroCurrent);
    const int skill = cheapestSkill();
    const Equipment& piece = firstCraft();
    profile().UpdateStateEquipment(piece.ID);
    const int equip = piece.GetPriceUpgrade(1);
    const int heroPrice = hero().GetPriceUpgrade(player().levelHeroes.get(player().idHeroCurrent, 1));
    // With the hero dearer than both, gold equal to the cheaper of the other two can't light the
    // badge on the hero's account. If the skill cost 300 and the piece 500, the light would have
    // to change between 299 and 300.
    ASSERT_GT(heroPrice, std::max(skill, equip));
    AbsNotify& upgrade = badge(GameConfig::GamePath::NOTIFY_UPGRADE);
    setGold(std::min(skill, equip) - 1);
    profile().UpdateCoin(1);
    EXPECT_TRUE(lit(upgrade)) << "the cheaper of a skill and the piece";
    profile().UpdateCoin(-1);
    EXPECT_FALSE(lit(upgrade));
}

TEST_F(Badges, SkillAndEquipmentTestsHoldAtThePriceAndNeverAtTheTopLevel) {
    const Equipment& piece = firstCraft();
    profile().UpdateStateEquipment(piece.ID);
    // Added without a template, so the tests below ask CanShow() directly and look at no light.
    auto& skills = canvas->addComponent<SkillNotify>();
    auto& equipment = canvas->addComponent<EquipNotify>();
    skills.Init();
    equipment.Init();
    struct Case {
        const char* what;
        AbsNotify& badge;
        int price;
    };
    // Both prices are worked out as the list is built, before the levels are raised further down.
    for (const Case& c : {Case{"skill", skills, cheapestSkill()}, Case{"equipment", equipment, piece.GetPriceUpgrade(1)}}) {
        setGold(c.price);
        EXPECT_TRUE(c.badge.CanShow()) << c.what << ": gold exactly the price";
        setGold(c.price - 1);
        EXPECT_FALSE(c.badge.CanShow()) << c.what << ": a coin short";
    }
    // Goes through all the hero's skills, unlocked or not, so none is left below the top level to
    // light the badge.
    for (const Skill* skill : db().skillConfigManager.GetListSkillByCharacterID(player().idHeroCurrent)) {
        while (player().levelSkill.get(skill->ID, 1) < GameConst::Skill::LEVEL_SKILL_MAX) profile().UpdateLevelSkill(skill->ID);
    }
    while (player().levelEquips.get(piece.ID, 1) < GameConst::Equipment::LEVEL_EQUIPMENT_MAX) profile().UpdateLevelEquip(piece.ID);
    // Far more gold than needed, so a refusal can only come from the level.
    setGold(1'000'000'000);
    EXPECT_FALSE(skills.CanShow()) << "every skill at level 20";
    EXPECT_FALSE(equipment.CanShow()) << "the piece at level 20";
}

TEST_F(Badges, TheUpgradeBadgeMakesItsTwoPartsOnceHoweverOftenItIsInitialised) {
    AbsNotify& upgrade = badge(GameConfig::GamePath::NOTIFY_UPGRADE);
    // Counted after badge() has already run Init() once. The two further calls must add nothing to
    // it, neither listeners nor a second pair of parts.
    const std::size_t listeners = PlayerPrefManager::UpdateData.count();
    upgrade.Init();
    upgrade.Init();
    EXPECT_EQ(upgrade.object().getComponents<SkillNotify>().size(), 1u);
    EXPECT_EQ(upgrade.object().getComponents<EquipNotify>().size(), 1u);
    EXPECT_EQ(PlayerPrefManager::UpdateData.count(), listeners);
}

TEST_F(Badges, DestroyedBadgesListenToNothing) {
    const std::size_t gold = PlayerPrefManager::UpdateData.count();
    const std::size_t updates = EventGlobalManager::Instance().delegateUpdateNotify.count();
    AbsNotify& upgrade = badge(GameConfig::GamePath::NOTIFY_UPGRADE);
    AbsNotify& craft = badge(GameConfig::GamePath::NOTIFY_CRAFT);
    // Shows that the badges do listen while alive; without it the equal counts after their
    // destruction would prove nothing.
    EXPECT_GT(PlayerPrefManager::UpdateData.count(), gold);
    engine::Object::destroy(&upgrade.object());
    engine::Object::destroy(&craft.object());
    frames(1);
    EXPECT_EQ(PlayerPrefManager::UpdateData.count(), gold);
    EXPECT_EQ(EventGlobalManager::Instance().delegateUpdateNotify.count(), updates);
    // Both events are raised once more with the badges gone; a listener left behind would now run
    // on a destroyed object.
    profile().UpdateCoin(5000);
    EventGlobalManager::Instance().delegateUpdateNotify.dispatch(ID_EVENT_NOTIFY::CRAFT);
}

TEST_F(Badges, TheForgeBadgeLightsForAFinishedCraftOrStonesEnoughInAnOpenZone) {
    const Equipment& piece = firstCraft();
    // The first piece must be craftable from the start, or the missing zone and not the missing
    // stones would keep the badge off.
    ASSERT_EQ(piece.ZoneUnlock, 0);
    ASSERT_FALSE(piece.materials.empty());
    const auto& all = db().equipConfigManager.GetAllEquipments();
    const auto later = std::find_if(all.begin(), all.end(), [](const Equipment& e) { return e.ZoneUnlock > 0; });
    ASSERT_NE(later, all.end());
    auto& forge = canvas->addComponent<CraftNotify>();
    forge.Init();
    EXPECT_FALSE(forge.CanShow()) << "nothing to craft with";

    giveMaterials(piece, 1);
    EXPECT_FALSE(forge.CanShow()) << "one stone short of each material";
    // Tops up the earlier gift. If every material asks for 5, the first call gave 4, this one adds
    // 5 - 4 = 1 to make 5, and the next one below adds 5 - 10 = -5, back to none.
    giveMaterials(piece, piece.materials.front().quantity - 1);
    EXPECT_TRUE(forge.CanShow()) << "every material held; gold is not counted";

    // Stones enough for a piece of a zone not reached yet do not count; reaching it does.
    giveMaterials(piece, 2 * piece.materials.front().quantity);
    giveMaterials(*later);
    EXPECT_FALSE(forge.CanShow());
    // Zone 1 gives level 11 and zone 2 level 21, the first level after ten for each zone before
    // it.
    profile().UpdateLevelMaxPlayed(LEVEL_DIFFICULT::NORMAL, later->ZoneUnlock * 10 + 1);
    EXPECT_TRUE(forge.CanShow());

    // A started craft is not offered again, and a finished one waits to be claimed.
    PlayerPrefManager::SetTimeStartCraft(later->ID, now);
    EXPECT_FALSE(forge.CanShow());
    // One second past the waiting time, so the craft is over and not just at its limit.
    tamperFree->advance(later->TimeWait + 1.0);
    EXPECT_TRUE(forge.CanShow());
}

TEST_F(Badges, ACraftEndingWhileTheBadgeShowsLightsItWithinAFrame) {
    const Equipment& piece = firstCraft();
    // Started before the badge is made, so the badge is set up with the craft already running.
    PlayerPrefManager::SetTimeStartCraft(piece.ID, now);
    AbsNotify& forge = badge(GameConfig::GamePath::NOTIFY_CRAFT);
    EXPECT_FALSE(lit(forge));
    tamperFree->advance(piece.TimeWait - 1.0);
    frames(2);
    EXPECT_FALSE(lit(forge));
    // Together with the earlier step this is half a second past the end: a wait of 60 is read at
    // 59 and then at 60.5.
    tamperFree->advance(1.5);
    frames(1);
    EXPECT_TRUE(lit(forge)) << "no event but the clock";
}

} // namespace
