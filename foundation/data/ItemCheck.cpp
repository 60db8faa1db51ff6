/*
 * Checks equipment, stones, chests, enemies and editor enemy markers, adding a problem to the
 * caller's list for each rule a record breaks. The passes run in a fixed order and only append, so
 * the list keeps that order. Equipment and chests are measured against the stone table, markers
 * against the enemy table; a gap in either of those tables can therefore show up as problems of
 * the records that depend on it.
 */
#include "foundation/core/enums/GameConst.h"
#include "foundation/data/CheckSupport.h"
#include "foundation/data/GameDatabase.h"

namespace CheckSupport {
namespace {

void CheckEquipment(const GameDatabase& db, DataProblems& out) {
    const auto& table = db.equipConfigManager;
    const std::string& file = table.sourceFile;
    EachRecord(table, [&](const Equipment& piece, const std::string& record) {
        for (std::size_t m = 0; m < piece.materials.size(); ++m) {
            const EquipmentMaterial& material = piece.materials[m];
            // Positions count from 0, so the second material is reported as materials[1]; an
            // unknown stone and a bad quantity give two problems under the same name.
            const std::string field = "materials[" + std::to_string(m) + "]";
            if (!db.stoneManager.GetStoneByTypeAndRarity(material.type, material.rarity)) {
                Add(out, file, record, field,
                    "no " + std::string(enumName(material.rarity)) + " " + std::string(enumName(material.type)) + " stone");
            }
            if (material.quantity <= 0) Add(out, file, record, field, "the quantity must be above 0");
        }
        if (piece.ZoneUnlock < 0 || piece.ZoneUnlock >= GameConst::MAX_ZONE) {
            Add(out, file, record, "ZoneUnlock", "must be a zone from 0 to " + std::to_string(GameConst::MAX_ZONE - 1));
        }
        // The forge shows the remaining time as a time of day.
        if (piece.TimeWait < 0.f || piece.TimeWait >= 86400.f) {
            // A full day is refused because 86400 s would wrap round to the start of the day,
            // while 86399 s is still its last second.
            Add(out, file, record, "TimeWait", "must be from 0 to less than a day (86400 s)");
        }
    });
}

void CheckStones(const GameDatabase& db, DataProblems& out) {
    const auto& table = db.stoneManager;
    EachRecord(table, [&](const Stone& stone, const std::string& record) {
        if (stone.Type == STONE_TYPE::NONE) Add(out, table.sourceFile, record, "Type", "a stone needs a colour");
    });
}

void CheckChests(const GameDatabase& db, DataProblems& out) {
    const auto& table = db.chestConfigManager;
    const std::string& file = table.sourceFile;
    const int fewest = FewestStonesOfARarity(db.stoneManager);
    EachRecord(table, [&](const Chest& chest, const std::string& record) {
        if (chest.Stone < 0) Add(out, file, record, "Stone", "must not be below 0");
        // A negative MaxType is caught here as well: no MinType can be both at least 0 and at most
        // -1.
        if (chest.MinType < 0 || chest.MinType > chest.MaxType) {
            Add(out, file, record, "MinType", "must be from 0 to MaxType");
        }
        // The poorest rarity sets the limit: if one has 4 stones and the others 5, a MaxType of 5
        // is reported.
        if (chest.MaxType > fewest) {
            Add(out, file, record, "MaxType",
                "a rarity has only " + std::to_string(fewest) + " different stones to draw from");
        }
        const std::pair<const char*, float> shares[] = {
            {"Common", chest.Common}, {"Rare", chest.Rare}, {"SuperRare", chest.SuperRare}, {"Epic", chest.Epic}};
        for (const auto& [field, share] : shares) {
            // Each share is judged alone; nothing here asks the four to add up to 1.
            if (share < 0.f || share > 1.f) Add(out, file, record, field, "a share must be from 0 to 1");
        }
    });
}

// The highest level GetBaseConfigByLevel gives an enemy stats for.
constexpr int kEnemyLevelMax = 100;

void CheckEnemies(const GameDatabase& db, DataProblems& out) {
    const auto& table = db.enemyConfigManager;
    const std::string& file = table.sourceFile;
    EachRecord(table, [&](const Enemy& enemy, const std::string& record) {
        CheckHealth(out, file, record, enemy.HP, enemy.HPUp, kEnemyLevelMax);
        CheckAboveZero(out, file, record, "SpeedMove", enemy.SpeedMove);
        CheckAboveZero(out, file, record, "AttackTime", enemy.AttackTime);
    });
    const auto& markers = db.editorEnemyManager;
    EachRecord(markers, [&](const EditorEnemyConfig& marker, const std::string& record) {
        if (!table.FindEnemyConfig(marker.id)) {
            // The problem names the markers' file, not the enemies', because the unmatched id is
            // written there.
            Add(out, markers.sourceFile, record, "id", "no enemy with ID " + std::to_string(marker.id));
        }
    });
}

} // namespace

void CheckItems(const GameDatabase& db, DataProblems& out) {
    CheckEquipment(db, out);
    CheckStones(db, out);
    CheckChests(db, out);
    CheckEnemies(db, out);
}

} // namespace CheckSupport
