#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

// Shows obj timeOut seconds of game time after its own object is shown, and hides it again
// with its own object: the second stage of an effect.
class EnableObjectSequence final : public engine::Component {
public:
    float timeOut = 0.f;
    engine::Ref<engine::Object> obj;
    float timeStart = 0.f;

    void onEnable() override;
    void update() override;
    void onDisable() override;
};
