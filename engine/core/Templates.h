#pragma once

#include "engine/core/Math.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Object;

// Object templates ("prefabs"): builders registered by path, e.g. "Prefabs/Panel/ConfirmBox".
// Instantiating runs the builder on a fresh root named after the path's last part; the
// hierarchy wakes (awake, onEnable) only once the builder is done, so components can find
// each other in awake.
class Templates final {
public:
    using Builder = std::function<void(Object& root)>;

    static void add(std::string path, Builder builder);
    static bool has(std::string_view path);
    static void remove(std::string_view path);
    static void clear();

    // Unknown paths log an error and return null.
    static Object* instantiate(std::string_view path, Object* parent = nullptr);
    static Object* instantiate(std::string_view path, Vec3 position, float rotationZ = 0.f,
                               Object* parent = nullptr);

    // Builds an unregistered hierarchy with the same wake-after-build rule.
    static Object& build(std::string name, const Builder& builder, Object* parent = nullptr);
};

} // namespace engine
