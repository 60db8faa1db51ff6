/*
 * Reads one level and everything nested in it: waves with their enemies, and difficulties with
 * their two stone settings. LoadLevel fills the LevelConfig it is given, not a table in the
 * database, and passes each nested record to a helper. Lists are built by appending in file order,
 * which for enemies is also the spawn order.
 */
#include "foundation/data/GameDatabase.h"
#include "foundation/data/TableLoaders.h"

namespace TableLoaders {
namespace {

void ReadDropConfig(RecordReader& r, std::string_view field, StoneDropConfig& out) {
    const nlohmann::json* value = r.Take(field);
    // An absent record leaves out untouched, so a fresh difficulty keeps the defaults of 1 to 10
    // stones, all common.
    if (!value) return;
    if (!value->is_object()) {
        r.Problem(field, "expected a record");
        return;
    }
    // The field name goes into the label because a difficulty has two such records, which
    // otherwise couldn't be told apart in a message.
    RecordReader drop(r.Source(), r.Record() + ", " + std::string(field), *value);
    drop.Read("rangeStone", out.rangeStone);
    drop.Read("rangeTypeStone", out.rangeTypeStone);
    drop.Read("percentCommon", out.percentCommon);
    drop.Read("percentRare", out.percentRare);
    drop.Read("percentSuperRare", out.percentSuperRare);
    drop.Read("percentEpic", out.percentEpic);
}

void ReadEnemyData(RecordReader& r, EnemyData& e) {
    r.Require("id", e.id);
    r.Read("level", e.level);
    r.Read("timeOut", e.timeOut);
    r.Read("pos", e.pos);
    r.Read("scale", e.scale);
}

void ReadWave(RecordReader& r, WaveData& w) {
    r.Read("id", w.id);
    r.Read("pos", w.pos);
    r.Read("length", w.length);
    r.Read("borderL", w.borderL);
    r.Read("borderR", w.borderR);
    r.Read("healthScale", w.healthScale);
    r.Read("delay", w.delay);
    r.ReadList("listEnemyData", [&w](RecordReader& item, std::size_t) {
        EnemyData entry;
        ReadEnemyData(item, entry);
        w.listEnemyData.push_back(entry);
    });
    r.Read("isEndless", w.isEndless);
}

void ReadDifficulty(RecordReader& r, LevelDifficultData& d) {
    // The label is extended only after a successful read; otherwise it would show the default
    // NORMAL for a record that never named its difficulty.
    if (r.Require("difficult", d.difficult)) r.SetRecord(r.Record() + " " + std::string(enumName(d.difficult)));
    r.Read("levelBonus", d.levelBonus);
    r.Read("speedAttackBonus", d.speedAttackBonus);
    r.Read("speedMoveBonus", d.speedMoveBonus);
    r.Read("timeToPass", d.timeToPass);
    ReadDropConfig(r, "stoneDropConfig", d.stoneDropConfig);
    r.Read("coinReward", d.coinReward);
    ReadDropConfig(r, "stoneReward", d.stoneReward);
}

} // namespace

void LoadLevel(RecordReader& r, LevelConfig& level) {
    // Replaces the label instead of extending it, and does so before the other reads so that they
    // run under it. Level 3 of zone 1 is 1 x 10 + 3, hence "level 13".
    if (r.Require("level", level.level)) r.SetRecord("level " + std::to_string(level.level));
    r.Read("levelSpeedMove", level.levelSpeedMove);
    r.Read("levelSpeedAttack", level.levelSpeedAttack);
    r.ReadList("listWave", [&level](RecordReader& item, std::size_t) {
        WaveData wave;
        ReadWave(item, wave);
        level.listWave.push_back(std::move(wave));
    });
    // A list in the file replaces the four default difficulties.
    if (r.Take("levelDifficult")) level.levelDifficult.clear();
    // Entries are appended, so the clear has to come first. Without it a file with four
    // difficulties would give eight, and GetLevelDifficultData, which returns the first match,
    // would find the defaults.
    r.ReadList("levelDifficult", [&level](RecordReader& item, std::size_t) {
        LevelDifficultData data;
        ReadDifficulty(item, data);
        level.levelDifficult.push_back(data);
    });
}

} // namespace TableLoaders
