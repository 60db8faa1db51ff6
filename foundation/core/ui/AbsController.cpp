/*
 * Fetches the database and its own object in InitFirst; from then on each enable runs Init, which
 * calls Refresh.
 */
#include "foundation/core/ui/AbsController.h"

#include "foundation/data/GameDatabase.h"

void AbsController::InitFirst() {
    gameDataBase = &GameDatabase::Instance();
    thisObject = &object();
    isInit = true;
}

void AbsController::Init() { Refresh(); }

void AbsController::onEnable() {
    if (isInit) Init();
}

void AbsController::SetActivePanel(bool isActive) {
    // Falls back to the component's own object while thisObject is unset or no longer resolves.
    if (engine::Object* panel = thisObject.get()) panel->setActive(isActive);
    else object().setActive(isActive);
}
