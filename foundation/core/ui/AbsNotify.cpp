/*
 * Ties a badge's marker to two event sources: badge updates, filtered by kind, and optional coin
 * changes. Both handlers end in CanShow and SetStateShow, so the marker is recomputed rather than
 * tracked.
 */
#include "foundation/core/ui/AbsNotify.h"

#include "foundation/core/events/EventGlobalManager.h"
#include "foundation/save/DataController.h"
#include "foundation/save/PlayerPrefManager.h"

void AbsNotify::Init() {
    // Set before the first test below, since a subclass's CanShow may read the profile through it.
    dataController_ = DataController::Instance();
    EventGlobalManager::Instance().delegateUpdateNotify.add(this, &AbsNotify::UpdateNotify);
    UpdateNotify(idNotify);
}

void AbsNotify::onDestroy() {
    EventGlobalManager::Instance().delegateUpdateNotify.remove(this, &AbsNotify::UpdateNotify);
    PlayerPrefManager::UpdateData.remove(this, &AbsNotify::OnSimpleDataChanged);
}

void AbsNotify::ListenToGold() { PlayerPrefManager::UpdateData.add(this, &AbsNotify::OnSimpleDataChanged); }

void AbsNotify::OnSimpleDataChanged(USER_DATA_SIMPLE kind) {
    if (kind == USER_DATA_SIMPLE::COIN) SetStateShow(CanShow());
}

void AbsNotify::UpdateNotify(ID_EVENT_NOTIFY kind) {
    if (kind == idNotify) SetStateShow(CanShow());
}

void AbsNotify::SetStateShow(bool show) {
    if (engine::Object* marker = notify.get()) marker->setActive(show);
}
