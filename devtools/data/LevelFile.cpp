/*
 * Loads a level file, lets its waves and difficulties be changed, and writes it back with as
 * little difference as possible. The parsed document is kept next to the typed level: setters
 * write into the existing JSON records, so keys they don't touch survive, and then update the
 * typed copy to match. Text renders the document, and Write puts that text on disk through a
 * temporary file. Two helpers at the end find level files by number or by listing the folder.
 */
#include "devtools/data/LevelFile.h"

#include "devtools/data/CompactJson.h"
#include "foundation/core/enums/EnumNames.h"
#include "foundation/data/DataReader.h"
#include "foundation/data/RecordRead.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace devtools {
namespace {

// The float as its shortest decimal, so 3.1f is written 3.1 and not 3.0999999046.
double Shortest(float value) {
    char text[32];
    // The shortest form of a float is well under 32 characters, which leaves room for the
    // terminator that strtod needs.
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    *end = '\0';
    return std::strtod(text, nullptr);
}

// A whole value stays an integer where the file had one.
void PutFloat(Json& slot, float value) {
    // A slot holding 3 takes 4.0 as 4 and 3.5 as 3.5. A slot holding 3.0, or a new one, gets a
    // decimal form even for a whole value.
    if (slot.is_number_integer() && std::floor(value) == value) {
        slot = static_cast<long long>(value);
    } else {
        slot = Shortest(value);
    }
}

void PutInt(Json& slot, int value) { slot = value; }

template <std::size_t N>
void PutFloats(Json& slot, const float (&values)[N]) {
    // An array of the right length is kept, so each number can keep its integer or decimal form;
    // anything else starts over empty.
    if (!slot.is_array() || slot.size() != N) slot = Json::array();
    for (std::size_t i = 0; i < N; ++i) {
        if (slot.size() <= i) slot.push_back(Shortest(values[i]));
        PutFloat(slot[i], values[i]);
    }
}

void PutVec3(Json& slot, engine::Vec3 v) {
    const float values[] = {v.x, v.y, v.z};
    PutFloats(slot, values);
}

void PutVec2(Json& slot, engine::Vec2 v) {
    const float values[] = {v.x, v.y};
    PutFloats(slot, values);
}

// The item at index of a list as it was, or a new record.
Json Previous(const Json& list, std::size_t index) {
    // Records are matched by position, not by id. Past the end of the old list, or where the old
    // item isn't an object, the caller starts from an empty record.
    if (list.is_array() && index < list.size() && list[index].is_object()) return list[index];
    return Json::object();
}

// Works on its own copy of the old record: known keys are overwritten in place and other keys pass
// through.
Json EnemyJson(Json entry, const EnemyData& data) {
    PutInt(entry["id"], data.id);
    PutInt(entry["level"], data.level);
    PutFloat(entry["timeOut"], data.timeOut);
    PutVec3(entry["pos"], data.pos);
    PutFloat(entry["scale"], data.scale);
    return entry;
}

Json WaveJson(Json wave, const WaveData& data) {
    PutInt(wave["id"], data.id);
    PutVec3(wave["pos"], data.pos);
    PutFloat(wave["length"], data.length);
    PutFloat(wave["borderL"], data.borderL);
    PutFloat(wave["borderR"], data.borderR);
    PutFloat(wave["healthScale"], data.healthScale);
    PutFloat(wave["delay"], data.delay);
    // Copied before listEnemyData is replaced below, since the new entries are built from the old
    // ones.
    const Json previous = wave.value("listEnemyData", Json::array());
    Json enemies = Json::array();
    // The new list has exactly as many entries as the data, so old entries beyond that are
    // dropped.
    for (std::size_t i = 0; i < data.listEnemyData.size(); ++i) {
        enemies.push_back(EnemyJson(Previous(previous, i), data.listEnemyData[i]));
    }
    wave["listEnemyData"] = std::move(enemies);
    if (!wave.contains("isEndless")) wave["isEndless"] = data.isEndless;
    return wave;
}

void PutDrop(Json& slot, const StoneDropConfig& drop) {
    if (!slot.is_object()) slot = Json::object();
    PutVec2(slot["rangeStone"], drop.rangeStone);
    PutVec2(slot["rangeTypeStone"], drop.rangeTypeStone);
    PutFloat(slot["percentCommon"], drop.percentCommon);
    PutFloat(slot["percentRare"], drop.percentRare);
    PutFloat(slot["percentSuperRare"], drop.percentSuperRare);
    PutFloat(slot["percentEpic"], drop.percentEpic);
}

} // namespace

// Gives nothing, with error set, if the file can't be opened or isn't a JSON object. Problems with
// single fields are collected in problems_ and don't stop the read.
std::optional<LevelFile> LevelFile::Read(const fs::path& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path.string() + ": cannot be read";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    LevelFile file;
    file.path_ = path;
    file.original_ = text.str();
    // The last argument turns exceptions off, so bad JSON comes back as a discarded value and is
    // handled below.
    file.document_ = Json::parse(file.original_, nullptr, false);
    if (file.document_.is_discarded() || !file.document_.is_object()) {
        error = path.string() + ": not a JSON object";
        return std::nullopt;
    }
    // The record reader works on this unordered form, while document_ keeps the file's key order
    // for writing. The text has parsed once already, so this parse doesn't fail on syntax.
    const auto plain = nlohmann::json::parse(file.original_);
    DataFileReader source(path.string(), file.problems_);
    // The level is named after its file: Level_03.json gives Level_03.
    file.level_.name = path.stem().string();
    file.level_.sourceFile = path.string();
    RecordReader reader(source, file.level_.name, plain);
    RecordRead::ReadFields(reader, file.level_, RecordRead::KeyNaming::Replace);
    return file;
}

// Replaces the whole list in both the document and the typed level, which must stay in step. An
// empty vector leaves an empty list.
void LevelFile::SetWaves(const std::vector<WaveData>& waves) {
    const Json previous = document_.value("listWave", Json::array());
    Json list = Json::array();
    for (std::size_t i = 0; i < waves.size(); ++i) list.push_back(WaveJson(Previous(previous, i), waves[i]));
    document_["listWave"] = std::move(list);
    level_.listWave = waves;
}

// Changes an existing difficulty and never adds one. It returns false if the typed level or the
// document has no entry for it, and the typed entry changes only once the matching JSON record has
// been written.
bool LevelFile::SetDifficulty(const LevelDifficultData& data) {
    auto entry = std::find_if(level_.levelDifficult.begin(), level_.levelDifficult.end(),
                               [&](const LevelDifficultData& d) { return d.difficult == data.difficult; });
    if (entry == level_.levelDifficult.end() || !document_["levelDifficult"].is_array()) return false;
    const std::string name(enumName(data.difficult));
    for (Json& slot : document_["levelDifficult"]) {
        if (!slot.is_object() || slot.value("difficult", "") != name) continue;
        PutInt(slot["levelBonus"], data.levelBonus);
        PutFloat(slot["speedAttackBonus"], data.speedAttackBonus);
        PutFloat(slot["speedMoveBonus"], data.speedMoveBonus);
        PutDrop(slot["stoneDropConfig"], data.stoneDropConfig);
        PutInt(slot["coinReward"], data.coinReward);
        PutDrop(slot["stoneReward"], data.stoneReward);
        *entry = data;
        return true;
    }
    return false;
}

std::string LevelFile::Text() const { return CompactJson(document_); }

bool LevelFile::Write(const fs::path& path, std::string& error) const {
    // The temporary file lies beside the target, so the rename stays within one folder and the old
    // file remains whole until the new text is complete.
    const fs::path temporary = path.string() + ".writing";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << Text();
        // Closed before the check so that a failure while flushing the last bytes is noticed too.
        out.close();
        if (!out) {
            error = temporary.string() + ": cannot be written";
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temporary, path, ec);
    if (ec) {
        // The target was not replaced, so the finished temporary file is cleared away.
        fs::remove(temporary, ec);
        error = path.string() + ": cannot be replaced";
        return false;
    }
    return true;
}

fs::path LevelPath(const std::string& name, const fs::path& assets) {
    int number = 0;
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), number);
    // The whole name must be a number from 1 to 99: "7" gives Level_07.json in the levels folder,
    // while "100" or "7b" is taken as a path as it stands.
    if (ec == std::errc{} && end == name.data() + name.size() && number > 0 && number < 100) {
        char file[32];
        std::snprintf(file, sizeof file, "Level_%02d.json", number);
        return assets / "Data" / "Levels" / file;
    }
    return name;
}

std::vector<fs::path> LevelPaths(const fs::path& assets) {
    std::vector<fs::path> out;
    std::error_code ec;
    // With the error code form a missing folder gives an empty list instead of an exception, and
    // an error midway ends the walk with what was found.
    for (fs::directory_iterator it(assets / "Data" / "Levels", ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() == ".json") out.push_back(it->path());
    }
    // Directory order is unspecified. Two-digit names sort by number, with Level_02 ahead of
    // Level_10.
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace devtools
