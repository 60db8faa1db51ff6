#pragma once

#include <cstddef>
#include <optional>
#include <unordered_map>
#include <vector>

// The id map of a table, built from its list on the first lookup and used alone from then
// on: records added to the list later are not found. It keeps positions rather than
// addresses. Of two records with one id the first is kept (the data check reports the
// second).
class IdIndex final {
public:
    template <typename Record, typename KeyOf>
    std::optional<std::size_t> Find(const std::vector<Record>& list, int key, KeyOf keyOf) const {
        if (!built_) {
            positions_.reserve(list.size());
            for (std::size_t i = 0; i < list.size(); ++i) positions_.emplace(keyOf(list[i]), i);
            built_ = true;
        }
        const auto it = positions_.find(key);
        if (it == positions_.end() || it->second >= list.size()) return std::nullopt;
        return it->second;
    }

    template <typename Record>
    const Record* FindById(const std::vector<Record>& list, int id) const {
        const auto position = Find(list, id, [](const Record& r) { return r.ID; });
        return position ? &list[*position] : nullptr;
    }

private:
    mutable bool built_ = false;
    mutable std::unordered_map<int, std::size_t> positions_;
};
