/*
 * Searches the JSON files under a data folder for strings that name sprites and reports those the
 * sprite system does not know. It works on the raw JSON instead of the typed tables, so a sprite
 * name is found in whatever field it sits. Files are collected, sorted and parsed, then a Walker
 * descends through each document, building the record and field names for its problems on the way.
 */
#include "foundation/data/SpriteCheck.h"

#include "engine/render/Sprites.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr std::string_view kPrefix = "Sprites/";

class Walker {
public:
    Walker(std::string file, DataProblems& out) : file_(std::move(file)), out_(out) {}

    // `record` is the outermost list entry the value sits in ("listSkill[3] ID 4"), `field`
    // the keys below it.
    void walk(const json& value, const std::string& record, const std::string& field) {
        if (value.is_string()) {
            const auto& name = value.get_ref<const std::string&>();
            if (name.starts_with(kPrefix) && !engine::Sprites::exists(name)) {
                out_.push_back({file_, record, field,
                                "sprite \"" + name + "\" has no PNG under assets/Sprites and no shape in shapes.json"});
            }
        } else if (value.is_array()) {
            for (std::size_t i = 0; i < value.size(); ++i) {
                std::string index = "[" + std::to_string(i) + "]";
                // Only the outermost object in a list becomes the record, and the field path
                // restarts there. Deeper lists extend the field instead, giving record
                // "listSkill[3] ID 4" with a field such as "parts[1].icon".
                if (record.empty() && value[i].is_object()) {
                    walk(value[i], field + index + idOf(value[i]), "");
                } else {
                    walk(value[i], record, field + index);
                }
            }
        } else if (value.is_object()) {
            for (const auto& [key, item] : value.items()) walk(item, record, field.empty() ? key : field + "." + key);
        }
    }

private:
    static std::string idOf(const json& record) {
        // A missing or non-integer ID leaves just the index as the name.
        auto it = record.find("ID");
        return it != record.end() && it->is_number_integer() ? " ID " + std::to_string(it->get<long long>()) : "";
    }

    std::string file_;
    DataProblems& out_;
};

} // namespace

DataProblems SpriteCheck(const std::string& dataDir) {
    DataProblems out;
    std::error_code ec;
    // A missing folder yields an empty result, not a problem.
    if (!fs::is_directory(dataDir, ec)) return out;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(dataDir, ec)) {
        if (entry.is_regular_file(ec) && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // Directory iteration order is unspecified; sorting keeps the report order stable between
    // runs.
    std::sort(files.begin(), files.end());
    for (const fs::path& path : files) {
        std::ifstream in(path);
        // With exceptions switched off, a syntax error yields a discarded value, tested below.
        json doc = json::parse(in, nullptr, false);
        // Unreadable files are the loader's to report.
        if (doc.is_discarded()) continue;
        // Named from the assets folder, as the loader names its files ("Data/GameDB/...").
        Walker(fs::relative(path, fs::path(dataDir).parent_path(), ec).generic_string(), out).walk(doc, "", "");
    }
    return out;
}
