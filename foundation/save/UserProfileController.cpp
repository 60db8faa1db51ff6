/*
 * Changes the player's profile in memory first and then stores the result through
 * PlayerPrefManager; amount updates pass the store the new total, not the difference. Init has to
 * run before the updates, because the load fills the maps in which entryOf looks ids up. Coin and
 * gem changes have a plain write and a wrapper around it that also advances quests. UpdateReward
 * goes through the wrappers, so a gold or gem reward counts as collected.
 */
#include "foundation/save/UserProfileController.h"

#include "engine/core/Log.h"
#include "foundation/core/events/IDailyQuestSink.h"
#include "foundation/core/ui/TextFormat.h"
#include "foundation/save/DataController.h"
#include "foundation/save/PlayerPrefManager.h"

using PP = PlayerPrefManager;

// Returns a reference into the map, so that the caller changes the entry in place and then stores
// it. The check has to precede map[key], since that access adds a missing key and the mistake
// could no longer be noticed.
template <typename Map, typename Key>
auto& UserProfileController::entryOf(Map& map, const Key& key, const char* what) {
    if (!map.contains(key)) {
        engine::Log::warning("profile: ", what, " ", toText(key), " is not in the loaded profile; adding it");
    }
    return map[key];
}

void UserProfileController::Init(DataController* dataController) {
    if (isInit_) return;
    // Set ahead of the load, so a repeated call returns at once and keeps the first controller and
    // the loaded profile.
    isInit_ = true;
    // Must precede LoadData, which takes its tables from database(); without this reference that
    // falls back to GameDatabase::Instance().
    dataController_ = dataController;
    LoadData();
}

int UserProfileController::GetQuantitySimpleData(USER_DATA_SIMPLE id) const {
    switch (id) {
    case USER_DATA_SIMPLE::COIN: return dataPlayer_.coin;
    case USER_DATA_SIMPLE::GEM: return dataPlayer_.gem;
    case USER_DATA_SIMPLE::FUEL: return dataPlayer_.fuel;
    case USER_DATA_SIMPLE::MAX_FUEL: return dataPlayer_.fuelMax;
    default: break;
    }
    // KEY ends here too, although the profile holds a key count; that one is read through
    // dataPlayer().
    engine::Log::warning(" This type of base data not doing :", toString(id));
    return 0;
}

// Amounts of 1 or more count as collected, the rest as spent with the sign turned, so progress
// grows either way. With 200 coins, UpdateCoin(-50) leaves 150 and reports 50 as SPENT_GOLD to the
// achievement and the daily quest; 0 reports 0 as spent.
void UserProfileController::UpdateCoin(int amount) {
    UpdateCoinNormal(amount);
    if (amount >= 1) {
        UpdateQuest(TYPE_QUEST::COLLECT_GOLD, amount);
        IDailyQuestSink::Current().UpdateQuestDaily(TYPE_DAILY_QUEST::COLLECT_GOLD, amount);
    } else {
        UpdateQuest(TYPE_QUEST::SPENT_GOLD, -amount);
        IDailyQuestSink::Current().UpdateQuestDaily(TYPE_DAILY_QUEST::SPENT_GOLD, -amount);
    }
}

// Called directly, it changes the coins without moving a quest.
void UserProfileController::UpdateCoinNormal(int amount) {
    dataPlayer_.coin += amount;
    PP::SetDataUserSimple(USER_DATA_SIMPLE::COIN, dataPlayer_.coin);
}

void UserProfileController::UpdateGem(int amount) {
    UpdateGemNormal(amount);
    if (amount >= 1) {
        UpdateQuest(TYPE_QUEST::COLLECT_GEM, amount);
    } else {
        UpdateQuest(TYPE_QUEST::SPENT_GEM, -amount);
    }
}

void UserProfileController::UpdateGemNormal(int amount) {
    dataPlayer_.gem += amount;
    PP::SetDataUserSimple(USER_DATA_SIMPLE::GEM, dataPlayer_.gem);
}

void UserProfileController::UpdateKey(int amount) {
    dataPlayer_.key += amount;
    PP::SetDataUserSimple(USER_DATA_SIMPLE::KEY, dataPlayer_.key);
}

void UserProfileController::UpdateFuel(int amount) {
    dataPlayer_.fuel += amount;
    PP::SetDataUserSimple(USER_DATA_SIMPLE::FUEL, dataPlayer_.fuel);
}

void UserProfileController::UpdateItemHp(int amount) { UpdateItem(ITEM_TYPE::HP, amount); }

void UserProfileController::UpdateItemAttack(int amount) { UpdateItem(ITEM_TYPE::ATTACK, amount); }

void UserProfileController::UpdateItemDefense(int amount) { UpdateItem(ITEM_TYPE::DEFENSE, amount); }

// The count is a reference into the profile, so the sum is already in memory when it is stored: 3
// potions and an amount of -1 store 2.
void UserProfileController::UpdateItem(ITEM_TYPE itemType, int amount) {
    int& count = entryOf(dataPlayer_.itemAmounts, itemType, "potion");
    count += amount;
    PP::AddItem(itemType, count);
}

void UserProfileController::UpdateStone(int id, int value) {
    int& count = entryOf(dataPlayer_.stones, id, "stone");
    count += value;
    PP::SetStone(id, count);
}

void UserProfileController::UpdateQuest(TYPE_QUEST typeQuest, int amount) {
    int& progress = entryOf(dataPlayer_.dataQuest, typeQuest, "achievement");
    progress += amount;
    PP::SetAmountQuest(typeQuest, progress);
}

void UserProfileController::SetQuest(TYPE_QUEST typeQuest, int total) {
    entryOf(dataPlayer_.dataQuest, typeQuest, "achievement") = total;
    PP::SetAmountQuest(typeQuest, total);
}

// One step up per call, with no cap applied here; the maximum comes in when LoadData reads the
// saved level back.
void UserProfileController::UpdateLevelHero(int idHero) {
    int& level = entryOf(dataPlayer_.levelHeroes, idHero, "hero");
    level += 1;
    PP::SetLevelHero(idHero, level);
}

void UserProfileController::UpdateLevelEquip(int idEquip) {
    int& level = entryOf(dataPlayer_.levelEquips, idEquip, "equipment");
    level += 1;
    PP::SetLevelEquipment(idEquip, level);
}

void UserProfileController::UpdateLevelSkill(int idSkill) {
    int& level = entryOf(dataPlayer_.levelSkill, idSkill, "skill");
    level += 1;
    PP::SetLevelSkill(idSkill, level);
}

void UserProfileController::UpdateLevelMaxPlayed(LEVEL_DIFFICULT levelDifficult, int level) {
    // Written without entryOf, so a mode the load did not fill is added with no warning.
    dataPlayer_.levelMaxPlayed[levelDifficult] = level;
    PP::SetMaxLevelPlayed(levelDifficult, level);
}

void UserProfileController::UpdateStateEquipment(int idEquip) {
    entryOf(dataPlayer_.stateEquip, idEquip, "equipment") = true;
    PP::UnlockEquipment(idEquip);
}

void UserProfileController::UpdateHeroSelect(int idHero) {
    dataPlayer_.idHeroCurrent = idHero;
    PP::SetDataUserSimple(USER_DATA_SIMPLE::ID_HERO_CURRENT, idHero);
}

// Neither the slot nor the ownership of the piece is checked here; the load only warns about a
// mismatch and leaves the piece worn.
void UserProfileController::UpdateEquipSelected(int idHero, EQUIPMENT_TYPE equipType, int idEquip) {
    entryOf(dataPlayer_.equipSelect, idHero, "hero")[equipType] = idEquip;
    PP::SetSelectedEquipment(idHero, equipType, idEquip);
}

void UserProfileController::UpdateSkinSelect(int idHero, int idSkin) {
    entryOf(dataPlayer_.skinHero, idHero, "hero") = idSkin;
    PP::SetSkinHero(idHero, idSkin);
}

void UserProfileController::UpdateReward(REWARD typeReward, int amount) {
    switch (typeReward) {
    case REWARD::GOLD: UpdateCoin(amount); break;
    case REWARD::GEM: UpdateGem(amount); break;
    case REWARD::HEALTH_UP: UpdateItemHp(amount); break;
    case REWARD::ARMOR_UP: UpdateItemDefense(amount); break;
    case REWARD::DAMAGE_UP: UpdateItemAttack(amount); break;
    case REWARD::KEY: UpdateKey(amount); break;
    case REWARD::FUEL: UpdateFuel(amount); break;
    // Stone tiers and other kinds change nothing and are not logged.
    default: break;
    }
}
