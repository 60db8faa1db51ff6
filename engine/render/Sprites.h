#pragma once

#include "engine/render/Sprite.h"

#include <memory>
#include <string>

namespace engine {

// The game's sprites by name. A name resolves, in order, to a sprite registered in code,
// assets/Sprites/<name>.png (its size read from the PNG header, 100 pixels per unit,
// centred pivot), or an entry of assets/Sprites/shapes.json. Results are cached, so a
// name always gives the same sprite. An unknown name is logged once and gives a magenta
// placeholder rectangle: never null.
class Sprites final {
public:
    static std::shared_ptr<const Sprite> get(const std::string& name);
    // Registers (or replaces) a sprite made in code under its name.
    static std::shared_ptr<const Sprite> add(Sprite sprite);
    static bool exists(const std::string& name);
    static bool isPlaceholder(const Sprite& sprite);
    // Forgets every cached and registered sprite and re-reads shapes.json on next use
    // (tests, or after the assets folder changes).
    static void clear();

    static constexpr Color kPlaceholderColor{1.f, 0.f, 1.f, 1.f};
};

} // namespace engine
