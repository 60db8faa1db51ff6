#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class RectTransform;
}

// Sizes an effect shown in the interface to the panel around it: made for a panel originSize
// wide at originScale, it scales with the width of the nearest rectangle above it.
class ScaleUpParticleGUI final : public engine::Component {
public:
    float originSize = 100.f;
    engine::Vec3 originScale{1.f, 1.f, 1.f};
    engine::Ref<engine::ui::RectTransform> rect;
    // The width found.
    float size = 0.f;

    void onEnable() override;
};
