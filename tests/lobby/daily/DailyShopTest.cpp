/*
 * Checks the daily shop from the single random draw up to the whole panel: what may be offered,
 * what a purchase pays and marks, and when the slots are drawn again. Most tests enter a lobby
 * that shows the shop's button, open the panel by a tap and read the outcome from the profile, the
 * saved slots and the cells. The offers live in the save, so they can be compared before and after
 * a reopening, a restart or a change of day. Changes to the game database are made after the
 * entry, on the data of the running game.
 */
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/core/enums/UiEnums.h"
#include "foundation/core/events/EventMainMenuManager.h"
#include "foundation/core/ui/ConfirmBox.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/PlayerPrefManager.h"
#include "hero_screens/upgrade/InfoUpgradeItem.h"
#include "lobby/dailyshop/AbsDailyShopElement.h"
#include "lobby/dailyshop/DailyShopController.h"
#include "lobby/dailyshop/DailyShopDraw.h"
#include "lobby/dailyshop/DailyShopViewer.h"
#include "lobby/dailyshop/InfoEquipDailyShopController.h"
#include "lobby/dailyshop/InfoEquipDailyShopViewer.h"
#include "lobby/daily/DailyFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using PP = PlayerPrefManager;

namespace {

using testing_support::LobbyHands;

constexpr int kDailyShop = static_cast<int>(IndexExtraUIObject::DAILY_SHOP);

class DailyShop : public daily_test::DailyFixture {
protected:
    // Past level 5 the lobby shows the daily shop's button; today's login is claimed.
    static void DealsOpen() {
        ReturningPlayer();
        PP::SetMaxLevelPlayed(LEVEL_DIFFICULT::NORMAL, 6);
        // With today's login claimed, its panel is not queued at the entry, so the tap in open()
        // reaches the shop's button and the shop ends up on top.
        PP::SetToDayClaimReward(true);
    }
    // The cast result is dereferenced at once, so panel(), view() and cell() need the shop to be
    // on the stack, which open() asserts.
    DailyShopController& panel() { return *dynamic_cast<DailyShopController*>(menu().stack().Panel(kDailyShop)); }
    DailyShopViewer& view() { return *panel().dailyShopViewer; }
    AbsDailyShopElement& cell(int i) { return *view().listDailyShopElements[static_cast<std::size_t>(i)]; }
    void open() {
        ASSERT_TRUE(tap("DailyShop"));
        ASSERT_EQ(LobbyHands::TopPanel(), kDailyShop);
    }
    // Gives one ID per slot in the order of the database, read from the save and not from the
    // cells. Two results are equal only when every slot matches, so an inequality needs just one
    // slot to differ.
    std::vector<int> offers() {
        std::vector<int> ids;
        for (const ::DailyShop& slot : GameDatabase::Instance().dailyShopManager.GetAllDataDailyShop()) {
            ids.push_back(PP::GetDailyShopData(slot.typeShop, slot.Rarity));
        }
        return ids;
    }
    // Leaves only the listed common pieces free to offer: every other common one is owned.
    void freeCommon(std::set<int> free) {
        // This only adds ownership: a listed piece that the player already owned would stay owned
        // and not become a candidate.
        for (const Equipment& piece : GameDatabase::Instance().equipConfigManager.GetAllEquipments()) {
            if (piece.Rarity == RARITY::COMMON && !free.contains(piece.ID)) profile().UpdateStateEquipment(piece.ID);
        }
    }
};

// The shipped common pieces are 1 to 6, all of zone 0.
TEST_F(DailyShop, AnEquipmentOfferIsNeitherOwnedNorCraftedAndOfAnOpenZoneAndChangesWhenItCan) {
    // In the last row 4, 5 and 6 are unowned, but 4 is being crafted and 5 is moved to zone 1.
    // That leaves 6, the current offer, which is then offered again as in the second row.
    const struct {
        const char* name;
        std::set<int> free;
        std::set<int> crafting, zoneAbove;
        int current;
        int expected;  // -1: none
    } cases[] = {
        {"two candidates: always the other", {1, 2}, {}, {}, 1, 2},
        {"one candidate, offered again", {3}, {}, {}, 3, 3},
        {"no candidate", {}, {}, {}, 4, -1},
        {"crafting and zone above are no candidates", {4, 5, 6}, {4}, {5}, 6, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        enter(DealsOpen);
        freeCommon(c.free);
        for (int id : c.crafting) PP::SetTimeStartCraft(id, tamperFree->now());
        // The list is addressed by id - 1, which holds while the pieces are stored in ID order
        // from 1 without gaps: piece 5 is element 4.
        for (int id : c.zoneAbove) GameDatabase::Instance().equipConfigManager.listEquipment[static_cast<std::size_t>(id - 1)].ZoneUnlock = 1;
        // One draw could be right by chance. If two candidates were drawn evenly with no regard to
        // the current one, twelve matching draws in a row would happen once in 4096 runs.
        for (int round = 0; round < 12; ++round) {
            const Equipment* drawn = DailyShopDraw::RandomEquipmentShop(RARITY::COMMON, c.current);
            EXPECT_EQ(drawn ? drawn->ID : -1, c.expected) << round;
        }
        fresh();
    }
}

TEST_F(DailyShop, AStoneOfferChangesWhenTheRarityHasAnotherAndAnEmptyRarityOffersNothing) {
    enter(DealsOpen);
    // Held by reference, so the erasures below change the very list that the draws read.
    auto& stones = GameDatabase::Instance().stoneManager.listStone;
    // A current offer of -1 matches no stone, so any epic one may come out. The result is
    // dereferenced directly and needs at least one epic stone in the data.
    const int first = DailyShopDraw::RandomStoneShop(RARITY::EPIC, -1)->ID;
    for (int round = 0; round < 12; ++round) EXPECT_NE(DailyShopDraw::RandomStoneShop(RARITY::EPIC, first)->ID, first);
    // Leaves the current offer as the only epic stone; it must then be offered again and not be
    // ruled out.
    std::erase_if(stones, [&](const Stone& s) { return s.Rarity == RARITY::EPIC && s.ID != first; });
    EXPECT_EQ(DailyShopDraw::RandomStoneShop(RARITY::EPIC, first)->ID, first);
    std::erase_if(stones, [](const Stone& s) { return s.Rarity == RARITY::EPIC; });
    // Opened only now, so the error that names the rarity must come from the draw on the emptied
    // list.
    engine::LogCapture log;
    EXPECT_EQ(DailyShopDraw::RandomStoneShop(RARITY::EPIC, first), nullptr);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "EPIC"));
}

// The shipped slots: stones for 600 and 2000 gold, 30 and 80 gems; equipment for 2500 and 8000
// gold, 160 and 400 gems. A purchase is made once until the next draw.
TEST_F(DailyShop, APurchasePaysAtThePriceOnceAndIsRefusedBelowIt) {
    // Slot 0 costs 600 gold and slot 2 costs 30 gems; each is tried with the exact price and with
    // one less. The other currency is 0 in every row, which lets the check below use one sum: 600
    // goes to 0 when bought, 599 stays 599 when refused.
    const struct {
        const char* name;
        int slot;
        int gold, gems;
        bool bought;
    } cases[] = {
        {"gold at the price", 0, 600, 0, true},
        {"gold below the price", 0, 599, 0, false},
        {"gems at the price", 2, 0, 30, true},
        {"gems below the price", 2, 0, 29, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        enter(DealsOpen);
        // The update takes a difference, not a new balance: with 100 gold owned, a row of 600 adds
        // 500.
        profile().UpdateCoinNormal(c.gold - profile().dataPlayer().coin);
        profile().UpdateGemNormal(c.gems - profile().dataPlayer().gem);
        open();
        AbsDailyShopElement& offer = cell(c.slot);
        const int stone = offer.idShop;
        ASSERT_NE(stone, -1);
        const int before = profile().dataPlayer().stones.get(stone, 0);
        offer.btnClaim->press();
        frames(2);
        EXPECT_EQ(PP::GetStatePurchared(offer.typeDailyshop, offer.rarity), c.bought);
        EXPECT_EQ(profile().dataPlayer().coin + profile().dataPlayer().gem, c.bought ? 0 : c.gold + c.gems);
        EXPECT_EQ(profile().dataPlayer().stones.get(stone, 0) > before, c.bought);
        EXPECT_EQ(offer.go_Purchare1->activeSelf(), c.bought);
        // The box may not exist yet when no shortfall has occurred, so a null instance counts as
        // not shown.
        ConfirmBox* box = ConfirmBox::instance();
        EXPECT_EQ(box && box->object().activeInHierarchy(), !c.bought) << "the shortfall popup";
        if (c.bought) {
            // Refills both currencies far above the price, so that the refusal of the second
            // purchase cannot come from a lack of money. The call goes past the button, and the
            // sum would reveal a payment in either currency.
            profile().UpdateCoinNormal(10000);
            profile().UpdateGemNormal(1000);
            const int gold = profile().dataPlayer().coin, gems = profile().dataPlayer().gem;
            panel().ClaimShop(c.slot, offer.typeDailyshop, offer.rarity, stone);
            EXPECT_EQ(profile().dataPlayer().coin + profile().dataPlayer().gem, gold + gems) << "bought: refused";
        }
        fresh();
    }
}

TEST_F(DailyShop, AnEquipmentPurchaseOwnsThePieceTellsTheScreensAndHidesItsCell) {
    enter(DealsOpen);
    // Leaves exactly the price of slot 4, the first of the equipment slots, which follow the four
    // stone slots.
    profile().UpdateCoinNormal(2500 - profile().dataPlayer().coin);
    open();
    AbsDailyShopElement& offer = cell(4);
    const int piece = offer.idShop;
    ASSERT_NE(piece, -1);
    std::vector<int> told;
    // The listener is registered under the test object and writes to a local vector, so it must be
    // removed before the test returns. An ASSERT placed between add and remove could leave early
    // and skip the removal.
    EventMainMenuManager::instance()->OnCraftClaimCompleted.add(this, [&](int id) { told.push_back(id); });
    offer.btnClaim->press();
    frames(2);
    EventMainMenuManager::instance()->OnCraftClaimCompleted.remove(this);
    EXPECT_TRUE(profile().dataPlayer().stateEquip.get(piece, false));
    // The whole list is compared, so the event must arrive exactly once and with the bought piece.
    EXPECT_EQ(told, std::vector<int>{piece});
    EXPECT_TRUE(offer.go_Purchare1->activeSelf()) << "the marks until the next show";
    closeTop();
    open();
    EXPECT_FALSE(offer.object().activeSelf());
    for (int round = 0; round < 12; ++round) {
        // With -1 as the current offer nothing is ruled out for being on show, so the piece stays
        // away because it is owned. A draw without a result reads as -1, which also differs from
        // the piece.
        const Equipment* drawn = DailyShopDraw::RandomEquipmentShop(RARITY::COMMON, -1);
        EXPECT_NE(drawn ? drawn->ID : -1, piece);
    }
}

// The offers change once a day, also across a month's end, and also when the first run of the
// day never opened the shop; a second opening the same day keeps them and their marks.
TEST_F(DailyShop, TheOffersAreDrawnOnceADayAndEvenWhenTheDaysFirstRunNeverOpenedTheShop) {
    // The last evening of a month: four hours later the day number falls from 31 to 1, so a
    // comparison that waits for a higher day number would miss the new day.
    tamperFree->set(engine::DateTime::fromCivil(2024, 5, 31, 22, 0, 0, engine::DateTimeKind::Local));
    enter(DealsOpen);
    profile().UpdateCoinNormal(600);
    open();
    cell(0).btnClaim->press();
    frames(2);
    const std::vector<int> first = offers();
    closeTop();
    open();
    EXPECT_EQ(offers(), first);
    EXPECT_TRUE(cell(0).go_Purchare1->activeSelf());

    close();
    tamperFree->advance(4 * 3600.0);  // 1 June, 02:00: a run that stays in the lobby
    // The first run of 1 June enters the lobby and leaves without opening the shop. The run at
    // 03:00 is then the day's second and must still draw. The setup sets only the login flag and
    // keeps the rest of the save.
    enter([] { PP::SetToDayClaimReward(true); });
    close();
    tamperFree->advance(3600.0);
    enter([] { PP::SetToDayClaimReward(true); });
    open();
    EXPECT_NE(offers(), first);
    // The common stone slot was bought the evening before, so the draw must also have cleared its
    // mark.
    EXPECT_FALSE(PP::GetStatePurchared(TYPE_DAILY_SHOP::STONE, RARITY::COMMON));
    const std::vector<int> today = offers();
    restart([] { PP::SetToDayClaimReward(true); });
    open();
    EXPECT_EQ(offers(), today);
}

// The countdown runs to the next midnight; midnight passing with the shop open draws at once and
// the countdown starts again from a day, never below zero.
TEST_F(DailyShop, TheCountdownRunsToMidnightAndStartsAgainWithADrawAfterIt) {
    // At 23:59:00 there are 60 s left, shown as 00:01:00. After 61 s it is 00:00:01, and 86400 - 1
    // = 86399 s read 23:59:59.
    tamperFree->set(engine::DateTime::fromCivil(2024, 5, 31, 23, 59, 0, engine::DateTimeKind::Local));
    enter(DealsOpen);
    open();
    frames(1);
    EXPECT_EQ(view().txtTimeCountDown->text(), "00:01:00");
    const std::vector<int> before = offers();
    tamperFree->advance(61.0);
    frames(1);
    EXPECT_EQ(view().txtTimeCountDown->text(), "23:59:59");
    EXPECT_NE(offers(), before);
}

TEST_F(DailyShop, ARedrawCostsFiveGemsAndWithFourShowsThePopup) {
    enter(DealsOpen);
    profile().UpdateGemNormal(4 - profile().dataPlayer().gem);
    open();
    const std::vector<int> before = offers();
    ASSERT_TRUE(tap("Refresh"));
    EXPECT_EQ(profile().dataPlayer().gem, 4);
    EXPECT_EQ(offers(), before);
    ConfirmBox* box = ConfirmBox::instance();
    ASSERT_TRUE(box && box->object().activeInHierarchy());
    box->object().setActive(false);
    // 4 + 1 makes exactly the price of 5, so the second tap draws and leaves 0.
    profile().UpdateGemNormal(1);
    ASSERT_TRUE(tap("Refresh"));
    EXPECT_EQ(profile().dataPlayer().gem, 0);
    EXPECT_NE(offers(), before);
}

// The information popup shows a piece's stats; a critical share of 0.05 reads 5%.
TEST_F(DailyShop, TheInformationPopupShowsTheCriticalShareInPercent) {
    enter(DealsOpen);
    open();
    AbsDailyShopElement& offer = cell(4);
    // A reference into the database, addressed by ID - 1 as above. The values are changed before
    // the tap on Info, so the popup has to show these and not the shipped ones.
    Equipment& piece = GameDatabase::Instance().equipConfigManager.listEquipment[static_cast<std::size_t>(offer.idShop - 1)];
    // The piece holds 5 and 1, which the popup prints as 5% and +1.
    piece.CritBonus = 5.f;
    piece.CritUp = 1.f;
    ASSERT_TRUE(tap("Info"));
    InfoEquipDailyShopController& info = *view().infoEquipController;
    ASSERT_TRUE(info.object().activeSelf());
    // The tap does not say which cell it means, so this confirms that the popup opened for the
    // piece of slot 4.
    EXPECT_EQ(info.idEquip, piece.ID);
    EXPECT_EQ(info.detailEquipViewer->infoUpgrade.at(TYPE_UPGRADE::CRITICAL)->txtParameter->text(),
              "<color=white>5%</color> +1");
    EXPECT_EQ(info.detailEquipViewer->txtNameEquip->text(), piece.Name);
}

} // namespace
