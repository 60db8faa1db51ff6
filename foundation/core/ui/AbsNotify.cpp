#include "foundation/core/ui/AbsNotify.h"

#include "foundation/core/events/EventGlobalManager.h"
#include "foundation/save/DataController.h"

void AbsNotify::Init() {
    dataController_ = DataController::Instance();
    EventGlobalManager::Instance().delegateUpdateNotify.add(this, &AbsNotify::UpdateNotify);
    UpdateNotify(idNotify);
}

void AbsNotify::onDestroy() { EventGlobalManager::Instance().delegateUpdateNotify.remove(this, &AbsNotify::UpdateNotify); }

void AbsNotify::UpdateNotify(ID_EVENT_NOTIFY kind) {
    if (kind == idNotify) SetStateShow(CanShow());
}

void AbsNotify::SetStateShow(bool show) {
    if (engine::Object* marker = notify.get()) marker->setActive(show);
}
