/*
 * Loads the four shop tables, for gold, chests, items and fuel, each into its own manager. The
 * loaders are independent of each other and follow one pattern: the id first, then the plain
 * fields by name.
 */
#include "foundation/data/GameDatabase.h"
#include "foundation/data/TableLoaders.h"

namespace TableLoaders {

void LoadShopGold(RecordReader& table, GameDatabase& db) {
    ReadRecords(table, "listShopCoin", db.shopGoldManager.listShopCoin, [](RecordReader& r, ShopCoin& s) {
        ReadId(r, s);
        r.Read("Name", s.Name);
        r.Read("Amount", s.Amount);
        r.Read("Price", s.Price);
    });
}

void LoadShopChests(RecordReader& table, GameDatabase& db) {
    ReadRecords(table, "listShopChest", db.shopChestManager.listShopChest, [](RecordReader& r, ShopChest& s) {
        ReadId(r, s);
        r.Read("Name", s.Name);
        r.Read("Amount", s.Amount);
        r.Read("Price", s.Price);
    });
}

// Differs from the gold and chest records by itemType, which says what Amount counts, since this
// table mixes kinds of goods.
void LoadShopItems(RecordReader& table, GameDatabase& db) {
    ReadRecords(table, "listShopItem", db.shopItemManager.listShopItem, [](RecordReader& r, ShopItem& s) {
        ReadId(r, s);
        r.Read("Name", s.Name);
        r.Read("itemType", s.itemType);
        r.Read("Amount", s.Amount);
        r.Read("Price", s.Price);
    });
}

// Fuel records use their own names, "AmountReward" and "title", where the other three shops have
// "Amount" and "Name".
void LoadShopFuel(RecordReader& table, GameDatabase& db) {
    ReadRecords(table, "listShopFuel", db.shopFuelManager.listShopFuel, [](RecordReader& r, ShopFuel& s) {
        ReadId(r, s);
        r.Read("AmountReward", s.AmountReward);
        r.Read("Price", s.Price);
        r.Read("frame", s.frame);
        r.Read("title", s.title);
    });
}

} // namespace TableLoaders
