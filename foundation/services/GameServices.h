#pragma once

#include "foundation/core/helpers/Singleton.h"
#include "foundation/services/ServiceDependencies.h"

#include <memory>

// Starts the analytics and the remote configuration when its object starts (it is placed in a
// scene): checks that the services can run, fixing them first when they cannot, then sets the
// analytics user id, configures the remote configuration and fetches it. The fix completes on
// a worker thread; what follows it runs on the main thread at the next frame. Failures are
// logged, never retried.
class GameServices final : public Singleton<GameServices> {
public:
    using Status = ServiceDependencies::Status;

    // Before the object starts; the desktop's stand-in otherwise.
    void SetDependencies(std::unique_ptr<ServiceDependencies> dependencies);

    void InitializeFirebase();

    Status dependencyStatus() const { return dependencyStatus_; }
    bool firebaseInitialized() const { return firebaseInitialized_; }

    void start() override;

private:
    void OnDependenciesFixed();
    ServiceDependencies& dependencies();

    std::unique_ptr<ServiceDependencies> dependencies_;
    Status dependencyStatus_ = Status::Unavailable;
    bool firebaseInitialized_ = false;
};
