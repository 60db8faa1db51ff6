/*
 * Builds the skill detail popup from bare objects, opens it on a skill id and checks its rows, its
 * unlock block, its upgrade button and what a purchase leaves behind. SetUp gives the viewer all
 * its references before it adds the controller and calls InitFirst. A test then sets gold, gems or
 * hero level, calls Init with an id and calls the controller's tap handlers directly. The ids
 * relayed by the menu events gather in two vectors, which tell a completed purchase from a refused
 * one.
 */
#include "foundation/core/enums/GameEnumConverts.h"
#include "foundation/core/events/EventMainMenuManager.h"
#include "hero_screens/skills/PanelDetailSkillController.h"
#include "hero_screens/skills/PanelDetailSkillViewer.h"
#include "hero_screens/upgrade/ButtonUpgrade.h"
#include "support/SkillScreenFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class SkillDetail : public SkillScreenFixture {
protected:
    void SetUp() override {
        SkillScreenFixture::SetUp();
        engine::Object& popup = node(*canvas, "Detail");
        viewer = &popup.addComponent<PanelDetailSkillViewer>();
        // The list holds the addresses of the viewer's references, so the assignment in the loop
        // fills the fields themselves and not copies of them. The object list below works the same
        // way.
        for (auto* t : {&viewer->txtNameSkill, &viewer->txtDetailSkill, &viewer->txtLevelSkill, &viewer->txtPriceUnlock,
                        &viewer->txtLevelUnlockSkill, &viewer->txtDamage, &viewer->txtDamageUp, &viewer->txtDamagePerSecend,
                        &viewer->txtDamagePerSecendUp, &viewer->txtDuration, &viewer->txtDurationUp, &viewer->txtCoolDown}) {
            *t = &text(popup);
        }
        for (auto* o : {&viewer->go_Damage, &viewer->go_DamagePerSecond, &viewer->go_Duration, &viewer->go_CoolDown,
                        &viewer->go_Unlock, &viewer->go_Upgrade, &viewer->effectUpgrade}) {
            *o = &node(popup);
        }
        engine::Object& upgrade = node(popup, "Upgrade");
        viewer->btnUpgrade = &upgrade.addComponent<ButtonUpgrade>();
        viewer->btnUpgrade->button = &upgrade.addComponent<engine::ui::Button>();
        viewer->btnUpgrade->image = &upgrade.addComponent<engine::ui::Image>();
        viewer->btnUpgrade->go_CanUpgrade = &node(upgrade);
        viewer->btnUpgrade->go_MaxUpgrade = &node(upgrade);
        viewer->btnUpgrade->objectNotify = &node(upgrade);
        viewer->btnUnlock = &button(popup);
        viewer->btnClose = &button(popup);
        // The controller joins the popup last, when the viewer beside it is complete.
        detail = &popup.addComponent<PanelDetailSkillController>();
        detail->InitFirst(*hub);
        menu->OnUnlockSkill.add(this, [this](int id) { unlocked.push_back(id); });
        menu->OnUpgradeSkill.add(this, [this](int id) { upgraded.push_back(id); });
    }
    void TearDown() override {
        // Both handlers write into this object's vectors, so they must not outlive it. They go
        // before the base class takes its part down.
        menu->OnUnlockSkill.remove(this);
        menu->OnUpgradeSkill.remove(this);
        SkillScreenFixture::TearDown();
    }
    // The text, or "hidden" when it or its row is hidden.
    static std::string row(const engine::Object* line, const engine::Ref<engine::ui::Text>& value) {
        // A text keeps its string while it is hidden, so visibility is tested first. The text's
        // own flag counts as well as the row's, because a growth text can be off while its row is
        // on.
        return shown(line) && value->object().activeSelf() ? value->text() : "hidden";
    }
    std::string unlockSprite() { return viewer->btnUnlock->object().getComponent<engine::ui::Image>()->spriteName(); }
    // Expected sprites come from the game's own table, so the test follows a change of art without
    // an edit.
    static std::string prize(TYPE_PRIZE_BUTTON kind) { return GameDatabase::Instance().dataResource.prizeButton.at(kind); }

    PanelDetailSkillViewer* viewer = nullptr;
    PanelDetailSkillController* detail = nullptr;
    std::vector<int> unlocked, upgraded;
};

TEST_F(SkillDetail, RowsFollowTheKindOfSkillAndItsGrowth) {
    // With a growth of 0.5 skill 9 becomes an instant skill that still shows its duration row,
    // while its per-second row stays hidden.
    skill(9).DurationUp = 0.5f;
    skill(9).Duration = 2.f;
    const struct {
        const char* name;
        int id;
        const char *damage, *perSecond, *perSecondUp, *duration, *durationUp;
    } cases[] = {
        {"lasting", 10, "53", "40", "+4.8", "2.5 sec", "+0.05"},
        {"instant, no duration growth", 8, "114", "hidden", "hidden", "hidden", "hidden"},
        {"instant, duration growth 0.5", 9, "97", "hidden", "hidden", "2 sec", "+0.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One popup serves all cases in turn: the rows that skill 10 turned on must be turned off
        // again for skill 8, and the duration row turned on once more for skill 9.
        detail->Init(c.id);
        EXPECT_EQ(row(viewer->go_Damage.get(), viewer->txtDamage), c.damage);
        EXPECT_EQ(row(viewer->go_DamagePerSecond.get(), viewer->txtDamagePerSecend), c.perSecond);
        EXPECT_EQ(row(viewer->go_DamagePerSecond.get(), viewer->txtDamagePerSecendUp), c.perSecondUp);
        EXPECT_EQ(row(viewer->go_Duration.get(), viewer->txtDuration), c.duration);
        EXPECT_EQ(row(viewer->go_Duration.get(), viewer->txtDurationUp), c.durationUp);
        EXPECT_EQ(viewer->txtLevelSkill->text(), "Level 1");
    }
}

// Skill 12 opens at hero level 15, so levels 14 and 15 test both sides of the limit, and reaching
// it exactly is enough.
TEST_F(SkillDetail, TheUnlockBlockByPriceLockAndHeroLevel) {
    const struct {
        const char* name;
        int id, heroLevel;
        bool block, button, levelText;
        TYPE_PRIZE_BUTTON face;
    } cases[] = {
        // Rising hero levels: each case builds on the last.
        {"a free skill not reached: only its level", 11, 1, true, false, true, TYPE_PRIZE_BUTTON::GRAY_1},
        {"a gem skill not reached: grey, no taps", 12, 14, true, true, true, TYPE_PRIZE_BUTTON::GRAY_1},
        {"a gem skill reached: yellow", 12, 15, true, true, false, TYPE_PRIZE_BUTTON::YELLOW},
        {"an unlocked skill: no block", 8, 15, false, false, false, TYPE_PRIZE_BUTTON::YELLOW},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The level is set before Init, so the popup is filled with the new level in force.
        setLevel(kHero, c.heroLevel);
        detail->Init(c.id);
        EXPECT_EQ(shown(viewer->go_Unlock.get()), c.block);
        // The button depends on the price and not on the level: skill 12 costs gems and has it at
        // level 14 too, in grey.
        EXPECT_EQ(shown(&viewer->btnUnlock->object()), skill(c.id).Price > 0);
        if (!c.block) continue;
        EXPECT_EQ(viewer->txtLevelUnlockSkill->text(), "UNLOCK AT LEVEL " + std::to_string(skill(c.id).LevelUnlock));
        EXPECT_EQ(shown(&viewer->txtLevelUnlockSkill->object()), c.levelText);
        if (!c.button) continue;
        EXPECT_EQ(unlockSprite(), prize(c.face));
        // The grey face is also deaf to taps, because its image is no raycast target.
        EXPECT_EQ(viewer->btnUnlock->object().getComponent<engine::ui::Image>()->raycastTarget(), c.face == TYPE_PRIZE_BUTTON::YELLOW);
        EXPECT_EQ(viewer->txtPriceUnlock->text(), "60");
    }
}

TEST_F(SkillDetail, GoldEqualToThePriceUpgradesOneShortShowsTheShopBox) {
    detail->Init(8);
    // Level 1 to 2 costs 300, so 299 is one short: the level stays at 1 and nothing is relayed.
    setGold(299);
    detail->OnUpgradeSkill();
    EXPECT_EQ(boxTitle(), "NOT ENOUGH GOLD");
    EXPECT_EQ(player().levelSkill.get(8, 1), 1);
    EXPECT_TRUE(upgraded.empty());

    // Exactly 300 is enough and leaves 0. The popup shows level 2 and holds the next price, 420,
    // without another Init.
    setGold(300);
    detail->OnUpgradeSkill();
    EXPECT_EQ(player().coin, 0);
    EXPECT_EQ(player().levelSkill.get(8, 1), 2);
    EXPECT_EQ(upgraded, std::vector<int>{8});
    EXPECT_EQ(viewer->txtLevelSkill->text(), "Level 2");
    EXPECT_EQ(detail->priceUpgrade, 420);
    EXPECT_EQ(PlayerPrefManager::GetAmountDailyQuest(TYPE_DAILY_QUEST::UPGRADE_SKILL), 1);
    const auto spent = analytics("spent_coin");
    // A single entry also proves that the refused try at 299 recorded no spending.
    ASSERT_EQ(spent.size(), 1u);
    EXPECT_EQ(spent[0]["reason"], "upgrade_skill_8");
    EXPECT_EQ(spent[0]["value"], 300);
    const auto levels = analytics("upgrade");
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0]["level"], 2);
}

TEST_F(SkillDetail, TheUpgradeToTwentyShowsTheMaxLookAtOnce) {
    while (player().levelSkill.get(8, 1) < 19) profile().UpdateLevelSkill(8);
    // The profile was raised step by step to 19 without the popup, so Init meets the last level
    // that can still be upgraded.
    detail->Init(8);
    EXPECT_TRUE(shown(viewer->btnUpgrade->go_CanUpgrade.get()));
    setGold(100000);
    detail->OnUpgradeSkill();
    EXPECT_EQ(player().levelSkill.get(8, 1), 20);
    // No second Init is called: the upgrade itself must switch the button to its max look and stop
    // its taps.
    EXPECT_TRUE(shown(viewer->btnUpgrade->go_MaxUpgrade.get()));
    EXPECT_FALSE(shown(viewer->btnUpgrade->go_CanUpgrade.get()));
    EXPECT_FALSE(viewer->btnUpgrade->image->raycastTarget());
}

TEST_F(SkillDetail, AGemUnlockAtThePricePaysAndUnlocksInOneWrite) {
    // Level 15 meets the skill's own limit, so only the gems decide here.
    setLevel(kHero, 15);
    detail->Init(12);
    setGems(59);
    detail->OnUnlockSkill();
    EXPECT_EQ(boxTitle(), "NOT ENOUGH GEMS");
    EXPECT_FALSE(PlayerPrefManager::IsUnlockSkill(12));
    EXPECT_EQ(player().gem, 59);

    setGems(60);
    // While the unlock is announced, another reader of the save file sees neither the payment
    // nor the unlock: both are committed together.
    int gemsSeen = -2, unlockSeen = -2;
    // The start value -2 differs from both expected readings, 60 and -1, so a handler that never
    // ran would fail the checks.
    menu->OnUnlockSkill.add(&gemsSeen, [&](int) {
        gemsSeen = committedInt("keyDataSimpleUserGEM");
        unlockSeen = committedInt("unlock_skill_12");
    });
    detail->OnUnlockSkill();
    // The handler is keyed by a local's address, so removing it leaves the fixture's own one in
    // place. It must go before the locals it captures do.
    menu->OnUnlockSkill.remove(&gemsSeen);
    EXPECT_EQ(gemsSeen, 60);
    EXPECT_EQ(unlockSeen, -1);
    EXPECT_EQ(committedInt("keyDataSimpleUserGEM"), 0);
    EXPECT_EQ(committedInt("unlock_skill_12"), 1);
    EXPECT_TRUE(PlayerPrefManager::IsUnlockSkill(12));
    EXPECT_EQ(unlocked, std::vector<int>{12});
    EXPECT_FALSE(shown(viewer->go_Unlock.get()));
    const auto spent = analytics("spent_gem");
    ASSERT_EQ(spent.size(), 1u);
    EXPECT_EQ(spent[0]["reason"], "unlock_skill_12");
}

TEST_F(SkillDetail, AnUnlockTapBelowTheLevelDoesNothing) {
    setLevel(kHero, 14);
    setGems(1000);
    detail->Init(12);
    // The direct call goes past the button's raycast switch, so the handler itself has to check
    // the level. With 1000 gems the price cannot be what stops it.
    detail->OnUnlockSkill();
    EXPECT_FALSE(PlayerPrefManager::IsUnlockSkill(12));
    EXPECT_EQ(player().gem, 1000);
    EXPECT_EQ(boxTitle(), "");
}

TEST_F(SkillDetail, AnotherViewedHeroClosesThePopup) {
    detail->Init(8);
    // Without this the last check would also pass for a popup that never opened.
    ASSERT_TRUE(detail->object().activeSelf());
    view(1);
    EXPECT_FALSE(detail->object().activeSelf());
}

} // namespace
