#pragma once

#include "engine/core/Log.h"

#include <array>
#include <cstddef>
#include <type_traits>
#include <utility>

// A constant table from a few keys to values, filled once at compile time and never changed:
// the game's enum-to-enum and enum-to-text tables. Lookups compare the keys' integers, so they
// allocate nothing.
template <typename K, typename V, std::size_t N>
class FixedMap final {
public:
    using Entry = std::pair<K, V>;

    constexpr explicit FixedMap(const std::array<Entry, N>& entries) : entries_(entries) {}

    constexpr bool contains(K key) const { return find(key) != nullptr; }
    constexpr const V* find(K key) const {
        for (const auto& entry : entries_) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    // A key without an entry is the caller's mistake: it is logged and reads as V{}, so that a
    // missing table row shows up in the log instead of taking the game down.
    const V& operator[](K key) const {
        if (const V* value = find(key)) return *value;
        engine::Log::error("FixedMap: no entry for key ", keyNumber(key));
        static const V missing{};
        return missing;
    }

    constexpr std::size_t size() const { return N; }
    constexpr auto begin() const { return entries_.begin(); }
    constexpr auto end() const { return entries_.end(); }

private:
    static long long keyNumber(K key) {
        if constexpr (std::is_enum_v<K>) {
            return static_cast<long long>(static_cast<std::underlying_type_t<K>>(key));
        } else {
            return static_cast<long long>(key);
        }
    }

    std::array<Entry, N> entries_;
};

template <typename K, typename V, std::size_t N>
constexpr FixedMap<K, V, N> fixedMap(const std::pair<K, V> (&entries)[N]) {
    std::array<std::pair<K, V>, N> out{};
    for (std::size_t i = 0; i < N; ++i) out[i] = entries[i];
    return FixedMap<K, V, N>(out);
}
