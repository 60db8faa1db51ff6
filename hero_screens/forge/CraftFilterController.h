#pragma once

#include "engine/core/Listening.h"
#include "engine/core/Ref.h"
#include "foundation/data/EquipmentConfigManager.h"
#include "hero_screens/equipment/EquipmentController.h"

class CraftProcessing;

// The forge's craft list over the equipment list's viewer: every piece neither owned nor being
// crafted (a done craft stays, for its claim), by slot or all, in ascending rarity with the
// open zones' pieces before the locked ones; above it the bar of the craft in progress.
class CraftFilterController final : public EquipmentController {
public:
    engine::Ref<CraftProcessing> craftProcessing;

    void InitFirst() override;
    // Every show: all slots.
    void Init() override;
    void OnClickFilter(EQUIPMENT_TYPE equip) override;
    void OnClickFilterAll() override;

    // A new list.
    static EquipmentList Craftable(EQUIPMENT_TYPE equip);
    // The running craft, else the first done one waiting for its claim; null for neither. A done
    // craft earlier in the table does not hide the one running.
    static const Equipment* GetEquipmentCountDown();
    // The bar on the craft in progress, or hidden.
    void ShowCraftInProgress();

private:
    void OnCraftEquipment(const Equipment& record);
    void OnCraftEnded(int idEquip);
    void Fill(EQUIPMENT_TYPE equip);

    engine::Listening forgeListening_;
};
