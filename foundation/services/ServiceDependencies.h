#pragma once

#include "engine/services/RemoteConfig.h"

#include <functional>

// Whether the analytics and remote-configuration services can run on this device, and the
// fix a phone may need first (installing or updating a system service).
class ServiceDependencies {
public:
    using Status = engine::services::DependencyStatus;

    virtual ~ServiceDependencies() = default;

    virtual Status Check() = 0;
    // done runs on a worker thread once the fix has been tried; Check again for the result.
    virtual void FixAsync(std::function<void()> done) = 0;
};

// The desktop's services: always there; the fix is the remote configuration's own check.
class StandInDependencies final : public ServiceDependencies {
public:
    Status Check() override { return Status::Available; }
    void FixAsync(std::function<void()> done) override;
};
