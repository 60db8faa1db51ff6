#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/services/AdMediation.h"
#include "engine/services/Analytics.h"
#include "engine/services/Attribution.h"
#include "engine/services/Notifications.h"
#include "engine/services/RemoteConfig.h"
#include "engine/services/ServiceSettings.h"

namespace engine::services {

// The run's one set of outside services, as the SDKs are one per process: the game's wrappers
// all reach the same instances here. Made on first use from ServiceSettings::load(), which also
// sets the reachability answer; it ends with the runtime, joining the worker threads.
class Services final : public EngineSystem {
public:
    Services();

    static Services& current();

    const ServiceSettings& settings() const { return settings_; }
    AdMediation& ads() { return ads_; }
    Analytics& analytics() { return analytics_; }
    RemoteConfig& remoteConfig() { return remoteConfig_; }
    Attribution& attribution() { return attribution_; }
    Notifications& notifications() { return notifications_; }

private:
    ServiceSettings settings_;
    AdMediation ads_;
    Analytics analytics_;
    Attribution attribution_;
    Notifications notifications_;
    RemoteConfig remoteConfig_;
};

} // namespace engine::services
