#pragma once

#include "engine/core/Multicast.h"
#include "engine/core/Relay.h"
#include "engine/core/TimeSpan.h"
#include "foundation/core/events/EventEnums.h"
#include "foundation/core/enums/ProfileEnums.h"

#include <string>

namespace engine {
class Transform;
}

// The application-wide hub: one object per game world (runtime). Its callbacks and relays outlive
// every scene, so a scene object that listens must remove itself when it is destroyed.
// Callbacks run in registration order (duplicates twice); relays take each listener once and
// call the newest first.
class EventGlobalManager final {
public:
    using SimpleMethod = engine::Multicast<void()>;
    using ExtraScreenOpen = engine::Multicast<void(const std::string& nameScreen, bool isPopUp)>;
    using GetTransform = engine::Multicast<engine::Transform*(REWARD giftType)>;
    using ShowHeroAppear = engine::Multicast<void()>;

    // The world's hub: a fresh runtime starts with no listeners.
    static EventGlobalManager& Instance();
    // For the world, which makes the one hub; copies are not hubs.
    EventGlobalManager() = default;
    EventGlobalManager(const EventGlobalManager&) = delete;
    EventGlobalManager& operator=(const EventGlobalManager&) = delete;

    SimpleMethod delegateExtraScreenClose;
    ExtraScreenOpen delegateExtraScreenOpen;
    // The lobby's counter of a reward, the target of its fly-in.
    GetTransform delegateGetRewardTrans;
    ShowHeroAppear delegateShowHeroAppear;

    engine::Relay<ID_EVENT_NOTIFY> delegateUpdateNotify;
    engine::Relay<> newDay;
    engine::Relay<bool> delegateSetStateCounterEnergy;
    // Time left to the next energy point, once a second while energy regenerates.
    engine::Relay<engine::TimeSpan> delegateOnCounterShow;

    void OnExtraScreenOpen(const std::string& nameScreen, bool isPopUp);
    void OnExtraScreenClose();
    // The last listener's answer; null when nobody answers, which callers must allow for.
    engine::Transform* OnGetRewardTransform(REWARD giftType);
    void OnCounterShow(engine::TimeSpan timeSpan);
    void OnStateCounterEnergyChange(bool isShow);
};
