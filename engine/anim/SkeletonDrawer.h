#pragma once

#include "engine/anim/Skeleton.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

// Turns a posed skeleton into sprite quads, one per visible bone in bone order. Shared by the
// world component and UI skeletons; each keeps one drawer, which remembers the bones' sprites
// until the skin changes. Each quad carries the bone's draw colour (the skeleton's multiply
// tint included) and the skeleton's additive colour, which every backend applies.
class SkeletonDrawer final {
public:
    using SpriteLookup = std::function<std::shared_ptr<const Sprite>(std::string_view)>;
    using SortingLayerLookup = std::function<int(std::string_view)>;

    // By default the render module's sprite and sorting-layer registries; tests swap them, and
    // null puts the registry back. A bone whose lookup gives no sprite draws as a plain quad.
    static void setSpriteLookup(SpriteLookup lookup);
    static void setSortingLayerLookup(SortingLayerLookup lookup);
    static int sortingLayerOrder(std::string_view name);

    struct Target {
        DrawList& list;
        const std::function<Vec2(Vec3)>& worldToScreen;
        float pixelsPerUnit;
        int pass = 0;
        int layer = 0;
        int order = 0;
    };
    // `owner` places skeleton space in the world (the owner's world matrix).
    void append(const Skeleton& skeleton, const Transform::Matrix& owner, const Target& target) const;

private:
    void refreshSprites(const Skeleton& skeleton) const;

    mutable std::vector<std::shared_ptr<const Sprite>> sprites_;
    mutable const SkeletonData* spritesData_ = nullptr;
    mutable std::uint32_t spritesRevision_ = 0;
    mutable std::uint32_t spritesLookup_ = 0;
};

} // namespace engine
