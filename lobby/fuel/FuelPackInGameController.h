#pragma once

#include "engine/core/Ref.h"
#include "lobby/fuel/FuelPackController.h"

namespace engine {
class Object;
}
class SimpleDataUIShow;

// The energy shop as a popup of the battle screen, opened by the pause panel's replay when
// energy is short and set up again at each opening; the energy flies to its own counter.
class FuelPackInGameController final : public FuelPackController {
public:
    // The battle copy's energy counter (the upper panel's) and where its energy lands.
    engine::Ref<SimpleDataUIShow> upperPanel;
    engine::Ref<engine::Object> transFuel;

    void InitFirst() override;

protected:
    engine::Vec3 FlyInTarget() const override;
};
