/*
 * Checks the loader against the field lists of the record types themselves, so a field added to a
 * list is tested without writing a new case. ForEachTable walks the tables and ForEachField the
 * fields of their records; from these the tests build one JSON record per field under test, load
 * it through LoadWith() and look for the matching problem. The index of a record in the generated
 * list ties it to its field, so both walks over the fields must run in the same order.
 */
#include "engine/core/Log.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/data/RecordRead.h"
#include "foundation/data/RecordTable.h"
#include "foundation/data/TableRegistry.h"
#include "support/DataFixture.h"

#include <algorithm>
#include <concepts>
#include <string>
#include <type_traits>

namespace {

using nlohmann::json;

// A value that no field of the type accepts.
template <typename T>
json WrongValue() {
    // A flag must not accept a number, so it gets 0; other types get true, which is neither a
    // number, a text, a list nor an object.
    if constexpr (std::is_same_v<T, bool>) {
        return 0;
    } else {
        return true;
    }
}

// For an enum the first listed name is used, so the key stays valid when enum names change. Other
// key types get 1.
template <typename T>
json ValidKey() {
    if constexpr (std::is_enum_v<T>) {
        const auto& [value, name] = EnumNames<T>::entries[0];
        return std::string(name);
    } else {
        return 1;
    }
}

// A record holding only what it cannot do without.
template <typename Record>
json Essentials() {
    // An explicit object is needed because a default json is null, and a record type with no such
    // fields would then not be an object at all.
    json record = json::object();
    ForEachField<Record>([&record](const auto& field) {
        using F = std::decay_t<decltype(field)>;
        if constexpr (F::role != FieldRole::Plain) record[std::string(field.name)] = ValidKey<typename F::ValueType>();
    });
    return record;
}

// Finds a table by its type and returns a pointer into db, which must outlive it; the result is
// null if no table has that type. The comparison is made at compile time because the assignment
// would not compile for the other table types.
template <typename Table>
const Table* Loaded(const GameDatabase& db) {
    const Table* found = nullptr;
    ForEachTable(db, [&found](std::string_view, const auto& table) {
        if constexpr (std::is_same_v<std::decay_t<decltype(table)>, Table>) found = &table;
    });
    return found;
}

bool HasProblem(const DataProblems& problems, const std::string& file, const std::string& record, std::string_view field,
                std::string_view fragment = "") {
    return std::any_of(problems.begin(), problems.end(), [&](const DataProblem& p) {
        return p.file == file && p.record == record && p.field == field && p.message.find(fragment) != std::string::npos;
    });
}

class FieldListTest : public DataFixture {
public:
    // Replaces one table's whole document and leaves the others valid, so each call is independent
    // of the one before.
    std::unique_ptr<GameDatabase> LoadWith(std::string_view table, const json& list) {
        files = ValidFiles();
        Table(std::string(table)) = list;
        WriteFiles();
        engine::LogCapture log;
        return GameDatabase::LoadRaw(GameDatabase::PATH);
    }
};

// Every field of every table, given a value of the wrong type, is reported naming the table's
// file, the record and the field; the field keeps its default. Record i of each table holds
// the wrong value in its field i.
TEST_F(FieldListTest, EveryFieldOfEveryTableReportsAWrongValue) {
    // This database is never loaded; it only supplies the table types and names to walk over.
    const GameDatabase shapes;
    int tables = 0;
    ForEachTable(shapes, [&](std::string_view name, const auto& shape) {
        using Table = std::decay_t<decltype(shape)>;
        if constexpr (IsRecordTable<Table>) {
            using Record = typename Table::RecordType;
            ++tables;
            json list = json::array();
            ForEachField<Record>([&list](const auto& field) {
                json record = Essentials<Record>();
                // If the field under test is itself a key, the wrong value overwrites the valid
                // one put there by Essentials().
                record[std::string(field.name)] = WrongValue<typename std::decay_t<decltype(field)>::ValueType>();
                list.push_back(record);
            });
            const auto db = LoadWith(name, {{std::string(Table::ListName()), list}});
            const Table& loaded = *Loaded<Table>(*db);
            // A bad field must not drop its record, or the indexes below would no longer match the
            // fields. On failure the assertion returns from this lambda only, so the remaining
            // tables are still tested.
            ASSERT_EQ(loaded.Records().size(), list.size());
            const std::string file = "Data/GameDB/" + std::string(name) + ".json";
            std::size_t i = 0;
            ForEachField<Record>([&](const auto& field) {
                using F = std::decay_t<decltype(field)>;
                using T = typename F::ValueType;
                SCOPED_TRACE(file + " " + std::string(field.name));
                // A key is read before it names the record.
                const std::string record = F::isKey ? std::string(Table::ListName()) + "[" + std::to_string(i) + "]" : loaded.Label(i);
                EXPECT_TRUE(HasProblem(db->LoadProblems(), file, record, field.name)) << "as " << record;
                // Types that have no == or that IsRecordListType marks are checked for the report
                // alone, not for the default value.
                if constexpr (std::equality_comparable<T> && !RecordRead::IsRecordListType<T>::value) {
                    EXPECT_TRUE(field.Of(loaded.Records()[i]) == field.Of(Record{}));
                }
                // This counts every field, including those whose value is not compared, to stay in
                // step with the records.
                ++i;
            });
        }
    });
    // The count guards against tables being skipped unnoticed, and has to be raised when a record
    // table is added.
    EXPECT_EQ(tables, 17);
}

// A record without one of the fields it cannot do without is reported as missing it.
TEST_F(FieldListTest, AMissingKeyIsReported) {
    const GameDatabase shapes;
    ForEachTable(shapes, [&](std::string_view name, const auto& shape) {
        using Table = std::decay_t<decltype(shape)>;
        if constexpr (IsRecordTable<Table>) {
            using Record = typename Table::RecordType;
            json list = json::array();
            // Entry i names the field that was erased from record i of the list.
            std::vector<std::string_view> missing;
            ForEachField<Record>([&](const auto& field) {
                if constexpr (std::decay_t<decltype(field)>::role != FieldRole::Plain) {
                    json record = Essentials<Record>();
                    record.erase(std::string(field.name));
                    list.push_back(record);
                    missing.push_back(field.name);
                }
            });
            const auto db = LoadWith(name, {{std::string(Table::ListName()), list}});
            const std::string file = "Data/GameDB/" + std::string(name) + ".json";
            for (std::size_t i = 0; i < missing.size(); ++i) {
                // The expected label is the bare index without a key, whichever of the fields was
                // erased. A table whose fields are all plain gives an empty list and nothing to
                // check.
                const std::string record = std::string(Table::ListName()) + "[" + std::to_string(i) + "]";
                EXPECT_TRUE(HasProblem(db->LoadProblems(), file, record, missing[i], "missing")) << file << " " << record;
            }
        }
    });
}

} // namespace
