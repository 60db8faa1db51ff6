#include "engine/core/Templates.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include <map>

namespace engine {
namespace {

std::map<std::string, Templates::Builder, std::less<>>& registry() {
    static std::map<std::string, Templates::Builder, std::less<>> builders;
    return builders;
}

std::string lastPart(std::string_view path) {
    auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

} // namespace

void Templates::add(std::string path, Builder builder) { registry()[std::move(path)] = std::move(builder); }

bool Templates::has(std::string_view path) { return registry().find(path) != registry().end(); }

void Templates::remove(std::string_view path) {
    auto it = registry().find(path);
    if (it != registry().end()) registry().erase(it);
}

void Templates::clear() { registry().clear(); }

Object& Templates::build(std::string name, const Builder& builder, Object* parent) {
    Object& root = Object::create(std::move(name), parent);
    // The root was just made active; undo that silently and wake everything after the build.
    root.building_ = true;
    root.refreshActive();
    builder(root);
    root.building_ = false;
    root.refreshActive();
    return root;
}

Object* Templates::instantiate(std::string_view path, Object* parent) {
    auto it = registry().find(path);
    if (it == registry().end()) {
        Log::error("object template not found: ", path);
        return nullptr;
    }
    Builder builder = it->second;
    return &build(lastPart(path), builder, parent);
}

Object* Templates::instantiate(std::string_view path, Vec3 position, float rotationZ, Object* parent) {
    auto it = registry().find(path);
    if (it == registry().end()) {
        Log::error("object template not found: ", path);
        return nullptr;
    }
    Builder builder = it->second;
    return &build(lastPart(path), [&](Object& root) {
        builder(root);
        root.transform().setPosition(position);
        root.transform().setRotationZ(rotationZ);
    }, parent);
}

} // namespace engine
