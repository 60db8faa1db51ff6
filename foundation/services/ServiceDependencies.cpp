/*
 * Runs the remote configuration's check and calls done whatever status it reports; an empty done
 * is skipped.
 */
#include "foundation/services/ServiceDependencies.h"

#include "engine/services/Services.h"

void StandInDependencies::FixAsync(std::function<void()> done) {
    engine::services::Services::current().remoteConfig().checkAndFixDependencies(
        [done = std::move(done)](engine::services::DependencyStatus) {
            if (done) done();
        });
}
