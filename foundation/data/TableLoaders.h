#pragma once

#include "foundation/data/DataReader.h"

class GameDatabase;
struct LevelConfig;

// The readers of the database's files, one per table. Each takes the reader of the table
// file's root object and fills its table of the database.
namespace TableLoaders {

void LoadCharacters(RecordReader& table, GameDatabase& db);
void LoadSkills(RecordReader& table, GameDatabase& db);
void LoadSkins(RecordReader& table, GameDatabase& db);
void LoadEquipment(RecordReader& table, GameDatabase& db);
void LoadStones(RecordReader& table, GameDatabase& db);
void LoadChests(RecordReader& table, GameDatabase& db);
void LoadEnemies(RecordReader& table, GameDatabase& db);
void LoadEditorEnemies(RecordReader& table, GameDatabase& db);
void LoadQuests(RecordReader& table, GameDatabase& db);
void LoadDailyLogins(RecordReader& table, GameDatabase& db);
void LoadDailyQuests(RecordReader& table, GameDatabase& db);
void LoadDailyShops(RecordReader& table, GameDatabase& db);
void LoadStarRewards(RecordReader& table, GameDatabase& db);
void LoadShopGold(RecordReader& table, GameDatabase& db);
void LoadShopChests(RecordReader& table, GameDatabase& db);
void LoadShopItems(RecordReader& table, GameDatabase& db);
void LoadShopFuel(RecordReader& table, GameDatabase& db);
void LoadDataResource(RecordReader& table, GameDatabase& db);
// One level file (the level table's own file only names their folder).
void LoadLevel(RecordReader& level, LevelConfig& out);

// Reads a table's records: a list of objects under `field`, each read by readOne(item, record)
// and appended; the record is named by its position and, once read, by its id.
template <typename Record, typename ReadOne>
void ReadRecords(RecordReader& table, std::string_view field, std::vector<Record>& out, ReadOne readOne) {
    table.ReadList(field, [&](RecordReader& item, std::size_t) {
        Record record;
        readOne(item, record);
        out.push_back(std::move(record));
    });
}

// Reads the "ID" first and names the record by it.
template <typename Record>
void ReadId(RecordReader& item, Record& record, std::string_view key = "ID") {
    if (item.Require(key, record.ID)) item.SetRecord(item.Record() + " " + std::string(key) + " " + std::to_string(record.ID));
}

} // namespace TableLoaders
