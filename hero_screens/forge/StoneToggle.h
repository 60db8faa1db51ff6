#pragma once

#include "engine/core/Listening.h"
#include "foundation/core/enums/ProfileEnums.h"
#include "hero_screens/forge/ToggleItem.h"

// The stone tab: it also turns on when a stone colour filter is asked for on the menu relay.
class StoneToggle final : public ToggleItem {
public:
    void InitFirst() override;

private:
    void OnFilterStone(STONE_TYPE type);

    engine::Listening listening_;
};
