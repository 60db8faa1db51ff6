#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/services/AdPlaceholder.h"

namespace engine::services {

// Watches the run's ads every frame: the placeholder appears as a show begins and goes as it
// ends (or when its ad is closed), and its count-down follows the ad's real-time clock, so it
// runs on at time scale 0. Made with the run's Services.
class AdPlaceholderSystem final : public EngineSystem {
public:
    // After the service callbacks of the frame (which advance the ad), before the UI lays out.
    int order() const override { return 800; }
    void update() override;

    // The live overlay, or null while no ad shows.
    AdPlaceholder* placeholder() const { return placeholder_.get(); }

private:
    void remove();

    Ref<AdPlaceholder> placeholder_;
};

} // namespace engine::services
