#pragma once

#include <string_view>

// The database's tables in load order, each under the name of its file (and of its field in
// GameDatabase): fn(name, table) for every one. `Database` is GameDatabase, const or not.
template <typename Database, typename Fn>
void ForEachTable(Database& db, Fn&& fn) {
    fn(std::string_view("levelConfigManager"), db.levelConfigManager);
    fn(std::string_view("enemyConfigManager"), db.enemyConfigManager);
    fn(std::string_view("editorEnemyManager"), db.editorEnemyManager);
    fn(std::string_view("characterConfigManager"), db.characterConfigManager);
    fn(std::string_view("skillConfigManager"), db.skillConfigManager);
    fn(std::string_view("skinConfigManager"), db.skinConfigManager);
    fn(std::string_view("stoneManager"), db.stoneManager);
    fn(std::string_view("equipConfigManager"), db.equipConfigManager);
    fn(std::string_view("dataResource"), db.dataResource);
    fn(std::string_view("chestConfigManager"), db.chestConfigManager);
    fn(std::string_view("dailyRequestManager"), db.dailyRequestManager);
    fn(std::string_view("questManager"), db.questManager);
    fn(std::string_view("dailyLoginManager"), db.dailyLoginManager);
    fn(std::string_view("dailyShopManager"), db.dailyShopManager);
    fn(std::string_view("shopGoldManager"), db.shopGoldManager);
    fn(std::string_view("shopItemManager"), db.shopItemManager);
    fn(std::string_view("shopChestManager"), db.shopChestManager);
    fn(std::string_view("shopFuelManager"), db.shopFuelManager);
    fn(std::string_view("starRewardManager"), db.starRewardManager);
}
