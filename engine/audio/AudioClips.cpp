/*
 * Resolves a sound name to a shared clip through a cache that belongs to one assets folder. A
 * lookup tries the cache, then checks the name, then looks for a .wav, a .ogg and a synth entry.
 * get() stores whatever comes out, silent clips included, so a name that failed is not searched
 * for again until clear() or a change of folder. The clips, the parsed table and the warned names
 * live in one static object without locking.
 */
#include "engine/audio/AudioClips.h"

#include "engine/audio/OggInfo.h"
#include "engine/audio/Synth.h"
#include "engine/audio/WavCodec.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/TextFile.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace fs = std::filesystem;

namespace engine {
namespace {

struct Registry {
    std::string assetsDir;
    // Empty until a lookup first needs it. Afterwards an empty object also stands for a missing or
    // unusable file, so the file is not read again.
    std::optional<nlohmann::json> synth;
    std::unordered_map<std::string, ClipPtr> clips;
    // Shared by the silent fallbacks and by .ogg files of unknown length, so a name gives at most
    // one warning of either kind.
    std::unordered_set<std::string> warned;
};

// Compares the folder on each access and starts over when it differs, so clips of the old folder,
// those registered through add() included, are not served for the new one.
Registry& registry() {
    static Registry r;
    std::string dir = Paths::assetsDir();
    if (dir != r.assetsDir) {
        r = Registry{};
        r.assetsDir = std::move(dir);
    }
    return r;
}

bool validName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find(':') != std::string_view::npos)
        return false;
    // The bound includes size() so that a trailing slash yields one last empty part and is
    // refused: in "music/" the second round starts at 6, the size, and finds nothing.
    for (std::size_t start = 0; start <= name.size();) {
        std::size_t end = std::min(name.find('/', start), name.size());
        std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

fs::path soundsDir(const Registry& r) { return fs::path(r.assetsDir) / "sounds"; }

std::optional<std::vector<std::uint8_t>> readFile(const fs::path& path) {
    // A folder opens as a stream and throws once read.
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

const nlohmann::json& synthTable(Registry& r) {
    if (r.synth) return *r.synth;
    // Set before reading, so a missing or malformed file leaves a valid empty table behind.
    r.synth = nlohmann::json::object();
    fs::path path = soundsDir(r) / "synth.json";
    auto read = TextFile::readJson(path.string(), "sound descriptions", {.missingIsNormal = true});
    if (read.problem == TextFile::Problem::Missing) return *r.synth;
    auto parsed = std::move(read.json).value_or(nlohmann::json());
    if (!parsed.is_object()) {
        Log::error("sound descriptions ", path.string(), " are not a JSON object; no synthesized sounds");
    } else {
        r.synth = std::move(parsed);
    }
    return *r.synth;
}

ClipPtr silence(Registry& r, const std::string& name, const std::string& why) {
    if (r.warned.insert(name).second) Log::warning("sound '", name, "' ", why, "; it stays silent");
    return AudioClip::silent(name);
}

ClipPtr loadWav(Registry& r, const std::string& name, const fs::path& path) {
    auto bytes = readFile(path);
    if (!bytes) return silence(r, name, "cannot be read from " + path.string());
    std::string error;
    if (auto clip = wav::decode(name, *bytes, error)) return clip;
    Log::error("sound file ", path.string(), ": ", error);
    return silence(r, name, "failed to load");
}

ClipPtr loadOgg(Registry& r, const std::string& name, const fs::path& path) {
    auto bytes = readFile(path);
    if (!bytes) return silence(r, name, "cannot be read from " + path.string());
    auto seconds = ogg::length(*bytes);
    // An unknown length does not make the clip silent: it keeps its path and reports 0. The name
    // enters the warned set only when the length is missing, as the test for it comes first.
    if (!seconds && r.warned.insert(name).second)
        Log::warning("sound file ", path.string(), ": length unknown (not an Ogg Vorbis or Opus stream); reported as 0");
    return AudioClip::encoded(name, path.string(), seconds.value_or(0.0));
}

ClipPtr load(Registry& r, const std::string& name) {
    if (!validName(name)) return silence(r, name, "is not a valid sound name");
    std::error_code ec;
    fs::path base = soundsDir(r) / name;
    // concat appends to the name, where replacing the extension would cut one that has a dot:
    // "step.1" becomes "step.1.wav", not "step.wav".
    if (fs::path wav = fs::path(base).concat(".wav"); fs::is_regular_file(wav, ec)) return loadWav(r, name, wav);
    if (fs::path ogg = fs::path(base).concat(".ogg"); fs::is_regular_file(ogg, ec)) return loadOgg(r, name, ogg);
    const auto& table = synthTable(r);
    if (auto it = table.find(name); it != table.end()) return SynthSound::fromJson(name, *it).render(name);
    return silence(r, name, "is unknown (no file in assets/sounds and no entry in synth.json)");
}

} // namespace

ClipPtr AudioClips::get(std::string_view name) {
    Registry& r = registry();
    std::string key(name);
    if (auto it = r.clips.find(key); it != r.clips.end()) return it->second;
    ClipPtr clip = load(r, key);
    r.clips.emplace(std::move(key), clip);
    return clip;
}

bool AudioClips::exists(std::string_view name) {
    Registry& r = registry();
    std::string key(name);
    // Before get() has run, the presence of a file is enough for true; afterwards a cached silent
    // clip makes the answer false.
    if (auto it = r.clips.find(key); it != r.clips.end()) return !it->second->isSilent();
    if (!validName(key)) return false;
    std::error_code ec;
    fs::path base = soundsDir(r) / key;
    if (fs::is_regular_file(fs::path(base).concat(".wav"), ec)) return true;
    if (fs::is_regular_file(fs::path(base).concat(".ogg"), ec)) return true;
    return synthTable(r).contains(key);
}

void AudioClips::add(ClipPtr clip) {
    if (!clip) return;
    // std::move is only a cast here; the pointer is emptied by the assignment itself, after
    // clip->name() has been read for the key.
    registry().clips[clip->name()] = std::move(clip);
}

void AudioClips::clear() {
    Registry& r = registry();
    r = Registry{};
    // With the folder already set, the next registry() call finds it unchanged and does not reset
    // again.
    r.assetsDir = Paths::assetsDir();
}

} // namespace engine
