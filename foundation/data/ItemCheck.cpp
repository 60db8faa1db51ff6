#include "foundation/core/enums/GameConst.h"
#include "foundation/data/CheckSupport.h"
#include "foundation/data/GameDatabase.h"

namespace CheckSupport {
namespace {

void CheckEquipment(const GameDatabase& db, DataProblems& out) {
    const auto& table = db.equipConfigManager;
    const std::string& file = table.sourceFile;
    CheckUnique(out, file, "listEquipment", "ID", table.listEquipment, [](const Equipment& e) { return e.ID; });
    for (std::size_t i = 0; i < table.listEquipment.size(); ++i) {
        const Equipment& piece = table.listEquipment[i];
        const std::string record = Label("listEquipment", i, "ID", piece.ID);
        for (std::size_t m = 0; m < piece.materials.size(); ++m) {
            const EquipmentMaterial& material = piece.materials[m];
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
            Add(out, file, record, "TimeWait", "must be from 0 to less than a day (86400 s)");
        }
    }
}

void CheckStones(const GameDatabase& db, DataProblems& out) {
    const auto& table = db.stoneManager;
    CheckUnique(out, table.sourceFile, "listStone", "ID", table.listStone, [](const Stone& s) { return s.ID; });
    for (std::size_t i = 0; i < table.listStone.size(); ++i) {
        if (table.listStone[i].Type == STONE_TYPE::NONE) {
            Add(out, table.sourceFile, Label("listStone", i, "ID", table.listStone[i].ID), "Type", "a stone needs a colour");
        }
    }
}

void CheckChests(const GameDatabase& db, DataProblems& out) {
    const auto& table = db.chestConfigManager;
    const std::string& file = table.sourceFile;
    CheckUnique(out, file, "listChest", "ID", table.listChest, [](const Chest& c) { return c.ID; });
    const int fewest = FewestStonesOfARarity(db.stoneManager);
    for (std::size_t i = 0; i < table.listChest.size(); ++i) {
        const Chest& chest = table.listChest[i];
        const std::string record = Label("listChest", i, "ID", chest.ID);
        if (chest.Stone < 0) Add(out, file, record, "Stone", "must not be below 0");
        if (chest.MinType < 0 || chest.MinType > chest.MaxType) {
            Add(out, file, record, "MinType", "must be from 0 to MaxType");
        }
        if (chest.MaxType > fewest) {
            Add(out, file, record, "MaxType",
                "a rarity has only " + std::to_string(fewest) + " different stones to draw from");
        }
        const std::pair<const char*, float> shares[] = {
            {"Common", chest.Common}, {"Rare", chest.Rare}, {"SuperRare", chest.SuperRare}, {"Epic", chest.Epic}};
        for (const auto& [field, share] : shares) {
            if (share < 0.f || share > 1.f) Add(out, file, record, field, "a share must be from 0 to 1");
        }
    }
}

void CheckEnemies(const GameDatabase& db, DataProblems& out) {
    const auto& table = db.enemyConfigManager;
    const std::string& file = table.sourceFile;
    CheckUnique(out, file, "listEnemy", "ID", table.listEnemy, [](const Enemy& e) { return e.ID; });
    for (std::size_t i = 0; i < table.listEnemy.size(); ++i) {
        const Enemy& enemy = table.listEnemy[i];
        if (enemy.AttackTime <= 0.f) {
            Add(out, file, Label("listEnemy", i, "ID", enemy.ID), "AttackTime", "the time between attacks must be above 0");
        }
    }
    const auto& markers = db.editorEnemyManager;
    CheckUnique(out, markers.sourceFile, "listEnemy", "id", markers.listEnemy, [](const EditorEnemyConfig& e) { return e.id; });
    for (std::size_t i = 0; i < markers.listEnemy.size(); ++i) {
        const int id = markers.listEnemy[i].id;
        if (!table.FindEnemyConfig(id)) {
            Add(out, markers.sourceFile, Label("listEnemy", i, "id", id), "id", "no enemy with ID " + std::to_string(id));
        }
    }
}

} // namespace

void CheckItems(const GameDatabase& db, DataProblems& out) {
    CheckEquipment(db, out);
    CheckStones(db, out);
    CheckChests(db, out);
    CheckEnemies(db, out);
}

} // namespace CheckSupport
