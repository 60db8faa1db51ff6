#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class EffectTrail;

// Clears its object's trail whenever the object is shown, so a reused projectile does not draw
// a trail from where it was before.
class ResetTrail final : public engine::Component {
public:
    void onEnable() override;

private:
    engine::Ref<EffectTrail> tr;
    bool taken_ = false;
};
