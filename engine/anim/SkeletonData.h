#pragma once

#include "engine/anim/Animation.h"
#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A bone's set-up pose and its default look. Bones come parents first.
struct BoneData {
    std::string name;
    int parent = -1; // index into SkeletonData::bones, -1 for a root
    float length = 0.f;
    float x = 0.f;
    float y = 0.f;
    float rotation = 0.f; // degrees, counter-clockwise
    float scaleX = 1.f;
    float scaleY = 1.f;
    // Drawn as a quad of length × width along the bone's x axis: a plain colour, or a sprite
    // tinted by the colour. A bone with neither is not drawn.
    std::optional<Color> color;
    std::string sprite;
    float width = 0.f;
};

// A named set of per-bone look overrides (the game's hero and enemy variants).
struct SkinData {
    struct Override {
        int bone = 0;
        std::optional<Color> color;
        std::optional<std::string> sprite;
    };
    std::string name;
    std::vector<Override> overrides;
};

// A skeleton asset: bones, skins and animations, shared by every skeleton made from it.
struct SkeletonData {
    static constexpr const char* kDefaultSkin = "default";

    std::string name;
    std::vector<BoneData> bones;
    std::vector<SkinData> skins;
    std::vector<Animation> animations;

    // -1 when there is no such bone.
    int findBone(std::string_view boneName) const;
    const Animation* findAnimation(std::string_view animationName) const;
    const SkinData* findSkin(std::string_view skinName) const;
    std::vector<std::string> animationNames() const;
};

} // namespace engine
