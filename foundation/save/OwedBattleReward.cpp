/*
 * Keeps one battle's unpaid reward as JSON text under a single store key, and passes the profile
 * to a registered settler when such a text exists. Write replaces the whole record; Read rebuilds
 * it field by field and gives up only when the text is no object with a known difficulty. Empty
 * text means nothing is owed, which is why Erase writes it and both Read and Settle test for it.
 * SetSettler has to run before Settle, otherwise Settle does nothing and the record stays stored.
 */
#include "foundation/save/OwedBattleReward.h"

#include "engine/core/Log.h"
#include "foundation/core/enums/EnumNames.h"
#include "foundation/save/SaveStore.h"

#include <nlohmann/json.hpp>

#include <string>

namespace {

const std::string& Key() {
    static const std::string key(OwedBattleReward::kKey);
    return key;
}

// The static is created on first use, so registration does not depend on the order in which files
// initialise. The returned reference lets SetSettler assign to it.
OwedBattleReward::Settler& RegisteredSettler() {
    static OwedBattleReward::Settler settler = nullptr;
    return settler;
}

nlohmann::json Pairs(const std::vector<std::pair<int, int>>& list) {
    nlohmann::json out = nlohmann::json::array();
    // Each pair becomes an array of two numbers: (3, 5) and (7, 1) give [[3,5],[7,1]], the shape
    // ReadPairs accepts.
    for (const auto& [id, amount] : list) out.push_back({id, amount});
    return out;
}

// The stone pairs of a field; an entry that is no pair of a stone id and an amount above 0
// could pay nothing and is left out with a log line.
std::vector<std::pair<int, int>> ReadPairs(const nlohmann::json& record, const char* field) {
    std::vector<std::pair<int, int>> out;
    const auto it = record.find(field);
    // An absent field is simply empty and is not logged, unlike one of the wrong type.
    if (it == record.end()) return out;
    if (!it->is_array()) {
        engine::Log::error("save: ", OwedBattleReward::kKey, ".", field, " is no list; read as empty");
        return out;
    }
    for (const nlohmann::json& entry : *it) {
        // Shape and types are tested before the amount is read, as the conversion throws on a
        // text. An entry such as [3,0] is left out, while its neighbours are kept.
        if (entry.is_array() && entry.size() == 2 && entry[0].is_number_integer() && entry[1].is_number_integer() &&
            entry[1].get<int>() > 0) {
            out.emplace_back(entry[0].get<int>(), entry[1].get<int>());
        } else {
            engine::Log::error("save: ", OwedBattleReward::kKey, ".", field, " holds ", entry.dump(),
                               ", which is no stone and amount; left out");
        }
    }
    return out;
}

// A count field: 0 or more; anything else reads as `fallback`, with a log line.
int ReadCount(const nlohmann::json& record, const char* field, int fallback) {
    const auto it = record.find(field);
    if (it == record.end()) return fallback;
    // The range is tested as long long, so a number too large for an int is refused before it is
    // narrowed.
    if (it->is_number_integer() && it->get<long long>() >= 0 && it->get<long long>() <= 1'000'000'000) return it->get<int>();
    engine::Log::error("save: ", OwedBattleReward::kKey, ".", field, " holds ", it->dump(), "; read as ", fallback);
    return fallback;
}

// Absent or not a boolean reads as false, without a log line; for goldPaid that means not yet
// credited.
bool ReadFlag(const nlohmann::json& record, const char* field) {
    const auto it = record.find(field);
    return it != record.end() && it->is_boolean() && it->get<bool>();
}

} // namespace

std::optional<OwedBattleReward> OwedBattleReward::Read() {
    const std::string text = SaveStore::store().getString(Key());
    if (text.empty()) return std::nullopt;
    // With exceptions turned off, broken text yields a discarded value, which is no object and so
    // ends in the branch that drops the record.
    const nlohmann::json record = nlohmann::json::parse(text, nullptr, false);
    const auto difficulty = record.is_object() && record.contains("difficulty") && record["difficulty"].is_string()
                                ? parseEnum<LEVEL_DIFFICULT>(record["difficulty"].get<std::string>())
                                : std::nullopt;
    if (!record.is_object() || !difficulty) {
        engine::Log::error("save: ", kKey, " is unreadable (", text.substr(0, 80), "); the reward it owed is dropped");
        // Emptied at once, so the next start does not meet the same unreadable text.
        Erase();
        return std::nullopt;
    }
    OwedBattleReward owed;
    owed.difficult = *difficulty;
    owed.level = ReadCount(record, "level", 1);
    owed.firstWin = ReadFlag(record, "firstWin");
    owed.coinCollect = ReadCount(record, "coins", 0);
    owed.stonesCollected = ReadPairs(record, "stones");
    owed.deck = ReadPairs(record, "deck");
    owed.picks = ReadPairs(record, "picks");
    owed.goldPaid = ReadFlag(record, "goldPaid");
    owed.rewardStonesPaid = ReadCount(record, "rewardPaid", 0);
    owed.collectedStonesPaid = ReadCount(record, "collectedPaid", 0);
    return owed;
}

void OwedBattleReward::Write(const OwedBattleReward& owed) {
    // The difficulty is stored by name, so renaming an enum value would make older records
    // unreadable. The field names must match those in Read.
    const nlohmann::json record{{"level", owed.level},
                                {"difficulty", std::string(enumName(owed.difficult))},
                                {"firstWin", owed.firstWin},
                                {"coins", owed.coinCollect},
                                {"stones", Pairs(owed.stonesCollected)},
                                {"deck", Pairs(owed.deck)},
                                {"picks", Pairs(owed.picks)},
                                {"goldPaid", owed.goldPaid},
                                {"rewardPaid", owed.rewardStonesPaid},
                                {"collectedPaid", owed.collectedStonesPaid}};
    SaveStore::store().setString(Key(), record.dump());
}

// Keys are never deleted: an empty text owes nothing.
void OwedBattleReward::Erase() { SaveStore::store().setString(Key(), ""); }

void OwedBattleReward::SetSettler(Settler settler) { RegisteredSettler() = settler; }

void OwedBattleReward::Settle(UserProfileController& profile) {
    // The record is not erased here; that is left to the settler.
    if (Settler settler = RegisteredSettler(); settler && !SaveStore::store().getString(Key()).empty()) settler(profile);
}
