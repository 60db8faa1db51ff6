#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/tween/Tween.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

// Owns the running tweens and advances each by its own time base in the frame's system
// update (after components' updates and routines). Tweens made during the pass start on the
// next frame; killed ones are freed after the pass, so killing from a callback is safe.
class TweenSystem final : public EngineSystem {
public:
    // The current runtime's system.
    static TweenSystem& current();

    void update() override;
    FramePhase profilePhase() const override { return FramePhase::Animation; }

    std::weak_ptr<Tween> add(std::shared_ptr<Tween> tween);

    // Each returns how many tweens it stopped; with complete they jump to their ends and
    // call onComplete (tweens started by those callbacks keep running).
    int killAll(bool complete = false);
    int killAll(std::int64_t targetInstanceId, bool complete = false);
    int killById(std::string_view id, bool complete = false);
    bool isTweening(std::int64_t targetInstanceId) const;
    // Running tweens, sequences counting as one.
    std::size_t activeCount() const;

private:
    template <typename F>
    int killWhere(F&& kill);

    std::vector<std::shared_ptr<Tween>> tweens_;
};

} // namespace engine
