#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <string_view>

namespace engine {
class SkeletonAnimation;
}
class AbsEnemyController;

// Plays an enemy's animations on track 0 from the set-up pose. A looping animation already
// playing is not restarted; a one-shot restarts on every request.
class AbsEnemyAniController : public engine::Component {
public:
    int idEnemy = 0;
    engine::Ref<engine::SkeletonAnimation> aniEnemy;
    AbsEnemyController* enemyController = nullptr;
    std::string appearEnemy = "start";
    std::string idleEnemy = "idle";
    std::string movingEnemy = "move";
    std::string damagedEnemy = "damaged";
    std::string preAttackEnemy = "pre_attack";
    std::string attackEnemy = "attack";
    std::string affterAttackEnemy = "affer_attack";
    std::string stringCurrentAni;

    virtual void InitFisrt(int id, AbsEnemyController& controller, engine::SkeletonAnimation* animation);
    virtual void Init() {}
    // False when the skeleton has no such animation (logged): callers waiting for its end
    // must not wait for ever.
    virtual bool PlayAnim(std::string_view name, bool loop);
    bool Appear() { return PlayAnim(appearEnemy, true); }
    bool Idle() { return PlayAnim(idleEnemy, true); }
    bool Move() { return PlayAnim(movingEnemy, true); }
    bool Damaged() { return PlayAnim(damagedEnemy, false); }
    bool PreAttack() { return PlayAnim(preAttackEnemy, false); }
    bool Attack() { return PlayAnim(attackEnemy, false); }
    bool AfterAttack() { return PlayAnim(affterAttackEnemy, false); }
    // Seconds; 0 for an animation the skeleton lacks.
    virtual float GetTimeAni(std::string_view name) const;
    const std::string& GetAniCurrent() const { return stringCurrentAni; }
};
