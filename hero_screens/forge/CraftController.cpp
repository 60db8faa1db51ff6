#include "hero_screens/forge/CraftController.h"

#include "foundation/core/events/EventMainMenuManager.h"
#include "foundation/core/ui/ScreenParts.h"
#include "hero_screens/forge/CraftDetailController.h"
#include "hero_screens/forge/CraftFilterController.h"

void CraftController::InitFirst() {
    AbsExtraScreenController::InitFirst();
    if (CraftFilterController* list = craftFilterController.get()) list->InitFirst();
    if (CraftDetailController* popup = craftDetailController.get()) popup->InitFirst();
    if (EventMainMenuManager* menu = EventMainMenuManager::instance()) {
        listening_.on(*menu, menu->OnSelectCraftEquipment, this, &CraftController::OnClickEquipDetailCraft);
    }
    Init();
}

void CraftController::Refresh() {
    AbsExtraScreenController::Refresh();
    ScreenParts::Show(craftDetailController, false);
    if (CraftFilterController* list = craftFilterController.get()) list->Init();
}

void CraftController::OnClickEquipDetailCraft(int idEquip) {
    CraftDetailController* popup = craftDetailController.get();
    if (!popup) return;
    popup->object().setActive(true);
    popup->Init(idEquip);
}
