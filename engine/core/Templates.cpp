/*
 * Keeps hierarchy builders by path and runs them on fresh root objects. Both instantiate() forms
 * take a copy of the builder with its extensions and hand it to build(), which holds the hierarchy
 * inactive until the builder returns. The registry is shared by the process and independent of any
 * runtime.
 */
#include "engine/core/Templates.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include <map>
#include <optional>
#include <vector>

namespace engine {
namespace {

struct Entry {
    Templates::Builder builder;
    std::vector<Templates::Builder> extensions;
};

// std::less<> lets find() take a string_view without making a temporary string.
std::map<std::string, Entry, std::less<>>& registry() {
    static std::map<std::string, Entry, std::less<>> entries;
    return entries;
}

// The template's builder followed by its extensions, copied so that a builder that registers
// or removes templates cannot pull them from under the build.
std::optional<Templates::Builder> builderOf(std::string_view path) {
    auto it = registry().find(path);
    if (it == registry().end()) {
        Log::error("object template not found: ", path);
        return std::nullopt;
    }
    if (it->second.extensions.empty()) return it->second.builder;
    return [entry = it->second](Object& root) {
        entry.builder(root);
        for (const Templates::Builder& extension : entry.extensions) extension(root);
    };
}

// "Prefabs/Panel/ConfirmBox" gives "ConfirmBox"; a path without a slash is returned whole.
std::string lastPart(std::string_view path) {
    auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

} // namespace

bool Templates::add(std::string path, Builder builder) {
    if (has(path)) {
        Log::error("object template registered twice: ", path, "; the first one stays");
        return false;
    }
    registry().emplace(std::move(path), Entry{std::move(builder), {}});
    return true;
}

// Affects later instantiations only; a build under way holds its own copy of the extensions.
bool Templates::extend(std::string_view path, Builder extension) {
    auto it = registry().find(path);
    if (it == registry().end()) {
        Log::error("object template to extend is not registered: ", path);
        return false;
    }
    it->second.extensions.push_back(std::move(extension));
    return true;
}

bool Templates::has(std::string_view path) { return registry().find(path) != registry().end(); }

void Templates::remove(std::string_view path) {
    auto it = registry().find(path);
    // Erased through the iterator, since erasing by key would need a std::string.
    if (it != registry().end()) registry().erase(it);
}

void Templates::clear() { registry().clear(); }

Object& Templates::build(std::string name, const Builder& builder, Object* parent) {
    Object& root = Object::create(std::move(name), parent);
    // The root was just made active; undo that silently and wake everything after the build.
    root.building_ = true;
    root.refreshActive();
    builder(root);
    // Must be cleared before the second refreshActive(), which would otherwise leave the hierarchy
    // asleep.
    root.building_ = false;
    root.refreshActive();
    return root;
}

Object* Templates::instantiate(std::string_view path, Object* parent) {
    std::optional<Builder> builder = builderOf(path);
    if (!builder) return nullptr;
    return &build(lastPart(path), *builder, parent);
}

Object* Templates::instantiate(std::string_view path, Vec3 position, float rotationZ, Object* parent) {
    std::optional<Builder> builder = builderOf(path);
    if (!builder) return nullptr;
    // Placement is part of the build, so awake and onEnable already see the final position. It
    // follows the template's builder and extensions and therefore overrides the position and
    // rotation they set on the root. Capturing by reference works because build() calls the lambda
    // before it returns.
    return &build(lastPart(path), [&](Object& root) {
        (*builder)(root);
        root.transform().setPosition(position);
        root.transform().setRotationZ(rotationZ);
    }, parent);
}

} // namespace engine
