#pragma once

#include "engine/core/EngineSystem.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine::services {

// Delivers SDK callbacks the way the real SDKs do: on the main thread, never inside the call
// that caused them, and on real time, so they keep coming while the time scale is 0 (the game
// pauses under an interstitial). A call runs in the systems' update of a later frame once its
// delay has passed; it is dropped if its owner has gone.
class ServiceScheduler final : public EngineSystem {
public:
    // The current runtime's scheduler.
    static ServiceScheduler& current();

    void post(std::weak_ptr<void> owner, double delaySeconds, std::function<void()> call);

    void update() override;

private:
    struct Call {
        std::weak_ptr<void> owner;
        double due;
        std::int64_t postedFrame;
        std::uint64_t order;
        std::function<void()> call;
    };
    std::vector<Call> calls_;
    std::uint64_t nextOrder_ = 0;
};

} // namespace engine::services
