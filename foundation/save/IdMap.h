#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

// A small map that keeps its keys in the order they were added: the profile's maps follow
// the order of the database's lists, and screens walk them in that order.
template <typename K, typename V>
class IdMap final {
public:
    using Entry = std::pair<K, V>;

    bool contains(const K& key) const { return find(key) != nullptr; }
    const V* find(const K& key) const {
        auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
        return it == entries_.end() ? nullptr : &it->second;
    }
    V* find(const K& key) { return const_cast<V*>(std::as_const(*this).find(key)); }
    // The value, or `fallback` for a key not in the map.
    V get(const K& key, V fallback = V{}) const {
        const V* value = find(key);
        return value ? *value : fallback;
    }
    // Adds the key at the end when it is new.
    V& operator[](const K& key) {
        if (V* value = find(key)) return *value;
        entries_.emplace_back(key, V{});
        return entries_.back().second;
    }
    void set(const K& key, V value) { (*this)[key] = std::move(value); }
    void clear() { entries_.clear(); }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};
