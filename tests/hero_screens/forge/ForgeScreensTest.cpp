/*
 * Drives the whole forge screen on a test player through its buttons, tabs and menu events, and
 * checks what the panels show and what the player is left with. SetUp makes the screen from its
 * template, and reopen() does the same after a restart to show what survives in the save. The
 * tests first write stones, gold, levels or craft start times, then act, then read texts, active
 * flags and list cells back from the controllers. Requests to open other panels go through the
 * menu and are gathered in one list, so their order can be compared.
 */
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/enums/UiEnums.h"
#include "foundation/core/helpers/Context.h"
#include "foundation/core/ui/ConfirmBox.h"
#include "foundation/core/ui/ShopTab.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/PlayerPrefManager.h"
#include "hero_screens/HeroScreenTemplates.h"
#include "hero_screens/equipment/EquipmentViewer.h"
#include "hero_screens/forge/CombineDetailController.h"
#include "hero_screens/forge/CombineDetailViewer.h"
#include "hero_screens/forge/CombineViewer.h"
#include "hero_screens/forge/CraftController.h"
#include "hero_screens/forge/CraftDirectionController.h"
#include "hero_screens/forge/CraftFilterController.h"
#include "hero_screens/forge/CraftProcessing.h"
#include "hero_screens/forge/CraftPurchase.h"
#include "hero_screens/forge/EquipCraftItem.h"
#include "hero_screens/forge/PanelGetMoreStone.h"
#include "hero_screens/forge/StoneController.h"
#include "hero_screens/forge/StoneInventoryItem.h"
#include "hero_screens/forge/ToggleItem.h"
#include "hero_screens/forge/ToggleManager.h"
#include "support/HeroScreenFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The forge made from its template as the lobby makes it, on a player the test gives stones.
class ForgeScreens : public HeroScreenFixture {
protected:
    // The base goes first because open() needs the canvas and the menu to exist.
    void SetUp() override {
        HeroScreenFixture::SetUp();
        open();
    }
    void open() {
        engine::Object* made = engine::Templates::instantiate(HeroScreenTemplates::CRAFT, canvas);
        ASSERT_NE(made, nullptr);
        forge = made->getComponent<CraftController>();
        // The listener is added before InitFirst, so a request made while the forge sets itself up
        // would be recorded too.
        menu->delegateOnClickOpenExtraPanel.add(this, [this](int index, bool, bool) { requested.push_back(index); });
        forge->InitFirst();
    }
    // The player quits and comes back to the forge.
    void reopen() {
        // The templates are emptied before the restart and registered again after it, and the new
        // menu and canvas must stand before open() uses them. The forge, the menu and the canvas
        // are all replaced here, so a reference a test took from the old screen must be fetched
        // again.
        engine::Templates::clear();
        requested.clear();
        restart();
        RegisterFoundationTemplates();
        HeroScreenTemplates::Register();
        menu = &engine::Object::create("Menu").addComponent<EventMainMenuManager>();
        menu->Init();
        canvas = &engine::ui::createCanvas("Canvas").object();
        open();
    }

    static const Stone& stone(STONE_TYPE type, RARITY rarity) {
        return *GameDatabase::Instance().stoneManager.GetStoneByTypeAndRarity(type, rarity);
    }
    // UpdateStone takes a change, not a total, so the wanted count is turned into a difference:
    // with 5 held, asking for 3 passes -2. A stone without an entry counts as 0.
    void setCount(const Stone& s, int n) { profile().UpdateStone(s.ID, n - player().stones.get(s.ID, 0)); }
    // A tab counts as on when the panel behind it is active, so this tests what the tab switches
    // rather than how the tab itself looks.
    bool tabOn(const engine::Ref<ToggleManager>& bar, int index) {
        AbsController* panel = bar->Tab(index)->tapController.get();
        return panel->object().activeSelf();
    }
    CombineDetailController& combine() { return *forge->combineDetailController; }
    CombineDetailViewer& combineView() { return *combine().combineDetailViewer; }
    CraftDirectionController& direction() { return *forge->craftDirectionController; }
    // Tab 1 of this bar is the stone list and tab 0 the owned equipment; the controller sits on
    // the panel behind the tab.
    StoneController& stones() { return *forge->toggleStoneAndEquip->Tab(1)->tapController->getComponent<StoneController>(); }
    // Gives the cells shown at this moment. A change of count or filter can rebuild the list, so
    // tests call this again after each such step instead of keeping the result.
    std::vector<StoneInventoryItem*> stoneCells() {
        std::vector<StoneInventoryItem*> cells;
        for (StoneItem* cell : stones().combineViewer->ShownCells()) cells.push_back(dynamic_cast<StoneInventoryItem*>(cell));
        return cells;
    }
    // Null when the stone has no cell on show, as for a stone the player does not hold or one the
    // colour filter leaves out.
    StoneInventoryItem* cellOf(const Stone& s) {
        for (StoneInventoryItem* cell : stoneCells()) {
            if (cell->idStone == s.ID) return cell;
        }
        return nullptr;
    }
    void showStones() { forge->toggleStoneAndEquip->Tab(1)->SetTrue(); }

    // Set by open(), and set anew by each reopen().
    CraftController* forge = nullptr;
    // Panel indexes asked for through the menu, in the order of the clicks.
    std::vector<int> requested;
};

TEST_F(ForgeScreens, EveryShowStartsOnTheCraftListAndTheOwnedEquipment) {
    EXPECT_TRUE(tabOn(forge->toggleCraftAndCombine, 0));
    EXPECT_FALSE(tabOn(forge->toggleCraftAndCombine, 1));
    EXPECT_TRUE(tabOn(forge->toggleStoneAndEquip, 0));
    EXPECT_FALSE(tabOn(forge->toggleStoneAndEquip, 1));
    // Both bars are moved off their first tab, so that finding them on tab 0 after the hide, show
    // and Refresh proves a reset and not an untouched state.
    forge->toggleCraftAndCombine->Tab(1)->SetTrue();
    EXPECT_TRUE(tabOn(forge->toggleCraftAndCombine, 1));
    EXPECT_TRUE(tabOn(forge->toggleStoneAndEquip, 1)) << "the combine detail shown turns the stone tab on";
    forge->object().setActive(false);
    forge->object().setActive(true);
    forge->Refresh();
    EXPECT_TRUE(tabOn(forge->toggleCraftAndCombine, 0));
    EXPECT_TRUE(tabOn(forge->toggleStoneAndEquip, 0));
}

// The two ways in name different stones. The hand-off names the stone to make, so red II becomes
// stoneHigh with the 8 asked for. A tap in the list names the stone to use up, so the same red II
// becomes stoneLow and the tier above it stoneHigh.
TEST_F(ForgeScreens, TheWhereToGetHandOffKeepsTheNumberItAskedForAndAListTapAsksForOne) {
    const Stone& redII = stone(STONE_TYPE::RED, RARITY::RARE);
    menu->OnClickOpenCraftDirection.dispatch(StoneInfo{&redII, 8});
    ASSERT_TRUE(direction().object().activeSelf());
    EXPECT_EQ(direction().txtNameStone->text(), redII.Name);
    EXPECT_TRUE(direction().goCombineStone->activeSelf());
    direction().btnCombineStones->onClick();
    EXPECT_FALSE(direction().object().activeSelf());
    EXPECT_EQ(combine().stoneHigh, &redII);
    EXPECT_EQ(combine().numberStoneNeed, 8) << "need 8 gives 8";
    EXPECT_EQ(combineView().txtNumberStoneCombine->text(), "8");
    // Each stone made takes 4 of the tier below and a tier-II stone costs 50 gold, so 8 of them
    // need 8 x 4 = 32 stones and 8 x 50 = 400 gold. None of the lower stones is held yet.
    EXPECT_EQ(combineView().txtStoneCurrent->text(), "0/32");
    EXPECT_EQ(combineView().txtPriceToCombine->text(), "400");
    EXPECT_TRUE(tabOn(forge->toggleCraftAndCombine, 1));
    EXPECT_TRUE(tabOn(forge->toggleStoneAndEquip, 1));

    // The list shows only stones held, so the player must have some before there is a cell to tap.
    // The 5 given also appear as the 5 in "5/4" below.
    setCount(redII, 5);
    StoneInventoryItem* cell = cellOf(redII);
    ASSERT_NE(cell, nullptr);
    cell->btnStone->onClick();
    EXPECT_EQ(combine().stoneHigh, &stone(STONE_TYPE::RED, RARITY::SUPER_RARE));
    EXPECT_EQ(combine().stoneLow, &redII);
    EXPECT_EQ(combine().numberStoneNeed, 1) << "a list tap gives 1";
    EXPECT_EQ(combineView().txtStoneCurrent->text(), "5/4");
    EXPECT_TRUE(cell->iconSelected->activeSelf());
}

TEST_F(ForgeScreens, ATierIStoneOffersNoCombineAndATierIVStoneCannotBeChosen) {
    menu->OnClickOpenCraftDirection.dispatch(StoneInfo{&stone(STONE_TYPE::BLUE, RARITY::COMMON), 4});
    EXPECT_FALSE(direction().goCombineStone->activeSelf());
    combine().Init(stone(STONE_TYPE::BLUE, RARITY::COMMON).ID, 1, false);
    EXPECT_EQ(combine().stoneHigh, nullptr) << "nothing makes a tier-I stone";

    const Stone& epic = stone(STONE_TYPE::GREEN, RARITY::EPIC);
    // Two are held so that a cell exists to tap. The tap must answer with the message alone: no
    // mark on the cell, and the target still empty from the Init above.
    setCount(epic, 2);
    showStones();
    StoneInventoryItem* cell = cellOf(epic);
    ASSERT_NE(cell, nullptr);
    cell->btnStone->onClick();
    EXPECT_EQ(ConfirmBox::instance()->message(), "Cannot combine Tier-IV Stones");
    EXPECT_FALSE(cell->iconSelected->activeSelf());
    EXPECT_EQ(combine().stoneHigh, nullptr);
}

TEST_F(ForgeScreens, TheNumberStaysAtLeastOneAndPricesTheMadeTier) {
    const Stone& yellowIII = stone(STONE_TYPE::YELLOW, RARITY::SUPER_RARE);
    combine().Init(yellowIII.ID, 1, false);
    // The number is already 1, so this decrease must leave it, and the price of 100 for one
    // tier-III stone, as they are.
    combine().OnClickDecreaseStone();
    EXPECT_EQ(combine().numberStoneNeed, 1);
    EXPECT_EQ(combineView().txtNumberStoneCombine->text(), "1");
    EXPECT_EQ(combineView().txtPriceToCombine->text(), "100");
    // Two increases take the number from 1 to 3, which needs 3 x 4 = 12 tier-II stones and 3 x 100
    // = 300 gold. With 0 of the 12 held the button is off.
    combine().OnClickIncreaseStone();
    combine().OnClickIncreaseStone();
    EXPECT_EQ(combineView().txtNumberStoneCombine->text(), "3");
    EXPECT_EQ(combineView().txtStoneCurrent->text(), "0/12");
    EXPECT_EQ(combineView().txtPriceToCombine->text(), "300");
    EXPECT_FALSE(combineView().btnCombine->interactable());
    // Nothing on the panel is touched here: the change of count alone has to turn the button on.
    setCount(*combine().stoneLow, 12);
    EXPECT_TRUE(combineView().btnCombine->interactable()) << "a stone count change re-tests the button";
    // Back to 2 made, so the need falls to 8 while the 12 held stay.
    combine().OnClickDecreaseStone();
    EXPECT_EQ(combineView().txtStoneCurrent->text(), "12/8");
}

TEST_F(ForgeScreens, CombiningTheLastStonesClearsTheMarkAndListsTheMadeStone) {
    const Stone& redI = stone(STONE_TYPE::RED, RARITY::COMMON);
    const Stone& redII = stone(STONE_TYPE::RED, RARITY::RARE);
    setCount(redI, 4);
    setGold(50);
    showStones();
    ASSERT_EQ(stoneCells().size(), 1u) << "only the stones held";
    cellOf(redI)->btnStone->onClick();
    ASSERT_EQ(combine().stoneHigh, &redII);
    combineView().btnCombine->onClick();
    // The fallback of -1 tells a stored count of 0 from an entry that is not there, so this also
    // asks that the emptied stone keeps its entry.
    EXPECT_EQ(player().stones.get(redI.ID, -1), 0);
    EXPECT_EQ(player().stones.get(redII.ID, -1), 1);
    EXPECT_EQ(player().coin, 0);
    ASSERT_EQ(stoneCells().size(), 1u);
    EXPECT_EQ(stoneCells()[0]->idStone, redII.ID);
    EXPECT_FALSE(stoneCells()[0]->iconSelected->activeSelf());
    EXPECT_EQ(combineView().txtStoneCurrent->text(), "0/4");
    EXPECT_FALSE(combineView().btnCombine->interactable());
}

TEST_F(ForgeScreens, ACombineShortOfGoldTakesNothing) {
    const Stone& whiteI = stone(STONE_TYPE::WHITE, RARITY::COMMON);
    setCount(whiteI, 4);
    // One short of the 50 that a tier-II stone costs, with stones enough, so gold is the only
    // reason to refuse.
    setGold(49);
    combine().Init(stone(STONE_TYPE::WHITE, RARITY::RARE).ID, 1, false);
    // The handler is called directly, so the refusal does not depend on whether the button can be
    // pressed.
    combine().OnClickCombine();
    EXPECT_EQ(player().stones.get(whiteI.ID, -1), 4);
    EXPECT_EQ(player().coin, 49);
    EXPECT_EQ(ConfirmBox::instance()->title(), "NOT ENOUGH GOLD");
}

TEST_F(ForgeScreens, TheColourFiltersNarrowTheStoneList) {
    setCount(stone(STONE_TYPE::RED, RARITY::COMMON), 3);
    setCount(stone(STONE_TYPE::RED, RARITY::EPIC), 1);
    setCount(stone(STONE_TYPE::BLUE, RARITY::RARE), 2);
    showStones();
    EXPECT_EQ(stoneCells().size(), 3u);
    EXPECT_EQ(stoneCells()[0]->idStone, stone(STONE_TYPE::RED, RARITY::COMMON).ID) << "tier I first";
    stones().combineViewer->btnStoneFilter[STONE_TYPE::RED]->onClick();
    EXPECT_EQ(stoneCells().size(), 2u);
    // A fourth kind comes in while the red filter is on. It must stay hidden now and appear once
    // the filter is set back to all, which then lists 4.
    setCount(stone(STONE_TYPE::BLUE, RARITY::COMMON), 1);
    EXPECT_EQ(stoneCells().size(), 2u) << "a rebuild keeps the colour";
    stones().combineViewer->btnFilterAll->onClick();
    EXPECT_EQ(stoneCells().size(), 4u);
}

TEST_F(ForgeScreens, TheInstructionShowsOnTheFirstStoneListOnlyAlsoAfterARestart) {
    // This reference belongs to the first forge. After reopen() the panel is fetched again through
    // stones().
    engine::Object& help = *stones().panelCombineInstruction.get();
    EXPECT_FALSE(help.activeSelf());
    showStones();
    EXPECT_TRUE(help.activeSelf());
    // The first show records that the instruction has been seen. That record keeps it hidden on
    // the second visit to the tab and, being saved, after the restart.
    EXPECT_TRUE(PlayerPrefManager::IsShowCombineInstruction());
    forge->toggleStoneAndEquip->Tab(0)->SetTrue();
    EXPECT_FALSE(help.activeSelf());
    showStones();
    EXPECT_FALSE(help.activeSelf());
    reopen();
    showStones();
    EXPECT_FALSE(stones().panelCombineInstruction->activeSelf());
}

TEST_F(ForgeScreens, TheRoutesLeadToTheShopsAndLevelsAndTheDailyShopFromLevelSix) {
    struct Case {
        int level;
        bool dailyShop;
    };
    PanelGetMoreStone& panel = *stones().combineViewer->panelGetMoreStone->getComponent<PanelGetMoreStone>();
    showStones();
    // The two levels lie on either side of the limit: at 5 the daily shop route is hidden, at 6 it
    // is shown.
    for (const Case c : {Case{5, false}, Case{6, true}}) {
        PlayerPrefManager::SetMaxLevelPlayed(LEVEL_DIFFICULT::NORMAL, c.level);
        menu->OnClickOpenCraftDirection.dispatch(StoneInfo{&stone(STONE_TYPE::RED, RARITY::RARE), 1});
        EXPECT_EQ(direction().goDailyShop->activeSelf(), c.dailyShop) << c.level;
        // Turned off and on so that the panel tests the level again when it becomes active; the
        // direction panel does so when the menu event opens it.
        panel.object().setActive(false);
        panel.object().setActive(true);
        EXPECT_EQ(panel.goDailyShop->activeSelf(), c.dailyShop) << c.level;
    }
    // Starts on another shop tab, so that the chest tab found below can only come from the click.
    ShopTab::SetTapShop(TAP_SHOP::COIN_PACK);
    direction().btnOpenChests->onClick();
    EXPECT_EQ(ShopTab::TapShop(), TAP_SHOP::CHEST_PACK);
    direction().btnCollectNormal->onClick();
    direction().buttonDailyShop->onClick();
    panel.OnClickOpenChest();
    panel.OnClickCollectNormal();
    panel.OnClickDailyShop();
    using I = IndexExtraUIObject;
    // Both panels offer the same three routes, and each click makes one request, so the list is
    // the shop, the level choice and the daily shop, twice over.
    EXPECT_EQ(requested, (std::vector<int>{static_cast<int>(I::SHOP), static_cast<int>(I::SELECT_LEVEL), static_cast<int>(I::DAILY_SHOP),
                                           static_cast<int>(I::SHOP), static_cast<int>(I::SELECT_LEVEL),
                                           static_cast<int>(I::DAILY_SHOP)}));
}

TEST_F(ForgeScreens, TheDifficultyRoutesReloadTheLobbyOnTheRoutesDifficultyWhenItIsOpen) {
    struct Case {
        const char* name;
        int level;
        // A pointer to the handler lets each row name the route it clicks.
        void (CraftDirectionController::*route)();
        LEVEL_DIFFICULT stored;
    };
    for (const Case c : {Case{"hard at 3", 3, &CraftDirectionController::OnClickCollectHard, LEVEL_DIFFICULT::HARD},
                         Case{"hell at 4 is not open", 4, &CraftDirectionController::OnClickCollectHell, LEVEL_DIFFICULT::NORMAL},
                         Case{"hell at 5", 5, &CraftDirectionController::OnClickCollectHell, LEVEL_DIFFICULT::HELL},
                         Case{"epic at 10", 10, &CraftDirectionController::OnClickCollectEpic, LEVEL_DIFFICULT::EPIC}}) {
        // The difficulty and the flag are set back for each row, or the result of the row before
        // could pass for this one's.
        PlayerPrefManager::SetCurrentSelectDifficult(LEVEL_DIFFICULT::NORMAL);
        PlayerPrefManager::SetMaxLevelPlayed(LEVEL_DIFFICULT::NORMAL, c.level);
        Context::IsShowLevelPanel = false;
        (direction().*c.route)();
        // The flag is raised even where the difficulty is not open: hell at 4 still leads to the
        // level panel but leaves the stored difficulty at normal.
        EXPECT_TRUE(Context::IsShowLevelPanel) << c.name;
        EXPECT_EQ(PlayerPrefManager::CurrentSelectDifficult(), c.stored) << c.name;
    }
}

TEST_F(ForgeScreens, TheCraftListLeavesOutOwnedAndRunningPiecesAndPutsLockedZonesLast) {
    // Piece 2 is owned, piece 3 has just been started, and piece 4 was started 400 seconds ago,
    // which is long enough for its craft to be done. Pieces 2 and 3 leave the list; 4 stays until
    // it is claimed.
    own(2);
    PlayerPrefManager::SetTimeStartCraft(3, tamperFree->now());
    PlayerPrefManager::SetTimeStartCraft(4, tamperFree->now().addSeconds(-400.0));
    struct Row {
        int highest, locked;
        const char* firstLockedZone;
    };
    // Six pieces belong to each zone past the first, so the locked count falls by 6 as zone 2
    // opens at level 11 and zone 3 at level 21. Level 10 is the last one that still leaves zone 2
    // locked.
    for (const Row row : {Row{1, 18, "Zone 2"}, Row{10, 18, "Zone 2"}, Row{11, 12, "Zone 3"}, Row{21, 6, "Zone 4"}}) {
        // The highest level is set in both places before OpenFilter, which builds the list anew
        // for this row.
        PlayerPrefManager::SetMaxLevelPlayed(LEVEL_DIFFICULT::NORMAL, row.highest);
        profile().UpdateLevelMaxPlayed(LEVEL_DIFFICULT::NORMAL, row.highest);
        forge->craftFilterController->OpenFilter(EQUIPMENT_TYPE::NONE);
        std::vector<EquipCraftItem*> cells;
        // The viewer's list can hold empty or inactive cells, so only the active ones are counted.
        for (const auto& cell : forge->craftFilterController->equipmentViewer->equipItems) {
            if (cell && cell->object().activeSelf()) cells.push_back(dynamic_cast<EquipCraftItem*>(cell.get()));
        }
        ASSERT_EQ(cells.size(), 22u) << "owned and running out, done in";
        std::vector<int> ids;
        int locked = 0;
        for (EquipCraftItem* cell : cells) {
            ids.push_back(cell->idEquip);
            if (cell->panelLock->activeSelf()) ++locked;
        }
        EXPECT_EQ(locked, row.locked) << row.highest;
        // The locked pieces fill the end of the list. With 22 cells and 18 locked, index 3 is the
        // last open piece and index 4 the first locked one, whose text names the lowest locked
        // zone.
        EXPECT_FALSE(cells[cells.size() - row.locked - 1]->panelLock->activeSelf()) << "the open zones' pieces first";
        EXPECT_EQ(cells[cells.size() - row.locked]->textZoneUnlock->text(), row.firstLockedZone) << row.highest;
        EXPECT_EQ(std::count(ids.begin(), ids.end(), 2), 0);
        EXPECT_EQ(std::count(ids.begin(), ids.end(), 3), 0);
        EXPECT_EQ(std::count(ids.begin(), ids.end(), 4), 1);
    }
}

TEST_F(ForgeScreens, TheBarShowsTheRunningCraftPastADoneOneAndStillAfterThatOnesClaim) {
    // Piece 4 is done but not claimed and piece 5 is running. The forge is reopened afterwards so
    // that the bar has to choose between them from the save.
    PlayerPrefManager::SetTimeStartCraft(4, tamperFree->now().addSeconds(-400.0));
    PlayerPrefManager::SetTimeStartCraft(5, tamperFree->now());
    reopen();
    CraftProcessing& bar = *forge->craftFilterController->craftProcessing;
    ASSERT_TRUE(bar.object().activeSelf());
    ASSERT_NE(bar.equipment, nullptr);
    EXPECT_EQ(bar.equipment->ID, 5) << "the running craft, not the done one before it";
    // The claim changes the set of crafts while the bar is on show; it must stay up and keep to
    // piece 5.
    ASSERT_EQ(CraftPurchase::Claim(*GameDatabase::Instance().equipConfigManager.GetEquipmentByID(4)), CRAFT_RESULT::DONE);
    ASSERT_TRUE(bar.object().activeSelf());
    EXPECT_EQ(bar.equipment->ID, 5);
}

TEST_F(ForgeScreens, ACellsBadgeAsksForEveryMaterialAndAnOpenZoneAndItsFillCountsEachUpToItsNeed) {
    // Finds the active cell of a piece by its ID, or null if the piece is not listed.
    const auto cellOfPiece = [this](int id) -> EquipCraftItem* {
        for (const auto& cell : forge->craftFilterController->equipmentViewer->equipItems) {
            if (cell && cell->object().activeSelf() && cell->idEquip == id) return dynamic_cast<EquipCraftItem*>(cell.get());
        }
        return nullptr;
    };
    setCount(stone(STONE_TYPE::RED, RARITY::COMMON), 9);
    setCount(stone(STONE_TYPE::WHITE, RARITY::COMMON), 4);
    setCount(stone(STONE_TYPE::PURPLE, RARITY::COMMON), 2);
    setCount(stone(STONE_TYPE::RED, RARITY::RARE), 3);
    setCount(stone(STONE_TYPE::WHITE, RARITY::RARE), 3);
    forge->craftFilterController->OpenFilter(EQUIPMENT_TYPE::NONE);
    EquipCraftItem* cap = cellOfPiece(1);
    EquipCraftItem* ring = cellOfPiece(5);
    EquipCraftItem* helm = cellOfPiece(7);
    ASSERT_TRUE(cap && ring && helm);
    EXPECT_TRUE(cap->notify->activeSelf()) << "every material on hand, zone open";
    EXPECT_FALSE(cap->panelProcess->activeSelf());
    EXPECT_FALSE(ring->notify->activeSelf());
    EXPECT_TRUE(ring->panelProcess->activeSelf());
    // Each material counts only up to its need: (4 + 2) / 8 = 0.75. Counting all 9 red would give
    // 11 of 8 and hide the missing purple.
    EXPECT_FLOAT_EQ(ring->processBar->fillAmount(), 0.75f) << "2 of 4 purple and 4 of 4 red, the red above the need not counted";
    EXPECT_FALSE(helm->notify->activeSelf()) << "its zone is locked";
    // The filter is not opened again, so the ring cell already on show has to update by itself.
    setCount(stone(STONE_TYPE::PURPLE, RARITY::COMMON), 4);
    EXPECT_TRUE(ring->notify->activeSelf()) << "a stone count change re-tests the cell";
}

} // namespace
