#include "foundation/data/DataCheck.h"

#include "foundation/data/CheckSupport.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/data/SpriteCheck.h"

#include "engine/core/Paths.h"

#include <filesystem>

namespace CheckSupport {

std::string Label(std::string_view list, std::size_t index, std::string_view key, int id) {
    return std::string(list) + "[" + std::to_string(index) + "] " + std::string(key) + " " + std::to_string(id);
}

int FewestStonesOfARarity(const StoneManager& stones) {
    int fewest = -1;
    for (RARITY rarity : {RARITY::COMMON, RARITY::RARE, RARITY::SUPER_RARE, RARITY::EPIC}) {
        const auto count = std::count_if(stones.listStone.begin(), stones.listStone.end(),
                                         [rarity](const Stone& s) { return s.Rarity == rarity; });
        fewest = fewest < 0 ? static_cast<int>(count) : std::min(fewest, static_cast<int>(count));
    }
    return std::max(fewest, 0);
}

} // namespace CheckSupport

DataProblems DataCheck(const GameDatabase& db) {
    DataProblems out = db.LoadProblems();
    CheckSupport::CheckHeroes(db, out);
    CheckSupport::CheckItems(db, out);
    CheckSupport::CheckLevels(db, out);
    CheckSupport::CheckRewards(db, out);
    DataProblems sprites = SpriteCheck((std::filesystem::path(engine::Paths::assetsDir()) / "Data").string());
    out.insert(out.end(), sprites.begin(), sprites.end());
    return out;
}
