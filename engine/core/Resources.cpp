/*
 * Turns asset-relative paths into files under Paths::assetsDir() and reads them as text or JSON.
 * Each public method starts with resolve(), which judges the path by its text alone and logs a
 * refusal, so a refused path never reaches the disk. The loaders then test for a regular file
 * before handing over to TextFile, which gives a missing asset its own log message. No state is
 * kept here between calls.
 */
#include "engine/core/Resources.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/TextFile.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace engine {
namespace {

// Why a path is refused, or null when it is fine.
const char* refusal(std::string_view path) {
    if (path.empty()) return "empty";
    if (path.find('\0') != std::string_view::npos) return "contains NUL";
    if (path.find('\\') != std::string_view::npos) return "contains a backslash";
    if (path.front() == '/') return "absolute";
    // Compares whole segments, so "Data/../x" is refused at its second segment while "Data/a..b"
    // passes. On the last segment end is npos, and substr cuts the oversized length to what
    // remains.
    for (std::size_t start = 0;;) {
        const std::size_t end = path.find('/', start);
        if (path.substr(start, end - start) == "..") return "leaves the assets folder";
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return nullptr;
}

// A NUL would cut the log line short.
std::string printable(std::string_view path) {
    std::string out;
    for (char c : path) {
        if (c == '\0') {
            out += "\\0";
        } else {
            out += c;
        }
    }
    return out;
}

std::optional<fs::path> resolve(std::string_view relPath) {
    if (const char* why = refusal(relPath)) {
        Log::error("Resources: refused asset path \"", printable(relPath), "\" (", why, ")");
        return std::nullopt;
    }
    return fs::path(Paths::assetsDir()) / fs::path(std::string(relPath));
}

bool isFile(const fs::path& path) {
    // The error_code overload reports a failed lookup as false instead of throwing.
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

constexpr std::string_view kWhat = "Resources: asset";

std::optional<std::string> readFile(const fs::path& path) { return TextFile::read(path.string(), kWhat); }

std::optional<nlohmann::json> readJsonFile(const fs::path& path) { return TextFile::readJson(path.string(), kWhat); }

} // namespace

std::optional<std::string> Resources::loadText(std::string_view relPath) {
    const auto path = resolve(relPath);
    if (!path) return std::nullopt;
    if (!isFile(*path)) {
        Log::error("Resources: asset not found: ", relPath);
        return std::nullopt;
    }
    return readFile(*path);
}

std::optional<nlohmann::json> Resources::loadJson(std::string_view relPath) {
    const auto path = resolve(relPath);
    if (!path) return std::nullopt;
    std::string name(relPath);
    fs::path file = *path;
    if (!isFile(file)) {
        name += ".json";
        // Appends to the file name itself, where the / operator would add a new path component:
        // Data/GameDB becomes Data/GameDB.json.
        file += ".json";
        if (!isFile(file)) {
            Log::error("Resources: asset not found: ", relPath, " (nor ", name, ")");
            return std::nullopt;
        }
    }
    return readJsonFile(file);
}

std::vector<Resources::JsonFile> Resources::loadJsonDir(std::string_view relDir) {
    const auto dir = resolve(relDir);
    if (!dir) return {};
    std::error_code ec;
    if (!fs::is_directory(*dir, ec)) {
        Log::error("Resources: asset folder not found: ", relDir);
        return {};
    }
    std::vector<fs::path> files;
    // A failed increment sets ec and ends the loop, and the check below then drops the partial
    // list. isFile() has an error_code of its own, so testing an entry can't overwrite the
    // listing's result.
    for (fs::directory_iterator it(*dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() == ".json" && isFile(it->path())) files.push_back(it->path());
    }
    if (ec) {
        Log::error("Resources: cannot list asset folder ", relDir, ": ", ec.message());
        return {};
    }
    // Directory iteration has no specified order, so sorting keeps the result the same across
    // machines.
    std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });

    std::vector<JsonFile> out;
    for (const auto& file : files) {
        if (auto json = readJsonFile(file)) out.push_back({file.stem().string(), std::move(*json)});
    }
    return out;
}

bool Resources::exists(std::string_view relPath) {
    const auto path = resolve(relPath);
    std::error_code ec;
    // A missing path gives a quiet false, but a refused one is still logged by resolve().
    return path && fs::exists(*path, ec);
}

std::string Resources::fullPath(std::string_view relPath) {
    const auto path = resolve(relPath);
    // Normalizing works on the text only, turning "Data/./a.json" into "Data/a.json" without
    // needing the file to exist.
    return path ? path->lexically_normal().string() : std::string();
}

} // namespace engine
