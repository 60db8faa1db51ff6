/*
 * Looks up bones, animations and skins by linear search, so the first of any duplicate names wins.
 * A bone comes back as an index, which also fits the instance's bone list; the others come back as
 * pointers into the vectors, valid only while those are unchanged.
 */
#include "engine/anim/SkeletonData.h"

namespace engine {

int SkeletonData::findBone(std::string_view boneName) const {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        if (bones[i].name == boneName) return static_cast<int>(i);
    }
    return -1;
}

const Animation* SkeletonData::findAnimation(std::string_view animationName) const {
    for (const auto& animation : animations) {
        if (animation.name == animationName) return &animation;
    }
    return nullptr;
}

const SkinData* SkeletonData::findSkin(std::string_view skinName) const {
    for (const auto& skin : skins) {
        if (skin.name == skinName) return &skin;
    }
    return nullptr;
}

std::vector<std::string> SkeletonData::animationNames() const {
    std::vector<std::string> names;
    names.reserve(animations.size());
    for (const auto& animation : animations) names.push_back(animation.name);
    return names;
}

} // namespace engine
