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

    // A path already registered is an error naming it: the first builder stays and this is false.
    static bool add(std::string path, Builder builder);
    // Builds on a registered template on purpose: extensions run after its builder, in the
    // order added, each time it is instantiated. An unknown path is an error naming it.
    static bool extend(std::string_view path, Builder extension);
    static bool has(std::string_view path);
    // Forgets the template and its extensions.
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
