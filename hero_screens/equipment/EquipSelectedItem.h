#pragma once

#include "hero_screens/equipment/EquipItem.h"

// A worn slot of the hero detail: a tap opens the worn item's popup, or, on an empty slot,
// the equipment list filtered to that slot.
class EquipSelectedItem final : public EquipItem {
public:
    void InitFirst() override;
    void OnClickEquip() override;
    void OnRemoveEquiment(int id);
};
