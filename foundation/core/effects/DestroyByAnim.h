#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class SkeletonAnimation;
class TrackEntry;
} // namespace engine

// Returns its object to its pool when the animation animName of the skeleton on its object,
// or on a parent, completes.
class DestroyByAnim final : public engine::Component {
public:
    std::string animName;

    void onEnable() override;
    void onDisable() override;

private:
    void OnComplete(engine::TrackEntry& entry);
    void Unsubscribe();

    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
};
