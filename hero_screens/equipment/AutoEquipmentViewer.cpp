/*
 * Passes a click on the confirm button to the controller, which hands itself over in InitFirst;
 * with no controller set, a click does nothing.
 */
#include "hero_screens/equipment/AutoEquipmentViewer.h"

#include "engine/ui/Button.h"
#include "hero_screens/equipment/AutoEquipmentController.h"

void AutoEquipmentViewer::InitFirst(AutoEquipmentController& controller) {
    autoEquipController = &controller;
    if (engine::ui::Button* confirm = btnConfirm.get()) confirm->onClick.add(this, &AutoEquipmentViewer::OnClickConfirm);
}

void AutoEquipmentViewer::OnClickConfirm() {
    if (AutoEquipmentController* controller = autoEquipController.get()) controller->OnClickConfirm();
}
