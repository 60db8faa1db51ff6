#pragma once

// A table of the static game database: a list of records of one kind, read from its file,
// checked, and looked up by id.
//
// Adding a table:
//  1. The record struct with its field list (RecordFields.h): every field under its file name,
//     the id as an IdField, the fields a record cannot do without as RequiredField.
//  2. The table over this template: its list under the list's field name, `records` naming
//     that list, then the table's own lookups:
//
//         struct BossConfigManager final : RecordTable<BossConfigManager, Boss> {
//             const Boss* GetBossById(int id) const { return FindById(id); }
//             std::vector<Boss> listBoss;
//             static constexpr RecordList<BossConfigManager, Boss> records{"listBoss", &BossConfigManager::listBoss};
//         };
//
//  3. One line in TableRegistry.h at its place in the load order (with its field in
//     GameDatabase, under the same name).
//
// Reading (RecordRead.h), the unique-id check, the record names of every problem
// ("listBoss[2] ID 7") and the id map all come from the field list. The file is
// Data/GameDB/<registered name>.json, its records a list under the list's field name.

#include "foundation/data/RecordFields.h"
#include "foundation/data/ScriptableObjectManager.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

// The list of a table's records, by its field name in the table's file.
template <typename Table, typename Record>
struct RecordList {
    std::string_view name;
    std::vector<Record> Table::*member;
};

template <typename Table, typename Record>
class RecordTable : public ScriptableObjectManager {
public:
    using RecordType = Record;
    using Selection = std::vector<const Record*>;

    static constexpr std::string_view ListName() { return Table::records.name; }
    const std::vector<Record>& Records() const { return static_cast<const Table&>(*this).*(Table::records.member); }
    std::vector<Record>& Records() { return static_cast<Table&>(*this).*(Table::records.member); }

    // "listSkill[3] ID 4": how the loader and the data check name the record at `index`.
    std::string Label(std::size_t index) const {
        return std::string(ListName()) + "[" + std::to_string(index) + "] " + KeyText(Records()[index]);
    }

    // By id through the id map, built from the list on the first lookup and used alone from
    // then on: records added to the list later are not found. Of two records with one id the
    // first is kept (the data check reports the second). It keeps positions, not addresses.
    const Record* FindById(int id) const {
        const auto& list = Records();
        if (!indexBuilt_) {
            positions_.reserve(list.size());
            for (std::size_t i = 0; i < list.size(); ++i) positions_.emplace(IdOf(list[i]), i);
            indexBuilt_ = true;
        }
        const auto it = positions_.find(id);
        return it == positions_.end() || it->second >= list.size() ? nullptr : &list[it->second];
    }

    // The first record with the id, scanning the list (no map).
    const Record* FirstWithId(int id) const {
        return FindFirst([id](const Record& r) { return IdOf(r) == id; });
    }

    template <typename Pred>
    const Record* FindFirst(Pred pred) const {
        for (const auto& record : Records()) {
            if (pred(record)) return &record;
        }
        return nullptr;
    }

    template <typename Pred>
    const Record* FindLast(Pred pred) const {
        const Record* last = nullptr;
        for (const auto& record : Records()) {
            if (pred(record)) last = &record;
        }
        return last;
    }

    // Clears `into` and fills it with the matching records in table order: the shared result
    // lists are refilled this way.
    template <typename Pred>
    void Collect(Selection& into, Pred pred) const {
        into.clear();
        for (const auto& record : Records()) {
            if (pred(record)) into.push_back(&record);
        }
    }

    // A new list of the matching records in table order.
    template <typename Pred>
    Selection Select(Pred pred) const {
        Selection list;
        Collect(list, pred);
        return list;
    }

    // A new list of the records whose field holds the value, in table order.
    template <typename T>
    Selection SelectEqual(T Record::*field, T value) const {
        return Select([field, value](const Record& r) { return r.*field == value; });
    }

protected:
    RecordTable() = default;

private:
    mutable bool indexBuilt_ = false;
    mutable std::unordered_map<int, std::size_t> positions_;
};

template <typename T>
concept IsRecordTable = requires { typename T::RecordType; T::ListName(); } &&
                        std::is_base_of_v<RecordTable<T, typename T::RecordType>, T>;
