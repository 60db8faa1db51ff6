/*
 * Evaluates keyed curves and builds clips; the binary searches here rely on keys and events being
 * in time order. Sampling only writes curve values, it fires no events.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace engine {

float ClipCurve::sample(float time) const {
    if (keys.empty()) return 0.f;
    const auto after = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const ClipKey& k) { return t < k.time; });
    if (after == keys.begin()) return keys.front().value;
    if (after == keys.end()) return keys.back().value;
    const ClipKey& from = *(after - 1);
    if (stepped || after->time <= from.time) return from.value;
    // Keys (0, 10) and (2, 20) at time 0.5 give t = 0.25 and the value 12.5.
    const float t = (time - from.time) / (after->time - from.time);
    return from.value + (after->value - from.value) * t;
}

AnimationClip& AnimationClip::addCurve(std::function<void(float)> set, std::vector<ClipKey> keys, bool stepped) {
    if (!set || keys.empty()) return *this;
    // Stable, so of several keys at one time the last one given is the value from that time on.
    std::stable_sort(keys.begin(), keys.end(), [](const ClipKey& a, const ClipKey& b) { return a.time < b.time; });
    curves.push_back({std::move(set), std::move(keys), stepped});
    return *this;
}

AnimationClip& AnimationClip::addEvent(float time, std::function<void()> fire) {
    if (!fire) return *this;
    // The duration must be set before events are added: while it is 0, they land at 0.
    const float at = std::clamp(time, 0.f, std::max(duration, 0.f));
    const auto position = std::upper_bound(events.begin(), events.end(), at, [](float t, const ClipEvent& e) { return t < e.time; });
    events.insert(position, {at, std::move(fire)});
    return *this;
}

void AnimationClip::sample(float time) const {
    for (const auto& curve : curves) curve.set(curve.sample(time));
}

} // namespace engine
