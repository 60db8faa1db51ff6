/*
 * Passes each On... call to its matching callback or relay on the same hub.
 * delegateShowHeroAppear, delegateUpdateNotify and newDay have no such method and are raised
 * directly on the member.
 */
#include "foundation/core/events/EventGlobalManager.h"

#include "engine/core/World.h"

EventGlobalManager& EventGlobalManager::Instance() {
    return engine::World::get<EventGlobalManager>();
}

void EventGlobalManager::OnExtraScreenOpen(const std::string& nameScreen, bool isPopUp) {
    delegateExtraScreenOpen(nameScreen, isPopUp);
}

void EventGlobalManager::OnExtraScreenClose() { delegateExtraScreenClose(); }

engine::Transform* EventGlobalManager::OnGetRewardTransform(REWARD giftType) { return delegateGetRewardTrans(giftType); }

// As a relay, this reaches the newest listener first, unlike the callbacks above.
void EventGlobalManager::OnCounterShow(engine::TimeSpan timeSpan) { delegateOnCounterShow.dispatch(timeSpan); }

void EventGlobalManager::OnStateCounterEnergyChange(bool isShow) { delegateSetStateCounterEnergy.dispatch(isShow); }
