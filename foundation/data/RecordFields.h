#pragma once

#include "foundation/core/enums/EnumNames.h"

#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

class RecordReader;

// A record's field list: the one description of its fields that the reader, the data check and
// the tests walk. A record declares it as
//
//     static constexpr auto Fields() {
//         return std::tuple{IdField("ID", &Stone::ID), Field{"Name", &Stone::Name}, ...};
//     }
//
// in the order the fields are read (and so the order of their problems). The names are the
// data files' field names.

enum class FieldRole {
    Plain,    // absent: the default stays
    Required, // absent: a problem, the default stays
    Key,      // required, and it names the record: "lsStarReward[0] Zone 1 NORMAL"
    Id,       // a whole-number key that is the table's id: its id map and the unique check
};

template <typename Record, typename T, FieldRole Role = FieldRole::Plain>
struct Field {
    using RecordType = Record;
    using ValueType = T;
    static constexpr FieldRole role = Role;
    static constexpr bool isKey = Role == FieldRole::Key || Role == FieldRole::Id;
    // Reads a field whose file form the generic reader does not know.
    using Reader = void (*)(RecordReader& record, std::string_view field, T& out);

    std::string_view name;
    T Record::*member;
    Reader read = nullptr;

    const T& Of(const Record& record) const { return record.*member; }
    T& Of(Record& record) const { return record.*member; }
};

template <typename Record, typename T>
Field(std::string_view, T Record::*) -> Field<Record, T>;
template <typename Record, typename T, typename Read>
Field(std::string_view, T Record::*, Read) -> Field<Record, T>;

template <typename Record, typename T>
constexpr Field<Record, T, FieldRole::Required> RequiredField(std::string_view name, T Record::*member) {
    return {name, member};
}
template <typename Record, typename T>
constexpr Field<Record, T, FieldRole::Key> KeyField(std::string_view name, T Record::*member) {
    return {name, member};
}
template <typename Record>
constexpr Field<Record, int, FieldRole::Id> IdField(std::string_view name, int Record::*member) {
    return {name, member};
}

template <typename Record>
concept HasFields = requires { Record::Fields(); };

// fn(field) for every field of the record, in list order.
template <HasFields Record, typename Fn>
constexpr void ForEachField(Fn&& fn) {
    std::apply([&fn](const auto&... field) { (fn(field), ...); }, Record::Fields());
}

template <typename Record>
constexpr bool HasIdField() {
    if constexpr (HasFields<Record>) {
        bool found = false;
        ForEachField<Record>([&found](const auto& field) { found = found || field.role == FieldRole::Id; });
        return found;
    }
    return false;
}

// The record's id: the value of its id field.
template <HasFields Record>
int IdOf(const Record& record) {
    int id = 0;
    ForEachField<Record>([&](const auto& field) {
        if constexpr (std::decay_t<decltype(field)>::role == FieldRole::Id) id = field.Of(record);
    });
    return id;
}

// The name of the record's id field ("ID", "Day").
template <HasFields Record>
std::string_view IdName() {
    std::string_view name;
    ForEachField<Record>([&](const auto& field) {
        if constexpr (std::decay_t<decltype(field)>::role == FieldRole::Id) name = field.name;
    });
    return name;
}

template <typename F, typename T>
std::string FieldKeyText(const F& field, const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return std::string(enumName(value));
    } else {
        return std::string(field.name) + " " + std::to_string(value);
    }
}

// What a record's keys say of it: "ID 4", "Zone 1 NORMAL" (a key of an enum by its value name).
template <HasFields Record>
std::string KeyText(const Record& record) {
    std::string text;
    ForEachField<Record>([&](const auto& field) {
        if constexpr (std::decay_t<decltype(field)>::isKey) {
            if (!text.empty()) text += ' ';
            text += FieldKeyText(field, field.Of(record));
        }
    });
    return text;
}
