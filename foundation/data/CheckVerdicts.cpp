#include "foundation/data/CheckVerdicts.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/TextFile.h"

#include <nlohmann/json.hpp>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A 64-bit running hash over whole words: each step (h ^ w) * odd is one-to-one in h for a given
// word, so a file that differs in any one word always ends elsewhere.
class Hash final {
public:
    void Add(std::string_view bytes) {
        std::size_t i = 0;
        for (; i + 8 <= bytes.size(); i += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes.data() + i, 8);
            Mix(word);
        }
        std::uint64_t tail = 0;
        std::memcpy(&tail, bytes.data() + i, bytes.size() - i);
        Mix(tail ^ (static_cast<std::uint64_t>(bytes.size()) << 56));
    }
    void Add(std::uintmax_t number) { Mix(static_cast<std::uint64_t>(number)); }
    std::string Hex() const {
        char text[17];
        std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h_));
        return text;
    }

private:
    void Mix(std::uint64_t word) {
        h_ = (h_ ^ word) * 0x100000001b3ull;
        h_ ^= h_ >> 29;
    }
    std::uint64_t h_ = 0xcbf29ce484222325ull;
};

// Every regular file below the assets folder in name order, its path and bytes.
void AddAssets(Hash& hash) {
    const fs::path root = engine::Paths::assetsDir();
    std::error_code ec;
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec)) files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    const std::string rootName = root.generic_string();
    hash.Add(rootName);
    std::string bytes;
    for (const fs::path& file : files) {
        // The walk's paths are the root's followed by the file's own.
        hash.Add(std::string_view(file.generic_string()).substr(rootName.size()));
        std::ifstream in(file, std::ios::binary);
        bytes.resize(static_cast<std::size_t>(fs::file_size(file, ec)));
        if (ec || !in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) bytes.clear();
        hash.Add(bytes);
    }
}

// The running program by its file's size and time: a new build may check differently.
void AddBuild(Hash& hash) {
    std::error_code ec;
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return;
    hash.Add(program.generic_string());
    hash.Add(fs::file_size(program, ec));
    hash.Add(static_cast<std::uintmax_t>(fs::last_write_time(program, ec).time_since_epoch().count()));
}

fs::path VerdictFile(std::string_view name) {
    return fs::path(engine::Paths::dataDir()) / "checks" / (std::string(name) + ".json");
}

std::optional<DataProblems> Read(const fs::path& file, const std::string& version) {
    auto read = engine::TextFile::readJson(file.string(), "remembered data check", {.missingIsNormal = true});
    if (!read.json) return std::nullopt;
    const nlohmann::json& doc = *read.json;
    if (!doc.is_object() || doc.value("version", std::string()) != version) return std::nullopt;
    const auto problems = doc.find("problems");
    if (problems == doc.end() || !problems->is_array()) return std::nullopt;
    DataProblems out;
    for (const nlohmann::json& p : *problems) {
        if (!p.is_array() || p.size() != 4 || !std::all_of(p.begin(), p.end(), [](const auto& s) { return s.is_string(); }))
            return std::nullopt;
        out.push_back({p[0].get<std::string>(), p[1].get<std::string>(), p[2].get<std::string>(), p[3].get<std::string>()});
    }
    return out;
}

// Written beside (under a name of this process's, as games may start side by side) and renamed
// into place, so a start cut off while writing leaves the old verdict or none, never half of one.
void Write(const fs::path& file, const std::string& version, const DataProblems& problems) {
    nlohmann::json list = nlohmann::json::array();
    for (const DataProblem& p : problems) list.push_back({p.file, p.record, p.field, p.message});
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    const fs::path part = file.string() + "." + std::to_string(::getpid()) + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out << nlohmann::json{{"version", version}, {"problems", list}}.dump();
        if (!out) {
            engine::Log::warning("data check: cannot remember the verdict in ", part.string(), "; the next start checks again");
            fs::remove(part, ec);
            return;
        }
    }
    fs::rename(part, file, ec);
    if (ec) fs::remove(part, ec);
}

} // namespace

namespace CheckVerdicts {

std::string DataVersion(std::string_view scope) {
    Hash hash;
    hash.Add(scope);
    AddBuild(hash);
    AddAssets(hash);
    return hash.Hex();
}

DataProblems Remembered(std::string_view name, std::string_view scope, const std::function<DataProblems()>& check) {
    const std::string version = DataVersion(scope);
    const fs::path file = VerdictFile(name);
    if (std::optional<DataProblems> known = Read(file, version)) return *std::move(known);
    DataProblems problems = check();
    Write(file, version, problems);
    return problems;
}

} // namespace CheckVerdicts
