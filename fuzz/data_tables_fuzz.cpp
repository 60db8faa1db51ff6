// The game's data: the input, less its first byte, is one table file (chosen by that byte) or
// a level file, and the whole database loads, is checked and repaired over it.
#include "foundation/data/GameDatabase.h"
#include "fuzz/FuzzSupport.h"

#include <array>

namespace {

constexpr std::array<const char*, 20> kFiles = {
    "Data/GameDB/levelConfigManager.json",     "Data/GameDB/enemyConfigManager.json",
    "Data/GameDB/editorEnemyManager.json",     "Data/GameDB/characterConfigManager.json",
    "Data/GameDB/skillConfigManager.json",     "Data/GameDB/skinConfigManager.json",
    "Data/GameDB/stoneManager.json",           "Data/GameDB/equipConfigManager.json",
    "Data/GameDB/dataResource.json",           "Data/GameDB/chestConfigManager.json",
    "Data/GameDB/dailyRequestManager.json",    "Data/GameDB/questManager.json",
    "Data/GameDB/dailyLoginManager.json",      "Data/GameDB/dailyShopManager.json",
    "Data/GameDB/shopGoldManager.json",        "Data/GameDB/shopItemManager.json",
    "Data/GameDB/shopChestManager.json",       "Data/GameDB/shopFuelManager.json",
    "Data/GameDB/starRewardManager.json",      "Data/Levels/Level_01.json",
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& folder = fuzz::scratch();
    if (size == 0) return 0;
    static bool levelTable = [&folder] {
        // The level table points at the level folder, so a fuzzed level file is read.
        fuzz::writeFile(folder / "Data/Levels/Level_01.json", "{}");
        return true;
    }();
    (void)levelTable;
    const char* file = kFiles[data[0] % kFiles.size()];
    const auto input = fuzz::text(data + 1, size - 1);
    fuzz::writeFile(folder / file, input);
    if (file != kFiles[0]) fuzz::writeFile(folder / kFiles[0], R"({"folderPath": "Data/Levels", "listLevel": []})");
    GameDatabase::Load(GameDatabase::PATH);
    std::filesystem::remove(folder / file);
    return 0;
}
