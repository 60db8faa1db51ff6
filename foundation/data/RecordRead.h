#pragma once

#include "foundation/data/DataReader.h"
#include "foundation/data/RecordFields.h"
#include "foundation/data/RecordTable.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// Reading records through their field lists. A field whose type has a field list of its own is
// a nested record, a list of such types a list of records; any other field is converted by
// DataValue. Keys are read first and name the record in the problems of the other fields.

namespace RecordRead {

template <typename T>
struct IsRecordListType : std::false_type {};
template <HasFields T>
struct IsRecordListType<std::vector<T>> : std::true_type {};

// How the keys name the record: after the reader's name ("listSkill[3] ID 4"), or instead of
// it (a level file "Level_01" becomes "level 1").
enum class KeyNaming { Append, Replace };

template <HasFields Record>
void ReadFields(RecordReader& r, Record& record, KeyNaming naming = KeyNaming::Append);

// True when the field is present and fits.
template <typename F, typename Record>
bool ReadField(RecordReader& r, const F& field, Record& record) {
    using T = typename F::ValueType;
    T& out = field.Of(record);
    if (field.read) {
        field.read(r, field.name, out);
        return true;
    }
    if constexpr (HasFields<T>) {
        const nlohmann::json* value = r.Take(field.name);
        if (!value) return false;
        if (!value->is_object()) {
            r.Problem(field.name, "expected a record");
            return false;
        }
        RecordReader nested(r.Source(), r.Record() + ", " + std::string(field.name), *value);
        ReadFields(nested, out);
        return true;
    } else if constexpr (IsRecordListType<T>::value) {
        // A list in the file replaces the default one.
        if (!r.Take(field.name)) return false;
        out.clear();
        r.ReadList(field.name, [&out](RecordReader& item, std::size_t) {
            typename T::value_type element;
            ReadFields(item, element);
            out.push_back(std::move(element));
        });
        return true;
    } else if constexpr (F::role == FieldRole::Plain) {
        return r.Read(field.name, out);
    } else {
        return r.Require(field.name, out);
    }
}

template <HasFields Record>
void ReadFields(RecordReader& r, Record& record, KeyNaming naming) {
    std::string keys;
    ForEachField<Record>([&](const auto& field) {
        if constexpr (std::decay_t<decltype(field)>::isKey) {
            if (!ReadField(r, field, record)) return;
            if (!keys.empty()) keys += ' ';
            keys += FieldKeyText(field, field.Of(record));
        }
    });
    if (!keys.empty()) r.SetRecord(naming == KeyNaming::Replace || r.Record().empty() ? keys : r.Record() + " " + keys);
    ForEachField<Record>([&](const auto& field) {
        if constexpr (!std::decay_t<decltype(field)>::isKey) ReadField(r, field, record);
    });
}

// A table's records, appended in file order from the list under the table's list name.
template <IsRecordTable Table>
void ReadTable(RecordReader& root, Table& table) {
    root.ReadList(Table::ListName(), [&table](RecordReader& item, std::size_t) {
        typename Table::RecordType record;
        ReadFields(item, record);
        table.Records().push_back(std::move(record));
    });
}

} // namespace RecordRead
