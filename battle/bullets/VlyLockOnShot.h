#pragma once

#include "battle/bullets/VlyLockOnTarget.h"
#include "battle/bullets/VlyUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"

#include <type_traits>

// How an aimed pattern turns toward its target.
struct VlyLockOnRules {
    // Shoot() while firing does nothing, before any look for the target.
    bool oneAtATime = true;
    // Aims in the plane of the shot's sequencer (the game's without one); else always in the
    // game's plane.
    bool sequencerAxis = false;
    // Has m_aiming: re-aims every frame while it fires, so later bullets follow the target.
    bool follows = false;
};

struct VlyAimingField {
    bool m_aiming = false;
};
struct VlyNoAimingField {};

// A plain pattern turned toward a target found by tag (the hero's "Player") before it fires:
// the target sets the pattern's angle `Aim` and the plain firing goes on unchanged. Without a
// target it warns and fires nothing.
template <class Pattern, auto Aim, VlyLockOnRules Rules>
class VlyLockOnShot : public Pattern,
                      public VlyLockOnTarget,
                      public std::conditional_t<Rules.follows, VlyAimingField, VlyNoAimingField> {
public:
    void Shoot() override {
        if (Rules.oneAtATime && this->shooting()) return;
        AimTarget();
        if (!m_targetTransform) {
            engine::Log::warning(kNoTargetWarning);
            return;
        }
        Pattern::Shoot();
        if constexpr (Rules.follows) {
            if (this->m_aiming) this->startRoutine(AimingCoroutine());
        }
    }

    // Turns the aim toward the target, found by its tag while missing; nothing without one.
    void AimTarget() {
        if (engine::Object* target = FindTarget()) {
            const VlyUtil::AXIS axis = Rules.sequencerAxis ? this->moveAxis() : VlyUtil::AXIS::X_AND_Y;
            this->*Aim = VlyUtil::GetAngleFromTwoPosition(&this->transform(), &target->transform(), axis);
        }
    }

protected:
    engine::Routine AimingCoroutine()
        requires(Rules.follows)
    {
        while (this->m_aiming && this->shooting()) {
            AimTarget();
            co_await engine::Wait::nextFrame();
        }
    }
};
