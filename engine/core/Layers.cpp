/*
 * Keeps one process-wide table of layer names in which a layer's number is its slot index and an
 * empty string marks a slot without a name. Lookups scan it from slot 0, and masks set one bit for
 * each name found.
 */
#include "engine/core/Layers.h"

#include <array>

namespace engine {
namespace {

std::array<std::string, Layers::kCount>& names() {
    // The engine's built-in layers; the game defines its own in the free slots from 8 on.
    static std::array<std::string, Layers::kCount> table = [] {
        std::array<std::string, Layers::kCount> t;
        t[0] = "Default";
        t[1] = "TransparentFX";
        t[2] = "Ignore Raycast";
        t[4] = "Water";
        t[5] = "UI";
        return t;
    }();
    return table;
}

} // namespace

int Layers::define(std::string_view name) {
    // Defining a known name again returns its existing slot, built-in ones included.
    if (int existing = nameToLayer(name); existing >= 0) return existing;
    auto& table = names();
    for (int i = 8; i < kCount; ++i) {
        if (table[i].empty()) {
            table[i] = std::string(name);
            return i;
        }
    }
    return -1;
}

int Layers::nameToLayer(std::string_view name) {
    // Without this check an empty name would match the first unnamed slot.
    if (name.empty()) return -1;
    const auto& table = names();
    for (int i = 0; i < kCount; ++i) {
        if (table[i] == name) return i;
    }
    return -1;
}

std::string Layers::layerToName(int layer) {
    return layer >= 0 && layer < kCount ? names()[layer] : std::string();
}

unsigned Layers::mask(std::initializer_list<std::string_view> layerNames) {
    unsigned m = 0;
    for (auto n : layerNames) {
        int l = nameToLayer(n);
        // Unknown names add no bit. "Default" and "UI" give 1 | 32 = 33.
        if (l >= 0) m |= 1u << l;
    }
    return m;
}

} // namespace engine
