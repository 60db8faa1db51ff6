#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class CameraShake;
}

// On an effect object: each activation shakes the camera after `delay` seconds of game time.
class ShakeCamObject final : public engine::Component {
public:
    engine::Ref<engine::CameraShake> shakeCam;
    float delay = 0.f;      // seconds
    float duration = 0.3f;  // seconds
    int vibrate = 20;
    engine::Vec2 strength{0.5f, 0.5f};

    void start() override;
    void onEnable() override;

private:
    engine::Routine Shake();
};
