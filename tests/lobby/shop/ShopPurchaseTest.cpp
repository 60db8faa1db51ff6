/*
 * Buys gold, chests and potions through ShopController and checks everything a purchase may touch:
 * gems, goods, the message box, the logged gem reasons, the armed chest openings and the gold
 * quest. Each case starts a fresh world, sets the balance relative to the price, records the
 * values before the click and compares them afterwards. The key chest is tested apart, since it is
 * paid for with keys through its own button and must leave the gems alone.
 */
#include "support/PurchaseFixture.h"

#include "engine/core/Object.h"
#include "foundation/core/helpers/Context.h"
#include "foundation/core/ui/ShopTab.h"
#include "lobby/chest/ChestOpenController.h"
#include "lobby/shop/AbsShopButtonKey.h"
#include "lobby/shop/ShopController.h"
#include "lobby/shop/ShopTwoOptionElements.h"

#include <gtest/gtest.h>

namespace {

using purchase_test::PurchaseFixture;

enum class Kind { Gold, Chest, Potion };

// One purchase at one balance. A gemsLessPrice of -1 is one gem short, 0 is the exact price and 1
// leaves a gem over; zero or more means the purchase must go through.
struct PurchaseCase {
    const char* name;
    Kind kind;
    int gemsLessPrice; // the player's gems against the price
};

// GoogleTest finds this by argument lookup and prints the case's name in failures instead of its
// raw bytes.
void PrintTo(const PurchaseCase& c, std::ostream* out) { *out << c.name; }

class ShopPurchase : public PurchaseFixture, public ::testing::WithParamInterface<PurchaseCase> {
protected:
    // Call it after Start, which sets up the world the object is created in. The controller has no
    // viewer here, so purchases run without any shop on screen.
    ShopController& Shop() {
        ShopController& shop = engine::Object::create("Shop").addComponent<ShopController>();
        shop.InitFirst();
        return shop;
    }
};

// The shipped packs: gold 2 (5000 for 20 gems), chest 3 option 1 (10 for 450), potion 1
// option 1 (5 health potions for 40).
TEST_P(ShopPurchase, PaysGrantsAndLogsOnlyWhenTheGemsReach) {
    const PurchaseCase& c = GetParam();
    Start();
    ShopController& shop = Shop();
    // For the chest at 450 gems, ChestShort starts with 449 and must keep them all, ChestExact
    // ends with 0 and ChestMore with 1.
    const int price = c.kind == Kind::Gold ? 20 : c.kind == Kind::Chest ? 450 : 40;
    const int gems = price + c.gemsLessPrice;
    SetGems(gems);
    // Taken after the balance is set and before the click, so the checks compare changes and do
    // not depend on what a new profile holds.
    const int gold = player().coin;
    const int potions = player().itemAmounts.get(ITEM_TYPE::HP, 0);
    const int goldQuest = PlayerPrefManager::GetAmountQuest(TYPE_QUEST::COLLECT_GOLD);
    const int openings = ChestOpenController::PendingOpenings();

    switch (c.kind) {
    case Kind::Gold: shop.OnClickBuyGold(1, 2); break;
    case Kind::Chest: shop.OnClickBuyChest(3, 1); break;
    case Kind::Potion: shop.OnClickBuyItem(1, 1); break;
    }

    const bool bought = c.gemsLessPrice >= 0;
    EXPECT_EQ(player().gem, bought ? gems - price : gems);
    // An empty title means that no box was opened.
    EXPECT_EQ(BoxTitle(), bought ? "" : std::string(Context::NOT_ENOUGH_GEMS_TITLE));
    const char* reason = c.kind == Kind::Gold ? "buy_gold" : c.kind == Kind::Chest ? "buy_chest_3" : "buy_item_1";
    // The whole list is compared, so a reason logged twice, or logged for a refused purchase,
    // fails as well.
    EXPECT_EQ(GemReasons(), bought ? std::vector<std::string>{reason} : std::vector<std::string>{});
    EXPECT_EQ(player().coin, gold + (bought && c.kind == Kind::Gold ? 5000 : 0));
    EXPECT_EQ(player().itemAmounts.get(ITEM_TYPE::HP, 0), potions + (bought && c.kind == Kind::Potion ? 5 : 0));
    // A bought chest is armed for the chest panel, which then shows what was bought.
    const bool chest = bought && c.kind == Kind::Chest;
    EXPECT_EQ(ChestOpenController::PendingOpenings(), openings + (chest ? 1 : 0));
    if (chest) {
        EXPECT_EQ(ChestOpenController::idChestOpen(), 3);
        EXPECT_EQ(ChestOpenController::amountChestOpen(), 10);
    }
    // Bought gold does not count toward the gold quests.
    EXPECT_EQ(PlayerPrefManager::GetAmountQuest(TYPE_QUEST::COLLECT_GOLD), goldQuest);
}

// Three kinds at three balances, one on each side of the price and one on it. The names become
// part of the test names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(KindsAndBalances, ShopPurchase,
                         ::testing::Values(PurchaseCase{"GoldShort", Kind::Gold, -1},
                                           PurchaseCase{"GoldExact", Kind::Gold, 0},
                                           PurchaseCase{"GoldMore", Kind::Gold, 1},
                                           PurchaseCase{"ChestShort", Kind::Chest, -1},
                                           PurchaseCase{"ChestExact", Kind::Chest, 0},
                                           PurchaseCase{"ChestMore", Kind::Chest, 1},
                                           PurchaseCase{"PotionShort", Kind::Potion, -1},
                                           PurchaseCase{"PotionExact", Kind::Potion, 0},
                                           PurchaseCase{"PotionMore", Kind::Potion, 1}),
                         [](const ::testing::TestParamInfo<PurchaseCase>& tp) { return std::string(tp.param.name); });

class KeyChest : public PurchaseFixture {};

// The key chest (offer 4, whose only option costs 120 gems) opens for five keys alone: the gems
// stay, and four keys open nothing.
TEST_F(KeyChest, FiveKeysOpenItWithoutGemsAndFourRefuse) {
    // Four and five keys lie on either side of the price. Each round starts its own world, so
    // nothing spent in the first carries over to the second.
    for (int keys : {4, 5}) {
        SCOPED_TRACE(keys);
        Start();
        ShopController& shop = engine::Object::create("Shop").addComponent<ShopController>();
        shop.InitFirst();
        auto& cell = engine::Object::create("Cell").addComponent<Quillor::Shop::ShopChestElement>();
        const std::vector<int> amounts{1}, prices{120};
        cell.Init(4, shop, "Magical Chest", amounts, prices);
        auto& button = engine::Object::create("Key").addComponent<AbsShopButtonKey>();
        button.chestElement = &cell;
        profile().UpdateKey(keys);
        // With no gems at all, the 120 gem option cannot be what opens the chest.
        SetGems(0);
        const int openings = ChestOpenController::PendingOpenings();

        button.OnClickBuy();

        // Five keys are all spent, while a refused try keeps its four.
        EXPECT_EQ(player().key, keys == 5 ? 0 : 4);
        EXPECT_EQ(player().gem, 0);
        EXPECT_EQ(BoxTitle(), keys == 5 ? "" : "NOT ENOUGH KEYS");
        EXPECT_TRUE(GemReasons().empty());
        EXPECT_EQ(ChestOpenController::PendingOpenings(), openings + (keys == 5 ? 1 : 0));
        if (keys == 5) {
            EXPECT_EQ(ChestOpenController::idChestOpen(), 4);
        }
        // Ends this round's world before the next Start builds another.
        world.reset();
    }
}

} // namespace
