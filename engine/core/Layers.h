#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// Named object layers (0..31), used by physics masks and cameras.
class Layers final {
public:
    static constexpr int kCount = 32;
    // Index of a name, defining it in the first free slot when new. -1 when all are taken.
    static int define(std::string_view name);
    // -1 for unknown names.
    static int nameToLayer(std::string_view name);
    static std::string layerToName(int layer);
    static unsigned mask(std::initializer_list<std::string_view> names);
};

} // namespace engine
