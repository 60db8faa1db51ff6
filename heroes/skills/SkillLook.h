#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <string_view>

namespace engine {
class SkeletonAnimation;
}

// Dresses a skill effect's skeleton in the colours of the hero's skin: at each activation it
// wears the skin named after the battle hero's skeleton (hero_golden_paladin -> golden_paladin)
// when its asset has one, else its default colours, and restarts its animation.
class SkillLook final : public engine::Component {
public:
    engine::Ref<engine::SkeletonAnimation> look;
    std::string animation = "idle";
    bool loop = true;

    // The skin of an effect for a hero skeleton's asset name.
    static std::string SkinFor(std::string_view heroSkeleton);

    void onEnable() override;
};
