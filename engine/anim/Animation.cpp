/*
 * Samples keyframed bone animation and mixes it into a skeleton's pose. Animation::apply turns
 * play time into a time within the clip, each timeline interpolates its keys there, and blendTo
 * weighs the result by alpha. Rotation and translation keys are offsets from the setup pose, scale
 * keys multiply it, and colour keys are absolute.
 */
#include "engine/anim/Animation.h"

#include "engine/anim/Skeleton.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::array<float, 4> Timeline::sample(float time) const {
    if (keys.empty()) return {};
    // Finds the first key later than time, so the keys must be sorted by time. Outside their range
    // the first or last value holds. In between, from.time <= time < to.time, so the division
    // below cannot be by zero.
    const auto after = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    if (after == keys.begin()) return keys.front().value;
    if (after == keys.end()) return keys.back().value;
    const Keyframe& from = *(after - 1);
    if (from.stepped) return from.value;
    const Keyframe& to = *after;
    const float t = (time - from.time) / (to.time - from.time);
    std::array<float, 4> out{};
    const std::size_t used = kind == Kind::Rotate ? 1 : kind == Kind::Color ? 4 : 2;
    for (std::size_t i = 0; i < used; ++i) out[i] = from.value[i] + (to.value[i] - from.value[i]) * t;
    return out;
}

double Animation::localTime(double time, bool loop) const {
    if (duration <= 0.f) return 0.0;
    if (time <= 0.0) return 0.0;
    // With duration 2, time 5 gives 1 when looping and 2 when not; a loop at exactly 2 is back at
    // 0.
    return loop ? std::fmod(time, static_cast<double>(duration)) : std::min(time, static_cast<double>(duration));
}

namespace {

float blendTo(float current, float setup, float target, float alpha, Animation::Blend blend) {
    // With current 40, setup 10, target 30 and alpha 0.5, FromSetup gives 20 and Replace gives 35.
    const float base = blend == Animation::Blend::FromSetup ? setup : current;
    return alpha >= 1.f ? target : base + (target - base) * alpha;
}

} // namespace

void Animation::apply(Skeleton& skeleton, double time, bool loop, float alpha, Blend blend) const {
    // At alpha 0 Replace would change nothing, but FromSetup still has to write the setup pose.
    if (alpha <= 0.f && blend == Blend::Replace) return;
    const float t = static_cast<float>(localTime(time, loop));
    auto& bones = skeleton.bones();
    for (const auto& timeline : timelines) {
        // The index is used unchecked, so the clip's bone numbers must fit this skeleton.
        Bone& bone = bones[static_cast<std::size_t>(timeline.bone)];
        const BoneData& setup = bone.data();
        const auto v = timeline.sample(t);
        switch (timeline.kind) {
        case Timeline::Kind::Rotate:
            bone.rotation = blendTo(bone.rotation, setup.rotation, setup.rotation + v[0], alpha, blend);
            break;
        case Timeline::Kind::Translate:
            bone.x = blendTo(bone.x, setup.x, setup.x + v[0], alpha, blend);
            bone.y = blendTo(bone.y, setup.y, setup.y + v[1], alpha, blend);
            break;
        case Timeline::Kind::Scale:
            bone.scaleX = blendTo(bone.scaleX, setup.scaleX, setup.scaleX * v[0], alpha, blend);
            bone.scaleY = blendTo(bone.scaleY, setup.scaleY, setup.scaleY * v[1], alpha, blend);
            break;
        case Timeline::Kind::Color:
            bone.color.r = blendTo(bone.color.r, 1.f, v[0], alpha, blend);
            bone.color.g = blendTo(bone.color.g, 1.f, v[1], alpha, blend);
            bone.color.b = blendTo(bone.color.b, 1.f, v[2], alpha, blend);
            bone.color.a = blendTo(bone.color.a, 1.f, v[3], alpha, blend);
            break;
        }
    }
}

} // namespace engine
