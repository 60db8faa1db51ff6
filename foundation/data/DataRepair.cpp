/*
 * Edits the loaded database in place so that later code finds usable values. RepairDatabase takes
 * the smallest stone count of a rarity once and uses it as an upper bound for both level drops and
 * chests. Each level goes through RepairLevel, which replaces its difficulties and then thins its
 * waves; enemies, equipment, heroes, chests and paired lists follow.
 */
#include "foundation/data/DataRepair.h"

#include "foundation/data/CheckSupport.h"
#include "foundation/data/GameDatabase.h"

#include <algorithm>
#include <utility>

namespace {

void Positive(float& value) {
    // Written as a negated test so that NaN is replaced too.
    if (!(value > 0.f)) value = 1.f;
}

template <typename T>
void PairUp(std::vector<T>& a, std::vector<T>& b) {
    const std::size_t n = std::min(a.size(), b.size());
    a.resize(n);
    b.resize(n);
}

void RepairDrop(StoneDropConfig& drop, int fewestStones) {
    if (drop.rangeStone.x > drop.rangeStone.y) std::swap(drop.rangeStone.x, drop.rangeStone.y);
    if (drop.rangeTypeStone.x > drop.rangeTypeStone.y) std::swap(drop.rangeTypeStone.x, drop.rangeTypeStone.y);
    const float most = static_cast<float>(std::max(1, fewestStones));
    drop.rangeTypeStone.y = std::min(drop.rangeTypeStone.y, most);
    // Uses the bounds already settled above. With rangeTypeStone 4 to 6, rangeStone.x 2 and
    // fewestStones 3, the upper bound becomes 3 and the lower min(4, 3, 2) = 2.
    drop.rangeTypeStone.x = std::min({drop.rangeTypeStone.x, drop.rangeTypeStone.y, std::max(1.f, drop.rangeStone.x)});
}

void RepairLevel(LevelConfig& level, const EnemyConfigManager& enemies, int fewestStones) {
    Positive(level.levelSpeedMove);
    Positive(level.levelSpeedAttack);

    // Gathers copies, because the old list is replaced as a whole; entries not picked here are
    // dropped.
    std::vector<LevelDifficultData> ordered;
    for (LEVEL_DIFFICULT diff : {LEVEL_DIFFICULT::NORMAL, LEVEL_DIFFICULT::HARD, LEVEL_DIFFICULT::HELL, LEVEL_DIFFICULT::EPIC}) {
        const LevelDifficultData* found = level.GetLevelDifficultData(diff);
        ordered.push_back(found ? *found : LevelDifficultData(diff));
    }
    for (auto& data : ordered) {
        Positive(data.speedAttackBonus);
        Positive(data.speedMoveBonus);
        if (data.timeToPass <= 0) data.timeToPass = LevelDifficultData().timeToPass;
        RepairDrop(data.stoneDropConfig, fewestStones);
        RepairDrop(data.stoneReward, fewestStones);
    }
    level.levelDifficult = std::move(ordered);

    for (auto& wave : level.listWave) {
        std::erase_if(wave.listEnemyData, [&enemies](const EnemyData& e) { return !enemies.FindEnemyConfig(e.id); });
        for (auto& entry : wave.listEnemyData) Positive(entry.scale);
        Positive(wave.healthScale);
    }
    // Runs after unknown enemies are removed, so waves emptied by that go too; the ids come last
    // to match the final positions.
    std::erase_if(level.listWave, [](const WaveData& w) { return w.listEnemyData.empty(); });
    for (std::size_t i = 0; i < level.listWave.size(); ++i) level.listWave[i].id = static_cast<int>(i);
}

} // namespace

void RepairDatabase(GameDatabase& db) {
    const int fewestStones = CheckSupport::FewestStonesOfARarity(db.stoneManager);
    for (auto& level : db.levelConfigManager.listLevel) RepairLevel(level, db.enemyConfigManager, fewestStones);

    for (auto& enemy : db.enemyConfigManager.listEnemy) Positive(enemy.AttackTime);

    for (auto& piece : db.equipConfigManager.listEquipment) {
        std::erase_if(piece.materials, [&db](const EquipmentMaterial& m) {
            return m.quantity <= 0 || !db.stoneManager.GetStoneByTypeAndRarity(m.type, m.rarity);
        });
    }

    for (auto& hero : db.characterConfigManager.listCharacter) {
        const Skin* skin = db.skinConfigManager.GetSkinConfig(hero.IdSkinDefault);
        if (skin && skin->IdChacter == hero.ID) continue;
        const auto own = db.skinConfigManager.GetListSkinByCharacterID(hero.ID);
        // A hero without skins of its own keeps the id it had.
        if (!own.empty()) hero.IdSkinDefault = own.front()->ID;
    }

    for (auto& chest : db.chestConfigManager.listChest) {
        // MaxType is settled first because it bounds MinType: with fewestStones 3, a MinType of 5
        // and a MaxType of 4 both become 3. The inner max keeps the upper limit from falling below
        // 1, as clamp requires.
        chest.MaxType = std::clamp(chest.MaxType, 1, std::max(1, fewestStones));
        chest.MinType = std::clamp(chest.MinType, 0, chest.MaxType);
    }
    for (auto& offer : db.shopChestManager.listShopChest) PairUp(offer.Amount, offer.Price);
    for (auto& offer : db.shopItemManager.listShopItem) PairUp(offer.Amount, offer.Price);
    for (auto& reward : db.starRewardManager.lsStarReward) PairUp(reward.Star, reward.Amount);
}
