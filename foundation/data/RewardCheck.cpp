/*
 * Checks the quest, daily login, daily quest and shop tables and the star rewards against rules
 * that reading the fields alone does not enforce. CheckRewards runs the table checks one after
 * another, and they append to the same problem list, so its order follows the call order and then
 * table order. A finding does not end the pass: one record can add several problems. Messages name
 * the table's source file and the record's label, so the tables must be loaded first.
 */
#include "foundation/data/CheckSupport.h"
#include "foundation/data/GameDatabase.h"

namespace CheckSupport {
namespace {

// Option i of a shop offer pairs Amount[i] with Price[i].
void CheckOptions(DataProblems& out, const std::string& file, const std::string& record, const std::vector<int>& amount,
                  const std::vector<int>& price) {
    if (amount.empty()) Add(out, file, record, "Amount", "an offer needs at least one option");
    // Compared even when Amount is empty: no amounts with two prices gives two problems, while two
    // empty lists give only the one above.
    if (amount.size() != price.size()) {
        Add(out, file, record, "Price",
            "has " + std::to_string(price.size()) + " prices for " + std::to_string(amount.size()) + " amounts");
    }
}

void CheckQuests(const GameDatabase& db, DataProblems& out) {
    const auto& table = db.questManager;
    const std::string& file = table.sourceFile;
    EachRecord(table, [&](const Quest& quest, const std::string& record) {
        if (quest.Amount.empty()) Add(out, file, record, "Amount", "an achievement needs at least one tier");
        if (quest.rewards.empty()) Add(out, file, record, "rewards", "an achievement needs at least one reward");
        // Equal neighbours pass: 10, 10, 20 is accepted and 10, 5 is reported. An empty list
        // counts as sorted, so it is reported once, by the check above.
        if (!std::is_sorted(quest.Amount.begin(), quest.Amount.end())) {
            Add(out, file, record, "Amount", "the tiers' targets must not go down");
        }
    });
}

void CheckDailyLogins(const GameDatabase& db, DataProblems& out) {
    const auto& table = db.dailyLoginManager;
    const std::string& file = table.sourceFile;
    // An index loop, because the expected day comes from the position in the list.
    for (std::size_t i = 0; i < table.listDailyLogin.size(); ++i) {
        const DailyLogin& day = table.listDailyLogin[i];
        const std::string record = table.Label(i);
        // Position 0 must hold Day 1. After a gap the later records are reported too: days 1, 3, 4
        // give problems at positions 1 and 2.
        if (day.Day != static_cast<int>(i) + 1) {
            Add(out, file, record, "Day", "the day at cycle position " + std::to_string(i) + " is Day " + std::to_string(i + 1));
        }
        if (day.Amount <= 0) Add(out, file, record, "Amount", "must be above 0");
    }
}

void CheckDailyQuests(const GameDatabase& db, DataProblems& out) {
    const auto& table = db.dailyRequestManager;
    const std::string& file = table.sourceFile;
    EachRecord(table, [&](const DailyQuest& quest, const std::string& record) {
        if (quest.QuestType == TYPE_DAILY_QUEST::NONE) Add(out, file, record, "QuestType", "NONE is never counted");
        if (quest.AmountRequest <= 0) Add(out, file, record, "AmountRequest", "must be above 0");
        // Equal levels pass, leaving a quest for that single level.
        if (quest.LevelRequest > quest.LevelDisable) {
            Add(out, file, record, "LevelDisable", "is below LevelRequest: the quest is never drawn");
        }
    });
}

void CheckDailyShops(const GameDatabase& db, DataProblems& out) {
    const auto& table = db.dailyShopManager;
    const std::string& file = table.sourceFile;
    for (std::size_t i = 0; i < table.listDailyShop.size(); ++i) {
        const DailyShop& offer = table.listDailyShop[i];
        const std::string record = table.Label(i);
        // Looks only at earlier offers, so a pair is reported once, at its later record. The loop
        // does not stop at a match: a third offer of the same type and rarity adds two problems.
        for (std::size_t j = 0; j < i; ++j) {
            const DailyShop& earlier = table.listDailyShop[j];
            if (earlier.typeShop == offer.typeShop && earlier.Rarity == offer.Rarity) {
                Add(out, file, record, "Rarity", "a second offer of this type and rarity; the slot shows only the last");
            }
        }
        // PriceGem doubles as the currency switch: -1 selects the gold price, 0 and above is a gem
        // price. A value of -2 is reported here alone, since the gold check below runs only for
        // exactly -1.
        if (offer.PriceGem < -1) Add(out, file, record, "PriceGem", "a gem price, or -1 for a gold price");
        if (offer.PriceGem == -1 && offer.PriceGold <= 0) Add(out, file, record, "PriceGold", "a gold offer needs a price above 0");
        if (offer.Amount <= 0) Add(out, file, record, "Amount", "must be above 0");
    }
}

void CheckShops(const GameDatabase& db, DataProblems& out) {
    const auto& chests = db.shopChestManager;
    EachRecord(chests, [&](const ShopChest& offer, const std::string& record) {
        // The offer carries no separate chest field; its own ID must resolve in the chest table.
        if (!db.chestConfigManager.GetChestByID(offer.ID)) {
            Add(out, chests.sourceFile, record, "ID", "a chest offer's ID names its chest; there is no chest " + std::to_string(offer.ID));
        }
        CheckOptions(out, chests.sourceFile, record, offer.Amount, offer.Price);
    });
    const auto& items = db.shopItemManager;
    // Item offers are checked only for their options; their IDs refer to no other table here.
    EachRecord(items, [&](const ShopItem& offer, const std::string& record) {
        CheckOptions(out, items.sourceFile, record, offer.Amount, offer.Price);
    });
}

void CheckStarRewards(const GameDatabase& db, DataProblems& out) {
    const auto& table = db.starRewardManager;
    const std::string& file = table.sourceFile;
    for (std::size_t i = 0; i < table.lsStarReward.size(); ++i) {
        const StarReward& reward = table.lsStarReward[i];
        const std::string record = table.Label(i);
        // Zone and difficulty together form the key, so the same zone at another difficulty is
        // accepted. As with the daily offers, a third duplicate is reported against both earlier
        // records.
        for (std::size_t j = 0; j < i; ++j) {
            const StarReward& earlier = table.lsStarReward[j];
            if (earlier.Zone == reward.Zone && earlier.Difficult == reward.Difficult) {
                Add(out, file, record, "Zone", "a second record of this zone and difficulty; lookups find only the first");
            }
        }
        if (reward.Zone < 1) Add(out, file, record, "Zone", "zones are counted from 1");
        if (reward.Star.empty()) Add(out, file, record, "Star", "needs at least one step");
        // Star[i] pairs with Amount[i], so the lengths must agree; three steps with two amounts is
        // reported under Amount.
        if (reward.Star.size() != reward.Amount.size()) {
            Add(out, file, record, "Amount",
                "has " + std::to_string(reward.Amount.size()) + " amounts for " + std::to_string(reward.Star.size()) + " steps");
        }
    }
}

} // namespace

void CheckRewards(const GameDatabase& db, DataProblems& out) {
    CheckQuests(db, out);
    CheckDailyLogins(db, out);
    CheckDailyQuests(db, out);
    CheckDailyShops(db, out);
    CheckShops(db, out);
    CheckStarRewards(db, out);
}

} // namespace CheckSupport
