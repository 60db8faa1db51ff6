#pragma once

#include "engine/tween/Ease.h"

#include <string>

namespace engine {

// Which clock drives a tween: scaled time holds at time scale 0 (pause), unscaled keeps
// running (pause menus, end panels, currency fly-ins).
enum class TimeBase { Scaled, Unscaled };

// Restart jumps back to the start each loop, Yoyo plays every other loop backwards,
// Incremental carries on from where the previous loop ended.
enum class LoopType { Restart, Yoyo, Incremental };

// How a tween is set up; the fluent TweenHandle calls fill it in before the tween starts.
struct TweenSettings {
    Ease ease = kDefaultEase;
    // Seconds of the tween's own time base before it starts (and captures its start value).
    float delay = 0.f;
    // Plays in all; -1 loops forever.
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    TimeBase timeBase = TimeBase::Scaled;
    // The duration given to the factory is a speed in units (or degrees) per second.
    bool speedBased = false;
    // The end value given to the factory is added to the start value.
    bool relative = false;
    std::string id;
};

} // namespace engine
