#pragma once

#include "engine/core/Listening.h"
#include "foundation/core/enums/ProfileEnums.h"
#include "foundation/core/ui/AbsController.h"
#include "foundation/data/EquipmentConfigManager.h"

class EquipmentViewer;

// The owned-equipment list of the hero screen: by slot or all slots, without what the viewed
// hero wears (a piece worn by another hero stays), with remove all, auto-equip, shop and
// forge. The forge's craft list derives from it and reuses its viewer.
class EquipmentController : public AbsController {
public:
    engine::Ref<EquipmentViewer> equipmentViewer;
    // NONE: every slot.
    EQUIPMENT_TYPE EquipmentType = EQUIPMENT_TYPE::NONE;

    void InitFirst() override;

    virtual void OnClickFilter(EQUIPMENT_TYPE equip);
    virtual void OnClickFilterAll();
    virtual void OnChangeEquipment(int idEquip);
    virtual void OnChangeEquipment(const Equipment& equip);
    // The current filter again.
    virtual void OnChangeEquipment();
    // Through the viewer, which also restyles the filter buttons.
    virtual void OpenFilter(EQUIPMENT_TYPE equipType);
    virtual void OnRemoveAll();
    virtual void OnAutoEquip();
    // The daily shop and the forge.
    virtual void OnClickShop();
    virtual void OnClickCraft();

    // What the viewed hero may put on: the owned pieces of a slot (every slot for NONE) in
    // ascending rarity, less what it wears there. A new list.
    static EquipmentList OwnedForViewedHero(EQUIPMENT_TYPE equip);

private:
    engine::Listening listening_;
};
