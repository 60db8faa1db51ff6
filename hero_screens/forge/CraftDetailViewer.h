#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/CellList.h"
#include "hero_screens/forge/MaterialCraft.h"
#include "hero_screens/equipment/PanelDetailEquipViewer.h"


struct Equipment;
class CraftDetailController;

// The craft popup's widgets over the equipment detail's: the materials, the wait or the time
// left, the gold and gem prices, craft, craft now and claim, and the zone-lock notice that
// stands in for the craft controls.
class CraftDetailViewer final : public PanelDetailEquipViewer {
public:
    engine::Ref<engine::ui::Text> txtTimeCraft, txtPriceCraft, txtPriceCraftNow, txtProcessingTime, textLockZone;
    engine::Ref<engine::ui::Button> btnCraft, btnCraftNow, btnClaim;
    // Builds a material cell under its parent.
    engine::ui::CellList<MaterialCraft>::Make materialCraft;
    engine::Ref<engine::Object> transElementParent, panelLockZone, panelCraft, effectCraft;
    engine::ui::CellList<MaterialCraft> materialCrafts;
    engine::Ref<CraftDetailController> craftDetailController;

    void InitFirst(PanelDetailEquipController& controller) override;
    // A cell per material whose stone the table holds, made on demand and reused.
    void SetUpMaterial(const Equipment& record);
    void SetPriceCraft(int price);
    void SetPriceCraftNow(int price);
    // The wait: "5min", "2h", "1h30min".
    void SetTimeCraft(float seconds);
    // The time left: "HH:mm:ss".
    void SetTimeLeft(double seconds);
    void SetStateClickBtnCraft(bool can);
    void SetStateClickBtnCraftNow(bool can);
    void SetStateActiveBtnCraft(bool shown);
    void SetStateActiveBtnCraftNow(bool shown);
    void SetStateActiveBtnClaim(bool shown);
    void ShowEffectCraft();
};
