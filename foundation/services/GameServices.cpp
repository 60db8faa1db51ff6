/*
 * Starts analytics and remote config once the service dependencies check out. If the first check
 * fails, a repair is requested and its completion leads to one more check on the main thread; a
 * second failure is logged and not retried.
 */
#include "foundation/services/GameServices.h"

#include "engine/core/Log.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/services/Services.h"
#include "foundation/services/ZorvexRemoteConfig.h"

#include <exception>

namespace {

const char* statusText(GameServices::Status status) {
    return status == GameServices::Status::Available ? "Available" : "Unavailable";
}

} // namespace

void GameServices::SetDependencies(std::unique_ptr<ServiceDependencies> dependencies) {
    dependencies_ = std::move(dependencies);
}

ServiceDependencies& GameServices::dependencies() {
    // Created on first use, so SetDependencies has to come before start to affect the first check.
    if (!dependencies_) dependencies_ = std::make_unique<StandInDependencies>();
    return *dependencies_;
}

void GameServices::start() {
    try {
        dependencyStatus_ = dependencies().Check();
        if (dependencyStatus_ == Status::Available) {
            InitializeFirebase();
            return;
        }
        // The repair may finish after this component is gone; the callback therefore holds a Ref
        // and tests it before the call.
        engine::Ref<GameServices> self(this);
        dependencies().FixAsync([self] {
            engine::MainThreadDispatcher::post([self] {
                if (GameServices* services = self.get()) services->OnDependenciesFixed();
            });
        });
    } catch (const std::exception& e) {
        engine::Log::error("GameServices: the services did not start: ", e.what());
    }
}

void GameServices::OnDependenciesFixed() {
    // Runs from the dispatcher, outside start's try block, so a throwing check needs its own
    // handler.
    try {
        dependencyStatus_ = dependencies().Check();
    } catch (const std::exception& e) {
        engine::Log::error("GameServices: the services did not start: ", e.what());
        return;
    }
    if (dependencyStatus_ == Status::Available) {
        InitializeFirebase();
    } else {
        engine::Log::error("Could not resolve all service dependencies: ", statusText(dependencyStatus_));
    }
}

void GameServices::InitializeFirebase() {
    firebaseInitialized_ = true;
    auto& services = engine::services::Services::current();
    // The attribution device id becomes the analytics user id before remote config is set up and
    // fetched.
    services.analytics().setUserId(services.attribution().deviceId());
    ZorvexRemoteConfig::RemoteConfigFirebaseInit();
    ZorvexRemoteConfig::FetchData();
}
