#pragma once

#include "hero_screens/equipment/EquipItem.h"

// A cell of the owned-equipment list: a tap opens the item's detail popup on whichever screen
// the list is.
class EquipEventoryItem final : public EquipItem {
public:
    void OnClickEquip() override;
};
