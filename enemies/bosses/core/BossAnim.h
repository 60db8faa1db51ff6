#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace engine {
class TrackEntry;
struct Event;
} // namespace engine
class AbsEnemyController;

// A skill action's subscription to its boss's skeleton: events (animation name, event name)
// and completions (animation name). Listening again first drops the last subscription, so a
// use never hears a handler twice.
class BossAnimListener final {
public:
    using OnEvent = std::function<void(const std::string& animation, const std::string& event)>;
    using OnComplete = std::function<void(const std::string& animation)>;

    ~BossAnimListener();

    void Listen(AbsEnemyController& boss, OnEvent onEvent, OnComplete onComplete);
    void Stop();
    bool Listening() const { return static_cast<bool>(boss_); }

private:
    engine::Ref<AbsEnemyController> boss_;
};

// Plays an animation of the boss on its skeleton; false when the skeleton lacks it.
bool BossPlay(AbsEnemyController& boss, const std::string& animation, bool loop);
