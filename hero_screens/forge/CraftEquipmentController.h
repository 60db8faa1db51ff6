#pragma once

#include "hero_screens/equipment/EquipmentController.h"

// The forge's owned-equipment list: every piece the player owns, worn by any hero or not, by
// slot or all, in ascending rarity. It follows crafts finished now and claims, as the hero
// screen's list does.
class CraftEquipmentController final : public EquipmentController {
public:
    // Every show: all slots.
    void Init() override;
    void OnClickFilter(EQUIPMENT_TYPE equip) override;
    void OnClickFilterAll() override;

    // The owned pieces of a slot (every slot for NONE). A new list.
    static EquipmentList Owned(EQUIPMENT_TYPE equip);

private:
    void Fill(EQUIPMENT_TYPE equip);
};
