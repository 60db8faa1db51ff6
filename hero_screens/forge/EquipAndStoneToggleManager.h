#pragma once

#include "engine/core/Ref.h"
#include "hero_screens/forge/ToggleManager.h"

#include <vector>

class AbsNotify;

// The forge's equipment/stone bar, with the badges that sit on its tabs.
class EquipAndStoneToggleManager final : public ToggleManager {
public:
    std::vector<engine::Ref<AbsNotify>> notifies;

    void InitFirst() override;
    void InitNotify();
};
