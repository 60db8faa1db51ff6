/*
 * Loads two enemy tables into separate managers of the database. Each loader hands ReadRecords a
 * list name, the vector to fill and a callback that copies one record's fields.
 */
#include "foundation/data/GameDatabase.h"
#include "foundation/data/TableLoaders.h"

namespace TableLoaders {

void LoadEnemies(RecordReader& table, GameDatabase& db) {
    ReadRecords(table, "listEnemy", db.enemyConfigManager.listEnemy, [](RecordReader& r, Enemy& e) {
        ReadId(r, e);
        r.Read("Name", e.Name);
        r.Read("Description", e.Description);
        r.Read("HP", e.HP);
        r.Read("Damage", e.Damage);
        r.Read("Defense", e.Defense);
        r.Read("HPUp", e.HPUp);
        r.Read("DamUp", e.DamUp);
        r.Read("DefUp", e.DefUp);
        r.Read("SpeedMove", e.SpeedMove);
        r.Read("AttackTime", e.AttackTime);
        r.Read("ForceKnockback", e.ForceKnockback);
        r.Read("coinReward", e.coinReward);
        r.Read("enemyPrefab", e.enemyPrefab);
        r.Read("avatar", e.avatar);
        r.Read("typeAppear", e.typeAppear);
    });
}

// The list is called "listEnemy" here too, but the records have other fields and go to
// editorEnemyManager, so the two loaders can't swap tables.
void LoadEditorEnemies(RecordReader& table, GameDatabase& db) {
    ReadRecords(table, "listEnemy", db.editorEnemyManager.listEnemy, [](RecordReader& r, EditorEnemyConfig& e) {
        // Adds the id to the record's label once it has been read: "listEnemy[2]" with id 7
        // becomes "listEnemy[2] id 7".
        if (r.Require("id", e.id)) r.SetRecord(r.Record() + " id " + std::to_string(e.id));
        r.Read("level", e.level);
        r.Read("delay", e.delay);
        r.Read("isSelected", e.isSelected);
        r.Read("scale", e.scale);
        r.Read("marker", e.marker);
    });
}

} // namespace TableLoaders
