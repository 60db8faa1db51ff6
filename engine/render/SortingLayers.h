#pragma once

#include <string>
#include <vector>

namespace engine {

// Named sorting layers, drawn in the order they were defined; "Default" is always first.
// The game defines its own at start-up ("Background", "Ground", "Character", "Effect",
// "UI", ...). An unknown name sorts as "Default", with one warning per name.
class SortingLayers final {
public:
    // Adds a layer after the existing ones (an existing name keeps its place); its index.
    static int define(const std::string& name);
    static int index(const std::string& name);
    static bool exists(const std::string& name);
    static const std::vector<std::string>& names();
    // Changes whenever a layer is defined, so renderers can cache their index. Inline: every
    // renderer reads it every frame.
    static unsigned generation() { return generation_; }
    // Back to just "Default" (tests).
    static void reset();

private:
    static inline unsigned generation_ = 1;
};

} // namespace engine
