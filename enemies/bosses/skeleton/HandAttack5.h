#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class BoxCollider2D;
class SkeletonAnimation;
} // namespace engine
class EnemyBoxAttack;

// A hand rising from the ground under the hero: its "attack" animation's "attack" event opens
// its hit box, "end_attack" closes it, and the hand goes back to the pool when the animation
// ends.
class HandAttack5 final : public engine::Component {
public:
    static constexpr const char* ANI_ATTACK = "attack";
    engine::Ref<engine::BoxCollider2D> mBoxs;
    engine::Ref<EnemyBoxAttack> boxAttack;
    engine::Ref<engine::SkeletonAnimation> skelAnimation;
    bool isInit = false;

    // Every use arms the hand with this use's damage (a pooled hand must not keep the damage
    // of the boss that raised it first) and plays its rise.
    void Init(int damage);
    virtual void HandleEvent(const char* animation, const char* event);
    virtual void HandEndAttack(const char* animation);

    void onDestroy() override;
};
