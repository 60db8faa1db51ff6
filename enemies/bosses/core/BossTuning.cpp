/*
 * Loads the tuning file once, finds one boss's record in it and copies checked fields over the
 * caller's built-in values. The constructor picks the record, Field walks a dotted path inside it,
 * and Ints, Floats and Float check the value found. Tables are read into a local copy first, so a
 * refused one changes nothing. An absent field is skipped without a log line, while a malformed
 * one is logged.
 */
#include "enemies/bosses/core/BossTuning.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

#include <optional>

namespace {

template <typename T>
bool ReadTable(const nlohmann::json& value, std::vector<T>& out) {
    if (!value.is_array() || value.empty()) return false;
    out.clear();
    for (const auto& v : value) {
        // Entries before the bad one are already in `out`, so callers must discard it on false.
        // Fractions count as numbers too: an int table stores 2.7 as 2.
        if (!v.is_number()) return false;
        out.push_back(v.get<T>());
    }
    return true;
}

} // namespace

const nlohmann::json& BossTuning::File() {
    // The static runs the read on the first call only, failed or not, and keeps the json alive for
    // the record_ pointers that point into it.
    static const nlohmann::json file = [] {
        std::optional<nlohmann::json> read = engine::Resources::loadJson(kPath);
        if (!read || !read->is_object()) {
            // The reader has said why a file is missing or no JSON.
            engine::Log::error(kPath, read ? ": is not an object of boss records" : ": no boss tuning",
                               "; the bosses fight with their built-in tables");
            // An empty object tells the constructor that the failure is already logged, so it does
            // not warn again for each boss.
            return nlohmann::json::object();
        }
        return *read;
    }();
    return file;
}

void BossTuning::Check() {
    // Building the reader is enough: its constructor does the logging.
    for (const char* boss : kBosses) BossTuning{boss};
}

BossTuning::BossTuning(std::string_view boss) : BossTuning(boss, File()) {}

BossTuning::BossTuning(std::string_view boss, const nlohmann::json& file) : boss_(boss) {
    const auto it = file.is_object() ? file.find(boss_) : file.end();
    if (file.is_object() && it != file.end() && it->is_object()) {
        // Points into the caller's json, which must therefore outlive this reader.
        record_ = &*it;
    } else if (file.is_object() && !file.empty()) {
        engine::Log::warning(kPath, ": no record for ", boss_, "; it fights with its built-in tables");
    }
}

const nlohmann::json* BossTuning::Field(std::string_view field) const {
    if (!record_) return nullptr;
    const nlohmann::json* at = record_;
    std::string_view rest = field;
    // For "skill2.m_speedAttack" the first round looks up "skill2" and leaves "m_speedAttack" as
    // the rest; the second finds no dot, takes the whole rest as the key and stops. "levelSkill"
    // needs one round. A missing key, or a step into something that is not an object, makes `at`
    // null and ends the walk.
    while (at) {
        const std::size_t dot = rest.find('.');
        const std::string key(rest.substr(0, dot));
        const auto it = at->is_object() ? at->find(key) : at->end();
        at = at->is_object() && it != at->end() ? &*it : nullptr;
        if (dot == std::string_view::npos) break;
        rest = rest.substr(dot + 1);
    }
    return at;
}

void BossTuning::Refuse(std::string_view field, std::string_view why) const {
    engine::Log::error(kPath, ": ", boss_, ".", field, " ", why, "; keeping the built-in value");
}

void BossTuning::Ints(std::string_view field, std::vector<int>& into, int min) const {
    const nlohmann::json* value = Field(field);
    if (!value) return;
    std::vector<int> read;
    if (!ReadTable(*value, read)) return Refuse(field, "is not a non-empty list of numbers");
    for (int v : read) {
        // One low entry refuses the whole table: with a minimum of 1, the list 3, 0 keeps the
        // built-in values, not just the 3.
        if (v < min) return Refuse(field, "holds " + std::to_string(v) + ", below " + std::to_string(min));
    }
    into = std::move(read);
}

void BossTuning::Floats(std::string_view field, std::vector<float>& into, Bound bound) const {
    const nlohmann::json* value = Field(field);
    if (!value) return;
    std::vector<float> read;
    if (!ReadTable(*value, read)) return Refuse(field, "is not a non-empty list of numbers");
    for (float v : read) {
        // Zero itself is refused here, and again a single bad entry rejects the full list.
        if (bound == Bound::AboveZero && !(v > 0.f)) {
            return Refuse(field, "holds " + std::to_string(v) + ", not above 0");
        }
    }
    into = std::move(read);
}

void BossTuning::Float(std::string_view field, float& into) const {
    const nlohmann::json* value = Field(field);
    if (!value) return;
    // A bare number is required; a one-entry list such as [1.0] is refused.
    if (!value->is_number()) return Refuse(field, "is not a number");
    into = value->get<float>();
}
