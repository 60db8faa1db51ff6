/*
 * Checks the popup that shows one piece of equipment and lets the player upgrade it, put it on or
 * take it off. Init picks the piece and fills the labels, the stat rows and the price, and the
 * click handlers then act on that piece. Outcomes are read from the labels, the player's data, the
 * saved preferences, the menu's events and the analytics. Ownership and level are set before Init,
 * since that is when they are drawn.
 */
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "foundation/save/PlayerPrefManager.h"
#include "hero_screens/equipment/PanelDetailEquipController.h"
#include "hero_screens/equipment/PanelDetailEquipViewer.h"
#include "hero_screens/upgrade/ButtonUpgrade.h"
#include "hero_screens/upgrade/InfoUpgradeItem.h"
#include "hero_screens/upgrade/UpgradeParts.h"
#include "support/HeroScreenFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

namespace ui = engine::ui;

class EquipmentDetail : public HeroScreenFixture {
protected:
    // The labels, the button and the four stat rows are in place before InitFirst, so the
    // controller starts with a complete viewer.
    void SetUp() override {
        HeroScreenFixture::SetUp();
        engine::Object& popup = ui::createUIObject("Detail", *canvas).object();
        viewer = &popup.addComponent<PanelDetailEquipViewer>();
        viewer->txtNameEquip = &text(popup);
        viewer->txtLevel = &text(popup);
        viewer->txtRarity = &text(popup);
        viewer->btnClose = &ui::createUIObject("Close", popup).object().addComponent<ui::Button>();
        viewer->btnUpgrade = &UpgradeParts::UpgradeButton(popup, {});
        for (TYPE_UPGRADE row : {TYPE_UPGRADE::HP, TYPE_UPGRADE::DAMAGE, TYPE_UPGRADE::DEFENSE, TYPE_UPGRADE::CRITICAL}) {
            viewer->infoUpgrade[row] = &UpgradeParts::StatRow(popup, "Row", {});
        }
        detail = &popup.addComponent<PanelDetailEquipController>();
        detail->InitFirst();
    }

    ui::Text& text(engine::Object& parent) { return ui::createUIObject("Text", parent).object().addComponent<ui::Text>(); }
    // The row's text, or "hidden".
    std::string row(TYPE_UPGRADE type) {
        // Visibility is asked first, because a hidden row may still hold the text of a piece shown
        // earlier.
        const InfoUpgradeItem& info = *viewer->infoUpgrade[type];
        return info.object().activeSelf() ? info.txtParameter->text() : "hidden";
    }

    PanelDetailEquipViewer* viewer = nullptr;
    PanelDetailEquipController* detail = nullptr;
};

TEST_F(EquipmentDetail, ShowsNameRarityLevelAndTheRowsThatAreNotNothing) {
    struct Case {
        int id, level;
        const char *name, *rarity, *levelText, *hp, *damage, *defense, *critical;
    };
    // The white number is the value at the current level and the one after it is the gain of the
    // next. The cap has 60 HP at level 1, so level 3 reads 60 + 2 x 9 = 78 with +9 to come.
    const Case cases[] = {
        {1, 3, "Leather Cap", "COMMON", "LEVEL 3", "<color=white>78</color> +9", "hidden", "<color=white>3</color> +0.3", "hidden"},
        {3, 1, "Cloth Boots", "COMMON", "LEVEL 1", "<color=white>40</color> +6", "hidden", "<color=white>2</color> +0.2",
         "<color=white>0.5%</color> +0.05"},
        {15, 1, "Swift Boots", "SUPER RARE", "LEVEL 1", "<color=white>160</color> +24", "hidden", "<color=white>8</color> +0.8",
         "<color=white>2%</color> +0.2"},
        // Percent points of the record read as percent, not a hundred times that.
        {24, 1, "Dragon Heart", "EPIC", "LEVEL 1", "<color=white>350</color> +49", "<color=white>35</color> +4.9", "hidden",
         "<color=white>10.5%</color> +1.05"},
    };
    for (const Case& c : cases) {
        own(c.id, c.level);
        // The same popup serves all cases, so rows must also come back: critical is hidden for the
        // cap and shown again for the boots that follow.
        detail->Init(c.id);
        EXPECT_EQ(viewer->txtNameEquip->text(), c.name);
        EXPECT_EQ(viewer->txtRarity->text(), c.rarity);
        EXPECT_EQ(viewer->txtLevel->text(), c.levelText);
        EXPECT_EQ(row(TYPE_UPGRADE::HP), c.hp) << c.name;
        EXPECT_EQ(row(TYPE_UPGRADE::DAMAGE), c.damage) << c.name;
        EXPECT_EQ(row(TYPE_UPGRADE::DEFENSE), c.defense) << c.name;
        EXPECT_EQ(row(TYPE_UPGRADE::CRITICAL), c.critical) << c.name;
    }
}

TEST_F(EquipmentDetail, AnUpgradeNeedsThePriceAndLogsItsReason) {
    own(7);
    detail->Init(7);
    // Init has set the price for going from level 1 to 2. It is kept in a local because the
    // controller's own value changes after the upgrade.
    const int price = detail->priceUpgrade;
    ASSERT_EQ(price, 400);
    std::vector<int> upgraded;
    menu->OnUpgradeEquip.add(this, [&upgraded](int id) { upgraded.push_back(id); });
    // One coin short: level and gold must both stay as they were.
    setGold(price - 1);
    detail->OnClickUpgrade();
    EXPECT_EQ(player().levelEquips.get(7, 1), 1);
    EXPECT_EQ(player().coin, price - 1);
    // Gold equal to the price is enough and leaves exactly zero.
    setGold(price);
    detail->OnClickUpgrade();
    EXPECT_EQ(player().levelEquips.get(7, 1), 2);
    EXPECT_EQ(PlayerPrefManager::GetLevelEquipment(7), 2);
    EXPECT_EQ(player().coin, 0);
    EXPECT_EQ(upgraded, std::vector<int>{7});
    EXPECT_EQ(viewer->txtLevel->text(), "LEVEL 2");
    // The popup refreshes itself after an upgrade, so a further click would be charged the next
    // level's price.
    EXPECT_EQ(detail->priceUpgrade, 550);
    const auto spent = analytics("spent_coin");
    // Exactly one entry also proves that the refused click logged nothing. The upgrade entry below
    // carries the level reached, not the one left.
    ASSERT_EQ(spent.size(), 1u);
    EXPECT_EQ(spent[0]["reason"], "upgrade_equipment_7");
    EXPECT_EQ(spent[0]["value"], 400);
    const auto upgrades = analytics("upgrade");
    ASSERT_EQ(upgrades.size(), 1u);
    EXPECT_EQ(upgrades[0]["type"], "equipment");
    EXPECT_EQ(upgrades[0]["level"], 2);
}

TEST_F(EquipmentDetail, ThePaymentAndTheNewLevelAreSavedTogether) {
    own(7);
    detail->Init(7);
    setGold(detail->priceUpgrade);
    // Starts at a value other than the expected 400, so the test fails if the event never fires.
    int goldDuring = 0;
    int levelDuring = 0;
    const int levelBefore = committedInt("level_equipment_7");
    // The listener runs inside OnClickUpgrade and looks at what is committed at that moment. Gold
    // is still 400 and the level still the old one, and both have changed once the click returns.
    // A payment committed ahead of its level would show up here as less gold.
    menu->OnUpgradeEquip.add(this, [&](int) {
        goldDuring = committedInt("keyDataSimpleUserCOIN");
        levelDuring = committedInt("level_equipment_7");
    });
    detail->OnClickUpgrade();
    EXPECT_EQ(goldDuring, 400);
    EXPECT_EQ(levelDuring, levelBefore);
    EXPECT_EQ(committedInt("keyDataSimpleUserCOIN"), 0);
    EXPECT_EQ(committedInt("level_equipment_7"), 2);
}

TEST_F(EquipmentDetail, EachSlotsUpgradeCountsTowardItsOwnDailyQuest) {
    // Pieces 1 to 6 cover the six slots, one each.
    const struct {
        int id;
        TYPE_DAILY_QUEST quest;
    } slots[] = {{1, TYPE_DAILY_QUEST::UPGRADE_HELMET}, {2, TYPE_DAILY_QUEST::UPGRADE_ARMOR}, {3, TYPE_DAILY_QUEST::UPGRADE_BOOTS},
                 {4, TYPE_DAILY_QUEST::UPGRADE_GLOVE},  {5, TYPE_DAILY_QUEST::UPGRADE_RING},  {6, TYPE_DAILY_QUEST::UPGRADE_AMULET}};
    setGold(100'000);
    for (const auto& slot : slots) {
        own(slot.id);
        detail->Init(slot.id);
        detail->OnClickUpgrade();
        // Checked after each click, so an upgrade wrongly counted under a later slot's quest would
        // make that one read 2.
        EXPECT_EQ(PlayerPrefManager::GetAmountDailyQuest(slot.quest), 1) << slot.id;
    }
}

TEST_F(EquipmentDetail, LevelTwentyIsTheTopAndTakesNoClicks) {
    // One level below the top, so a single click crosses the limit and both states of the button
    // can be seen.
    own(1, 19);
    setGold(100'000);
    detail->Init(1);
    EXPECT_EQ(viewer->txtLevel->text(), "LEVEL 19");
    EXPECT_TRUE(viewer->btnUpgrade->image->raycastTarget());
    detail->OnClickUpgrade();
    EXPECT_EQ(viewer->txtLevel->text(), "LEVEL 20");
    EXPECT_TRUE(viewer->btnUpgrade->go_MaxUpgrade->activeSelf());
    // Without a raycast target the button's image no longer catches the pointer.
    EXPECT_FALSE(viewer->btnUpgrade->image->raycastTarget());
}

TEST_F(EquipmentDetail, EquipAndUnequipTheViewedHeroAndClose) {
    own(1);
    own(7);
    wear(kHero, 7);
    std::vector<int> selected, removed;
    menu->OnSelectEquip.add(this, [&selected](int id) { selected.push_back(id); });
    menu->OnRemoveEquip.add(this, [&removed](int id) { removed.push_back(id); });
    // Piece 1 is viewed while piece 7 is worn in the same slot, so selecting has to replace it.
    detail->Init(1);
    detail->OnClickSelect();
    EXPECT_EQ(PlayerPrefManager::GetSelectedEquipment(kHero, EQUIPMENT_TYPE::HELMET), 1);
    EXPECT_EQ(selected, std::vector<int>{1});
    EXPECT_TRUE(removed.empty()) << "the helm it replaces is not announced as removed";
    EXPECT_FALSE(detail->object().activeSelf());
    // Selecting closed the popup. It is only made active again, without another Init, so removing
    // still applies to piece 1.
    detail->object().setActive(true);
    detail->OnClickRemove();
    EXPECT_EQ(PlayerPrefManager::GetSelectedEquipment(kHero, EQUIPMENT_TYPE::HELMET), -1);
    EXPECT_EQ(removed, std::vector<int>{1});
    EXPECT_FALSE(detail->object().activeSelf());
}

} // namespace
