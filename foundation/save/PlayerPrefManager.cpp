/*
 * Turns ids and enum values into preference keys and reads or writes the values behind them. A
 * getter and its setter must build the same key text, since that text is all that links them.
 * Writes of profile values store, notify and then flush; stone and potion counts are stored
 * through storeInt before their relay is raised. Either way a listener that reads the key back
 * gets the new value.
 */
#include "foundation/save/PlayerPrefManager.h"

#include "foundation/core/enums/HeroConst.h"
#include "foundation/core/ui/TextFormat.h"
#include "foundation/save/SaveStore.h"

#include <algorithm>

using namespace SaveStore;

// The relays are static and would otherwise carry listeners from one world into the next.
void PlayerPrefManager::ResetRelays() {
    UpdateData.removeAll();
    UpdateDataItem.removeAll();
    UpdateDataStone.removeAll();
}

int PlayerPrefManager::GetInt(const std::string& key, int defaultValue) { return PlayerPrefsX::GetInt(key, defaultValue); }

void PlayerPrefManager::SetInt(const std::string& key, int value) { storeInt(key, value); }

std::string PlayerPrefManager::GetString(const std::string& key, const std::string& defalutValue) {
    return store().getString(key, defalutValue);
}

void PlayerPrefManager::SetString(const std::string& key, const std::string& value) { store().setString(key, value); }

float PlayerPrefManager::GetFloat(const std::string& key, float defaultValue) { return PlayerPrefsX::GetFloat(key, defaultValue); }

void PlayerPrefManager::SetFloat(const std::string& key, float value) { store().setFloat(key, value); }

int PlayerPrefManager::GetDataUserSimple(USER_DATA_SIMPLE kind, int defaultValue) {
    // The value's name fills the placeholder: FUEL gives "keyDataSimpleUserFUEL". Renaming an enum
    // value therefore loses what was saved under it.
    return PlayerPrefsX::GetInt(formatText(keyDataUserSimple, kind), defaultValue);
}

bool PlayerPrefManager::GetDataUserSimpleBool(USER_DATA_SIMPLE kind, bool defaultValue) {
    return PlayerPrefsX::GetBool(formatText(keyDataUserSimple, kind), defaultValue);
}

// Listeners of a profile value hear it before the flush.
void PlayerPrefManager::SetDataUserSimple(USER_DATA_SIMPLE kind, int amount) {
    // Whatever listeners put in the store during the dispatch goes out with the same flush.
    store().setInt(formatText(keyDataUserSimple, kind), amount);
    UpdateData.dispatch(kind);
    store().flush();
}

float PlayerPrefManager::GetDataUserSimpleFloat(USER_DATA_SIMPLE kind, float defaultValue) {
    return PlayerPrefsX::GetFloat(formatText(keyDataUserSimple, kind), defaultValue);
}

void PlayerPrefManager::SetDataUserSimple(USER_DATA_SIMPLE kind, float amount) {
    // Uses the same key as the int overload, and the argument's type picks between them: 5 stores
    // an int, 5.0f a float. Read a kind back with the getter of the type it was written with.
    store().setFloat(formatText(keyDataUserSimple, kind), amount);
    UpdateData.dispatch(kind);
    store().flush();
}

std::string PlayerPrefManager::GetDataUserSimpleString(USER_DATA_SIMPLE kind, const std::string& defaultValue) {
    return store().getString(formatText(keyDataUserSimple, kind), defaultValue);
}

void PlayerPrefManager::SetDataUserSimpleString(USER_DATA_SIMPLE kind, const std::string& value) {
    store().setString(formatText(keyDataUserSimple, kind), value);
    UpdateData.dispatch(kind);
    store().flush();
}

std::int64_t PlayerPrefManager::GetDataUserSimpleLong(USER_DATA_SIMPLE kind, std::int64_t defaultValue) {
    return PlayerPrefsX::GetLong(formatText(keyDataUserSimple, kind), defaultValue);
}

void PlayerPrefManager::SetDataUserSimpleLong(USER_DATA_SIMPLE kind, std::int64_t value) {
    // Long values pass through PlayerPrefsX in both directions, so they need to be read with
    // GetDataUserSimpleLong.
    PlayerPrefsX::SetLong(formatText(keyDataUserSimple, kind), value);
    UpdateData.dispatch(kind);
    store().flush();
}

int PlayerPrefManager::GetLevelHero(int idHero) {
    // The bounds apply on reading: a stored 0 reads as 1, as does an absent key.
    return LevelWithin(PlayerPrefsX::GetInt(formatText(keyLevelHero, idHero), 1), GameConst::PlayerConst::LEVEL_HERO_MAX);
}

// Stored as given, without clamping, so the caller keeps the level in range.
void PlayerPrefManager::SetLevelHero(int idHero, int level) { storeInt(formatText(keyLevelHero, idHero), level); }

int PlayerPrefManager::GetLevelEquipment(int id) {
    return LevelWithin(PlayerPrefsX::GetInt(formatText(keyLevelEquipment, id), 1), GameConst::Equipment::LEVEL_EQUIPMENT_MAX);
}

void PlayerPrefManager::SetLevelEquipment(int id, int level) { storeInt(formatText(keyLevelEquipment, id), level); }

int PlayerPrefManager::GetLevelSkill(int id) {
    return LevelWithin(PlayerPrefsX::GetInt(formatText(keyLevelSkill, id), 1), GameConst::Skill::LEVEL_SKILL_MAX);
}

void PlayerPrefManager::SetLevelSkill(int id, int level) { storeInt(formatText(keyLevelSkill, id), level); }

bool PlayerPrefManager::IsUnlockEquipment(int id) { return PlayerPrefsX::GetBool(formatText(keyUnlockEquipment, id)); }

void PlayerPrefManager::UnlockEquipment(int id) { storeFlag(formatText(keyUnlockEquipment, id), true); }

bool PlayerPrefManager::IsUnlockSkill(int idSkill) { return PlayerPrefsX::GetBool(formatText(keyUnlockSkill, idSkill)); }

void PlayerPrefManager::UnlockSkill(int idSkill) { storeFlag(formatText(keyUnlockSkill, idSkill), true); }

int PlayerPrefManager::GetSelectedEquipment(int idHero, EQUIPMENT_TYPE equipType) {
    return PlayerPrefsX::GetInt(formatText("equipment_hero_{0}_{1}", idHero, equipType), -1);
}

void PlayerPrefManager::SetSelectedEquipment(int idHero, EQUIPMENT_TYPE equipType, int idEquip) {
    // Storing -1 empties the slot, the same answer an absent key gives.
    storeInt(formatText("equipment_hero_{0}_{1}", idHero, equipType), idEquip);
}

std::optional<std::vector<int>> PlayerPrefManager::GetSelectedSkill(int idHero) {
    // The default is a list in its saved form, ids separated by colons, and is parsed like a
    // stored one.
    return PlayerPrefsX::GetList(formatText("skill_hero_{0}", idHero), "1:2");
}

void PlayerPrefManager::SetSelectedSkill(int idHero, std::span<const int> ids) {
    PlayerPrefsX::SetList(formatText("skill_hero_{0}", idHero), ids);
}

bool PlayerPrefManager::IsSelectedSkill(int idHero, int idSkill) {
    const auto ids = GetSelectedSkill(idHero);
    // No list means no skill is selected. A hero without a saved list has skills 1 and 2 selected
    // through the default.
    return ids && std::find(ids->begin(), ids->end(), idSkill) != ids->end();
}

bool PlayerPrefManager::GetStateHero(int /*idHero*/) { return true; }

int PlayerPrefManager::GetNumberStone(int id) { return PlayerPrefsX::GetInt(formatText(keyNumberStone, id), 0); }

void PlayerPrefManager::SetStone(int id, int amount) {
    // The amount is the new total: with 7 stored, passing 10 leaves 10, not 17.
    storeInt(formatText(keyNumberStone, id), amount);
    UpdateDataStone.dispatch(id);
}

// The potion's name follows the prefix directly, without the underscore other keys have; adding
// one would lose the saved counts.
int PlayerPrefManager::GetAmountItem(ITEM_TYPE itemType) { return PlayerPrefsX::GetInt(formatText("item_amount{0}", itemType), 0); }

void PlayerPrefManager::AddItem(ITEM_TYPE itemType, int amount) {
    storeInt(formatText("item_amount{0}", itemType), amount);
    UpdateDataItem.dispatch(itemType);
}

int PlayerPrefManager::GetSkinHero(int idHero) { return PlayerPrefsX::GetInt(formatText("skin_current_{0}", idHero), -1); }

void PlayerPrefManager::SetSkinHero(int idHero, int idSkin) { storeInt(formatText("skin_current_{0}", idHero), idSkin); }

bool PlayerPrefManager::IsUnlockSkin(int id) { return PlayerPrefsX::GetBool(formatText("keyUnlockSkin_{0}", id)); }

void PlayerPrefManager::UnlockSkin(int id) { storeFlag(formatText("keyUnlockSkin_{0}", id), true); }

int PlayerPrefManager::GetAmountAdsGetSkin(int idSkin) {
    return PlayerPrefsX::GetInt(formatText("keyAmountAdsGetSkin_{0}", idSkin), 0);
}

void PlayerPrefManager::AddAmountAdsGetSkin(int idSkin, int amount) {
    // This one does add, unlike AddItem: with 2 stored, an amount of 1 leaves 3.
    addInt(formatText("keyAmountAdsGetSkin_{0}", idSkin), amount);
}

engine::DateTime PlayerPrefManager::GetTimeStartCraft(int idEquipment) {
    // An absent start reads as the current time, so ask DidCountDownCraftEquipment first to tell a
    // real start from that substitute.
    return readDate(formatText("time_start_craft_equip_{0}", idEquipment));
}

void PlayerPrefManager::SetTimeStartCraft(int idEquipment, const engine::DateTime& time) {
    storeDate(formatText("time_start_craft_equip_{0}", idEquipment), time);
}

bool PlayerPrefManager::DidCountDownCraftEquipment(int idEquipment) {
    // The key's presence is the mark of a started craft. It stays true after the craft is done, so
    // only together with CheckEquipCompletedCraft does it tell a running craft from a finished
    // one.
    return store().hasKey(formatText("time_start_craft_equip_{0}", idEquipment));
}

bool PlayerPrefManager::CheckEquipCompletedCraft(int idEquipment, float secondWait) {
    // Keeps a craft that was never started from being timed from the substitute date.
    if (!DidCountDownCraftEquipment(idEquipment)) return false;
    const engine::DateTime done = GetTimeStartCraft(idEquipment).addSeconds(secondWait);
    // Started at 12:00:00 with a wait of 60 seconds, a craft is still unfinished at exactly
    // 12:01:00 and complete one tick later.
    return done.ticks < engine::Clocks::tamperFree().now().ticks;
}
