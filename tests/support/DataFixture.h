/*
 * Builds a small JSON game database in memory, one entry per relative file path, and writes it
 * under a fresh temporary folder that the engine's assets path points to. SetUp fills the map but
 * writes no file, so a test first edits entries through Table or Level, then calls WriteFiles, and
 * only then loads the data. Edits made after WriteFiles stay in memory until it is called again.
 */
#pragma once

#include "engine/core/Paths.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

// A database written to a temporary assets folder: the smallest one that passes the data
// check (one hero with two skills and a skin, the 24 stones, one piece of equipment, one
// enemy, one level), which tests break one field at a time.
class DataFixture : public ::testing::Test {
public:
    using Files = std::map<std::string, nlohmann::json>;

    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "zh-gamedb-XXXXXX").string();
        // mkdtemp replaces the trailing X's in place, so it needs the string's own writable
        // buffer, and pattern then holds the real folder name.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        engine::Paths::setAssetsDir(root_.string());
        files = ValidFiles();
    }

    void TearDown() override {
        engine::Paths::reset();
        // With an error code, a failed removal does not throw out of the teardown.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    // Public, so that the break-one-field tables of the tests can reach them.
    void WriteFiles() const {
        for (const auto& [name, json] : files) WriteText(name, json.dump(2));
    }

    void WriteText(const std::string& name, const std::string& text) const {
        const auto path = root_ / name;
        // An ofstream creates no folders, so the nested ones must exist before it opens the file.
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    // A name not yet in the map adds a null entry, which WriteFiles would write out as a file
    // holding null.
    nlohmann::json& Table(const std::string& name) { return files["Data/GameDB/" + name + ".json"]; }
    nlohmann::json& Level(int n) {
        // Pads to two digits: 1 gives Level_01, 12 gives Level_12.
        const std::string number = (n < 10 ? "0" : "") + std::to_string(n);
        return files["Data/Levels/Level_" + number + ".json"];
    }

    static nlohmann::json Difficulty(const char* name) {
        return {{"difficult", name}, {"stoneDropConfig", {{"rangeStone", {1, 3}}}}, {"stoneReward", {{"rangeStone", {1, 3}}}}};
    }

    static Files ValidFiles() {
        using nlohmann::json;
        Files out;
        const std::string db = "Data/GameDB/";
        for (const char* table : {"editorEnemyManager", "dataResource", "chestConfigManager", "dailyRequestManager",
                                  "questManager", "dailyLoginManager", "dailyShopManager", "shopGoldManager",
                                  "shopItemManager", "shopChestManager", "shopFuelManager", "starRewardManager"}) {
            out[db + table + ".json"] = json::object();
        }
        out[db + "levelConfigManager.json"] = {{"folderPath", "Data/Levels"}};
        // The records refer to each other by ID: this hero's default skin is skin 1, and that skin
        // and both skills point back to hero 1.
        out[db + "characterConfigManager.json"] = {{"listCharacter", {{{"ID", 1}, {"Name", "Hero"}, {"HP", 500}, {"IdSkinDefault", 1}}}}};
        out[db + "skillConfigManager.json"] = {
            {"listSkill",
             {{{"ID", 1}, {"CharacterID", 1}, {"LevelUnlock", 1}, {"animName", "skill1"}},
              {{"ID", 2}, {"CharacterID", 1}, {"LevelUnlock", 1}, {"animName", "skill2"}}}}};
        out[db + "skinConfigManager.json"] = {{"listSkin", {{{"ID", 1}, {"IdChacter", 1}}}}};
        json stones = json::array();
        const char* rarities[] = {"COMMON", "RARE", "SUPER_RARE", "EPIC"};
        const char* colours[] = {"RED", "BLUE", "YELLOW", "GREEN", "WHITE", "PURPLE"};
        for (int r = 0; r < 4; ++r) {
            // IDs run from 1 to 24, rarity by rarity: r = 2, c = 3 gives 2 * 6 + 3 + 1 = 16, a
            // SUPER_RARE GREEN stone.
            for (int c = 0; c < 6; ++c) stones.push_back({{"ID", r * 6 + c + 1}, {"Rarity", rarities[r]}, {"Type", colours[c]}});
        }
        out[db + "stoneManager.json"] = {{"listStone", stones}};
        out[db + "equipConfigManager.json"] = {
            {"listEquipment", {{{"ID", 1}, {"Type", "HELMET"}, {"materials", {"2|COMMON|RED"}}}}}};
        out[db + "enemyConfigManager.json"] = {{"listEnemy", {{{"ID", 1}, {"HP", 100}, {"SpeedMove", 2}, {"AttackTime", 2}}}}};
        // The path must stay in line with folderPath above and with the key Level(1) builds; the
        // wave's enemy id 1 is the one in listEnemy.
        out["Data/Levels/Level_01.json"] = {
            {"level", 1},
            {"listWave", {{{"id", 0}, {"listEnemyData", {{{"id", 1}}}}}}},
            {"levelDifficult", {Difficulty("NORMAL"), Difficulty("HARD"), Difficulty("HELL"), Difficulty("EPIC")}}};
        return out;
    }

    Files files;
    std::filesystem::path root_;
};
