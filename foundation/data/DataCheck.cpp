/*
 * Gathers the integrity problems of a loaded database into one list. DataCheck starts from the
 * load problems, looks for repeated ids table by table, runs the checks for heroes, items, levels
 * and rewards, and ends with the sprite names. That last step works on the Data folder on disk,
 * not on the database, so the result depends on both. The CheckSupport helpers defined here hold
 * value rules that take plain numbers or the stone table.
 */
#include "foundation/data/DataCheck.h"

#include "foundation/data/CheckSupport.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/data/SpriteCheck.h"
#include "foundation/data/TableRegistry.h"

#include "engine/core/Paths.h"

#include <filesystem>
#include <map>

namespace CheckSupport {

int FewestStonesOfARarity(const StoneManager& stones) {
    int fewest = -1;
    for (RARITY rarity : {RARITY::COMMON, RARITY::RARE, RARITY::SUPER_RARE, RARITY::EPIC}) {
        const auto count = std::count_if(stones.listStone.begin(), stones.listStone.end(),
                                         [rarity](const Stone& s) { return s.Rarity == rarity; });
        // -1 means that no rarity is counted yet. Counts of 5, 3, 4 and 6 take fewest from -1 to
        // 5, then 3, where it stays; a rarity without stones brings it to 0.
        fewest = fewest < 0 ? static_cast<int>(count) : std::min(fewest, static_cast<int>(count));
    }
    return std::max(fewest, 0);
}

void CheckHealth(DataProblems& out, const std::string& file, const std::string& record, int hp, float hpUp, int levelMax) {
    // Health is added to and multiplied in ints; a billion leaves room for every bonus.
    constexpr double kMost = 1e9;
    if (hp <= 0 || hp > kMost) return Add(out, file, record, "HP", "must be above 0 and at most 1000000000");
    // Growth is linear, so if level 1 and the top level are in range, all levels between are too.
    // HP 100 with HPUp 10.5 and 20 levels gives 100 + 10.5 * 19 = 299.5. Doubles keep the sum from
    // overflowing an int.
    const double top = hp + static_cast<double>(hpUp) * (levelMax - 1);
    if (top < 1.0 || top > kMost) {
        Add(out, file, record, "HPUp",
            "takes the health to " + std::to_string(static_cast<long long>(top)) + " at level " + std::to_string(levelMax) +
                "; it must stay above 0 and at most 1000000000");
    }
}

void CheckAboveZero(DataProblems& out, const std::string& file, const std::string& record, const std::string& field,
                    float value) {
    // Written as a negation so that NaN is reported as well as zero and negative values.
    if (!(value > 0.f)) Add(out, file, record, field, "must be above 0");
}

} // namespace CheckSupport

namespace {

// Every record whose id an earlier record of its table already has.
template <typename Table>
void CheckUniqueIds(const Table& table, DataProblems& out) {
    using Record = typename Table::RecordType;
    const std::string idName(IdName<Record>());
    const auto& records = table.Records();
    std::map<int, std::size_t> first;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const int id = IdOf(records[i]);
        // emplace leaves an existing entry as it is, so first keeps the earliest index. With ids
        // 4, 7, 4, 4 the records at 2 and 3 both point back to index 0.
        const auto [it, added] = first.emplace(id, i);
        if (added) continue;
        CheckSupport::Add(out, table.sourceFile, table.Label(i), idName,
                          idName + " " + std::to_string(id) + " is taken by " + std::string(Table::ListName()) + "[" +
                              std::to_string(it->second) + "]; lookups find only that one");
    }
}

} // namespace

DataProblems DataCheck(const GameDatabase& db) {
    DataProblems out = db.LoadProblems();
    ForEachTable(db, [&out](std::string_view, const auto& table) {
        using Table = std::decay_t<decltype(table)>;
        // The two conditions are nested rather than joined with &&, because the inner one names
        // Table::RecordType, which must not be looked up for a table that has none.
        if constexpr (IsRecordTable<Table>) {
            if constexpr (HasIdField<typename Table::RecordType>()) CheckUniqueIds(table, out);
        }
    });
    CheckSupport::CheckHeroes(db, out);
    CheckSupport::CheckItems(db, out);
    CheckSupport::CheckLevels(db, out);
    CheckSupport::CheckRewards(db, out);
    DataProblems sprites = SpriteCheck((std::filesystem::path(engine::Paths::assetsDir()) / "Data").string());
    out.insert(out.end(), sprites.begin(), sprites.end());
    return out;
}
