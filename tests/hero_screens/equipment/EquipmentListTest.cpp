/*
 * Checks the list of owned equipment: what it holds, how its cells are reused, what an empty list
 * says and what its buttons request. OpenFilter chooses a slot and fills the cells, and the menu's
 * equip and upgrade events make the list refresh while it is open. The tests change the profile
 * first and dispatch the event afterwards, as the refresh reads the profile. Pieces worn by the
 * viewed hero are left out of the list.
 */
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "foundation/core/events/EventDispatcher.h"
#include "hero_screens/HeroScreenTemplates.h"
#include "hero_screens/equipment/EquipItem.h"
#include "hero_screens/equipment/EquipmentController.h"
#include "hero_screens/equipment/EquipmentViewer.h"
#include "support/HeroScreenFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

namespace ui = engine::ui;

class OwnedEquipmentList : public HeroScreenFixture {
protected:
    void SetUp() override {
        HeroScreenFixture::SetUp();
        engine::Object& panel = ui::createUIObject("Equipment", *canvas).object();
        viewer = &panel.addComponent<EquipmentViewer>();
        // Only the template's name is given. The cells are made from it under the parent object
        // when a fill needs them.
        viewer->equipItemPrefab = std::string(HeroScreenTemplates::EQUIP_EVENTORY_ITEM);
        viewer->transElementParent = &ui::createUIObject("Cells", panel).object();
        viewer->panelNoEquipment = &ui::createUIObject("Empty", panel).object();
        // The message sits on the panel object itself, so showing or hiding the panel does the
        // same to the text.
        viewer->textNoEquipment = &viewer->panelNoEquipment->addComponent<ui::Text>();
        viewer->btnShop = &ui::createUIObject("Shop", panel).object().addComponent<ui::Button>();
        list = &panel.addComponent<EquipmentController>();
        list->InitFirst();
    }

    // The ids of the cells in use, in order.
    std::vector<int> shown() {
        std::vector<int> ids;
        for (const auto& cell : viewer->equipItems) {
            // Cells left over from a longer list stay in the vector but are inactive, so the
            // vector's size says nothing about what is on screen.
            if (cell && cell->object().activeSelf()) ids.push_back(cell->idEquip);
        }
        return ids;
    }

    EquipmentViewer* viewer = nullptr;
    EquipmentController* list = nullptr;
};

TEST_F(OwnedEquipmentList, TheListHoldsWhatIsOwnedLessWhatTheViewedHeroWears) {
    // Owned in mixed order on purpose: the expected order below has to come from the list, not
    // from when a piece was gained.
    for (int id : {1, 7, 13, 2, 24}) own(id);
    wear(kHero, 7);
    wear(1, 13);
    struct Case {
        EQUIPMENT_TYPE filter;
        std::vector<int> ids;
    };
    const Case cases[] = {
        // 19 is not owned; 13 is worn, but by another hero.
        {EQUIPMENT_TYPE::HELMET, {1, 13}},
        {EQUIPMENT_TYPE::ARMOR, {2}},
        // Every slot, lowest rarity first.
        {EQUIPMENT_TYPE::NONE, {1, 2, 13, 24}},
    };
    for (const Case& c : cases) {
        list->OpenFilter(c.filter);
        EXPECT_EQ(shown(), c.ids) << static_cast<int>(c.filter);
        // The filter is remembered, which is what lets the later equip event refresh the right
        // slot.
        EXPECT_EQ(list->EquipmentType, c.filter);
    }
    // The cap in place of the Iron Helm: the two change places the moment the equip is announced.
    list->OpenFilter(EQUIPMENT_TYPE::HELMET);
    // This only changes what is worn; the list still shows the old state until the dispatch below.
    // Then piece 1 leaves, piece 7 returns, and piece 13 stays.
    wear(kHero, 1);
    menu->OnSelectEquip.dispatch(1);
    EXPECT_EQ(shown(), (std::vector<int>{7, 13}));
}

TEST_F(OwnedEquipmentList, CellsAreMadeOnDemandAndReused) {
    for (int id : {1, 7, 13, 2, 3}) own(id);
    list->OpenFilter(EQUIPMENT_TYPE::NONE);
    ASSERT_EQ(shown().size(), 5u);
    EXPECT_EQ(viewer->CellsMade(), 5u);
    // Three helmets fill three of the five cells, and the other two are switched off rather than
    // destroyed.
    list->OpenFilter(EQUIPMENT_TYPE::HELMET);
    EXPECT_EQ(shown(), (std::vector<int>{1, 7, 13}));
    list->OpenFilter(EQUIPMENT_TYPE::NONE);
    EXPECT_EQ(shown(), (std::vector<int>{1, 2, 3, 7, 13}));
    // Going back to five pieces switches the idle cells on again, so the count must not grow.
    EXPECT_EQ(viewer->CellsMade(), 5u) << "no cell made after the first fill";
}

TEST_F(OwnedEquipmentList, ACellShowsMaxFromLevelTwentyAndNoBadgeThere) {
    own(1, 19);
    setGold(1'000'000);
    list->OpenFilter(EQUIPMENT_TYPE::HELMET);
    // The reference stays usable after the event, because the refresh fills the same cell again.
    EquipItem& cell = *viewer->equipItems.front();
    EXPECT_EQ(cell.txtLevel->text(), "19");
    EXPECT_TRUE(cell.objectNotify->activeSelf());
    // Raises the piece from level 19 to 20. Gold is plentiful throughout, so the badge can only go
    // out because of the level.
    profile().UpdateLevelEquip(1);
    menu->OnUpgradeEquip.dispatch(1);
    EXPECT_EQ(cell.txtLevel->text(), "MAX");
    EXPECT_FALSE(cell.objectNotify->activeSelf());
}

TEST_F(OwnedEquipmentList, ACellsBadgeLightsOnlyAboveThePrice) {
    own(1, 2);
    const int price = piece(1).GetPriceUpgrade(2);
    ASSERT_EQ(price, 210);
    list->OpenFilter(EQUIPMENT_TYPE::HELMET);
    EquipItem& cell = *viewer->equipItems.front();
    // The badge needs more than the price: 210 leaves it dark, 211 lights it and 209 puts it out
    // again. No fill happens in between, so the change of gold alone must reach the cell.
    for (const auto& [gold, lit] : {std::pair{price, false}, std::pair{price + 1, true}, std::pair{price - 1, false}}) {
        setGold(gold);
        EXPECT_EQ(cell.objectNotify->activeSelf(), lit) << gold;
    }
}

TEST_F(OwnedEquipmentList, AnEmptyListNamesTheSlotAndOffersTheShopFromLevelSix) {
    struct Case {
        int levelMax;
        EQUIPMENT_TYPE filter;
        const char* text;
        bool shop;
    };
    // Level 5 mentions the forge alone, while level 6 adds the shop to the text and shows its
    // button. With no filter the general word for equipment replaces the slot's name.
    const Case cases[] = {
        {5, EQUIPMENT_TYPE::HELMET,
         "There are no <color=white><i>helmets</i></color> in the inventory.\nYou can get a new <color=white><i>helmet</i></color> "
         "from <color=orange><i>FORGE</i></color>",
         false},
        {6, EQUIPMENT_TYPE::RING,
         "There are no <color=white><i>rings</i></color> in the inventory.\nYou can get a new <color=white><i>ring</i></color> "
         "from <color=cyan><i>SHOP</i></color> or <color=orange><i>FORGE</i></color>",
         true},
        {6, EQUIPMENT_TYPE::NONE,
         "There are no <color=white><i>equipments</i></color> in the inventory.\nYou can get a new <color=white><i>equipment</i></color> "
         "from <color=cyan><i>SHOP</i></color> or <color=orange><i>FORGE</i></color>",
         true},
    };
    own(1);
    // The cap is not worn yet, so the list starts with one piece and the empty panel has to be
    // switched on by the first case.
    list->OpenFilter(EQUIPMENT_TYPE::HELMET);
    for (const Case& c : cases) {
        profile().UpdateLevelMaxPlayed(LEVEL_DIFFICULT::NORMAL, c.levelMax);
        // Wearing the only owned piece is what empties the list, whatever the filter.
        wear(kHero, 1);
        list->OpenFilter(c.filter);
        EXPECT_TRUE(shown().empty());
        EXPECT_TRUE(viewer->panelNoEquipment->activeSelf());
        EXPECT_EQ(viewer->textNoEquipment->text(), c.text);
        EXPECT_EQ(viewer->btnShop->object().activeSelf(), c.shop);
    }
    // -1 takes the cap off, so the list has a piece again and the panel must go away.
    profile().UpdateEquipSelected(kHero, EQUIPMENT_TYPE::HELMET, -1);
    list->OpenFilter(EQUIPMENT_TYPE::HELMET);
    EXPECT_FALSE(viewer->panelNoEquipment->activeSelf());
}

TEST_F(OwnedEquipmentList, RemoveAllTakesEveryPieceOffAndTheyComeBackToTheList) {
    for (int id : {1, 2, 6}) {
        own(id);
        wear(kHero, id);
    }
    std::vector<int> removed;
    menu->OnRemoveEquip.add(this, [&removed](int id) { removed.push_back(id); });
    list->OpenFilter(EQUIPMENT_TYPE::NONE);
    EXPECT_TRUE(shown().empty());
    list->OnRemoveAll();
    // One event for each piece taken off, in slot order: helmet, armour, amulet.
    EXPECT_EQ(removed, (std::vector<int>{1, 2, 6}));
    EXPECT_EQ(shown(), (std::vector<int>{1, 2, 6}));
    // Slots that held nothing must read -1 as well, so clearing them does no harm.
    for (EQUIPMENT_TYPE slot : kEquipmentSlots) EXPECT_EQ(PlayerPrefManager::GetSelectedEquipment(kHero, slot), -1);
}

TEST_F(OwnedEquipmentList, TheShopAndForgeButtonsAskForTheDailyShopAndTheForge) {
    std::vector<int> asked;
    // The listener records the panel's index and also checks the two flags on each request.
    menu->delegateOnClickOpenExtraPanel.add(this, [&asked](int index, bool high, bool parallel) {
        EXPECT_FALSE(high);
        EXPECT_TRUE(parallel);
        asked.push_back(index);
    });
    int autoEquip = 0;
    // Auto equip goes through the global dispatcher and not the menu's delegate, so it is counted
    // separately. The payload is ignored.
    EventDispatcher::Instance().RegisterListener(EventID::ON_AUTO_EQUIP, this, [&autoEquip](const std::any&) { ++autoEquip; });
    list->OnClickShop();
    list->OnClickCraft();
    list->OnAutoEquip();
    // The shop button asks for panel 7 and the craft button for panel 4. Auto equip adds no entry,
    // as it opens no panel through this delegate.
    EXPECT_EQ(asked, (std::vector<int>{7, 4}));
    EXPECT_EQ(autoEquip, 1);
}

} // namespace
