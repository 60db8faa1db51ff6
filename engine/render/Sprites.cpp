/*
 * Resolves sprite names to shared, read-only sprites and remembers the results in one process-wide
 * registry. A lookup tries the cache, then a PNG, then the shape entries, which are parsed when
 * the first name without a usable PNG needs them. Sprites::get caches a placeholder when all of
 * these fail, so the file checks and the warning are not repeated for that name. The registry has
 * no lock, so calls from several threads need outside synchronisation.
 */
#include "engine/render/Sprites.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/TextFile.h"
#include "engine/render/PngHeader.h"
#include "engine/render/SpriteShapeData.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <unordered_map>
#include <unordered_set>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Placeholders are recognised by the address of the sprite object, not by colour or name, so a
// real magenta sprite is not mistaken for one.
struct Registry {
    std::unordered_map<std::string, std::shared_ptr<const Sprite>> cache;
    std::unordered_map<std::string, nlohmann::json> shapes;
    std::unordered_set<const Sprite*> placeholders;
    bool shapesLoaded = false;
};

Registry& registry() {
    static Registry r;
    return r;
}

fs::path spritesDir() { return fs::path(Paths::assetsDir()) / "Sprites"; }

void loadShapes(Registry& r) {
    // Set before the read, so a missing or broken file is not tried again for every further name;
    // clear() resets it.
    r.shapesLoaded = true;
    fs::path path = spritesDir() / "shapes.json";
    auto read = TextFile::readJson(path.string(), "sprite shapes", {.missingIsNormal = true});
    if (read.problem == TextFile::Problem::Missing) return;
    // A failed read becomes a JSON null here, which is not an object and so ends in the error
    // below.
    nlohmann::json doc = std::move(read.json).value_or(nlohmann::json());
    if (!doc.is_object()) {
        Log::error("shapes.json: ", path.string(), " is not a JSON object; no shape sprites loaded");
        return;
    }
    for (auto& [name, entry] : doc.items()) r.shapes.emplace(name, std::move(entry));
}

// Sprite names are paths below assets/Sprites; anything that could leave it is refused.
bool safeName(const std::string& name) {
    // The check goes by whole path parts: "a/../b" is refused, while "a..b" is an ordinary name.
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
    for (const auto& part : fs::path(name)) {
        if (part == "..") return false;
    }
    return true;
}

// Null both for a missing file and for one whose size can't be read; in either case resolve goes
// on to the shape entries.
std::shared_ptr<const Sprite> fromPng(const std::string& name) {
    fs::path relative = fs::path("Sprites") / (name + ".png");
    fs::path full = fs::path(Paths::assetsDir()) / relative;
    std::error_code ec;
    // With an error_code a file system failure counts as "no such file" instead of throwing.
    if (!fs::is_regular_file(full, ec)) return nullptr;
    std::optional<PngSize> size = readPngSize(full.string());
    if (!size) {
        Log::warning("sprite '", name, "': ", full.string(), " is not a readable PNG");
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->imagePath = relative.generic_string();
    sprite->pixelSize = {static_cast<float>(size->width), static_cast<float>(size->height)};
    return sprite;
}

std::shared_ptr<const Sprite> placeholder(Registry& r, const std::string& name) {
    Log::warning("sprite '", name, "' not found (no PNG under ", spritesDir().string(),
                 " and no shapes.json entry); drawing a magenta placeholder");
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->shape.fill = Sprites::kPlaceholderColor;
    r.placeholders.insert(sprite.get());
    return sprite;
}

// A cached sprite, else one read from the assets (and cached); null when there is none.
std::shared_ptr<const Sprite> resolve(Registry& r, const std::string& name) {
    // The cache comes before the name check, so a sprite registered in code is found even under a
    // name that is no valid path.
    if (auto it = r.cache.find(name); it != r.cache.end()) return it->second;
    if (!safeName(name)) return nullptr;
    std::shared_ptr<const Sprite> found = fromPng(name);
    if (!found) {
        if (!r.shapesLoaded) loadShapes(r);
        if (auto it = r.shapes.find(name); it != r.shapes.end()) {
            found = std::make_shared<Sprite>(spriteFromShapeJson(name, it->second));
        }
    }
    // A miss is not stored, so asking exists() about an unknown name creates no placeholder.
    if (found) r.cache.emplace(name, found);
    return found;
}

} // namespace

std::shared_ptr<const Sprite> Sprites::get(const std::string& name) {
    Registry& r = registry();
    if (auto found = resolve(r, name)) return found;
    if (!safeName(name)) Log::warning("sprite name '", name, "' is not a path inside assets/Sprites");
    auto made = placeholder(r, name);
    r.cache.emplace(name, made);
    return made;
}

// Replaces the cache entry only: whoever holds the earlier pointer keeps the earlier sprite.
std::shared_ptr<const Sprite> Sprites::add(Sprite sprite) {
    auto shared = std::make_shared<const Sprite>(std::move(sprite));
    registry().cache[shared->name] = shared;
    return shared;
}

bool Sprites::exists(const std::string& name) {
    Registry& r = registry();
    auto found = resolve(r, name);
    // Once get() has made a placeholder for a name, resolve finds it in the cache, so a non-null
    // result alone does not prove that the sprite exists.
    return found && !r.placeholders.count(found.get());
}

bool Sprites::isPlaceholder(const Sprite& sprite) { return registry().placeholders.count(&sprite) > 0; }

// Sprites already handed out live on through their shared pointers, but the next get() of the same
// name makes a new object.
void Sprites::clear() { registry() = Registry{}; }

} // namespace engine
