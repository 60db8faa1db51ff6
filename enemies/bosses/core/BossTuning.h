#pragma once

#include <nlohmann/json.hpp>

#include <limits>
#include <string>
#include <string_view>
#include <vector>

// Reads one boss's skill tables from Config/Bosses.json over the built-in values its record
// struct carries. The file is outside input: a missing or malformed field (not a non-empty
// list of numbers) keeps the built-in value, with a log line naming the boss and the field.
// Values are taken as they are, 0 included, except where the caller sets a bound: a level
// index below 0 would read before a table, and at 0 the bat's dash speed and shot count and
// Anubis's run speed would keep their skill from ever ending.
class BossTuning final {
public:
    static constexpr const char* kPath = "Config/Bosses.json";
    // The bosses with a record in the file.
    static constexpr const char* kBosses[] = {"BossBat", "BossSkeleton", "BossAnubis"};
    static constexpr int kAnyInt = std::numeric_limits<int>::min();
    enum class Bound { Any, AboveZero };

    // The boss's record ("BossBat", ...); a file or record that is missing is logged once.
    explicit BossTuning(std::string_view boss);

    // A table of level indices or counts, each at least `min`.
    void Ints(std::string_view field, std::vector<int>& into, int min = kAnyInt) const;
    // A table of durations or speeds.
    void Floats(std::string_view field, std::vector<float>& into, Bound bound = Bound::Any) const;
    void Float(std::string_view field, float& into) const;

    // The whole file, as read (tests read other files through Parse).
    static const nlohmann::json& File();
    // Reads the file at start, so that one that is unreadable, not an object of records or
    // without a boss's record is logged then, not first when that boss appears.
    static void Check();
    BossTuning(std::string_view boss, const nlohmann::json& file);

private:
    const nlohmann::json* Field(std::string_view field) const;
    void Refuse(std::string_view field, std::string_view why) const;

    std::string boss_;
    const nlohmann::json* record_ = nullptr;
};
