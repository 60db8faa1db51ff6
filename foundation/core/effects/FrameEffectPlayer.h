#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "foundation/core/effects/FrameEffectData.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AnimationState;
class TrackEntry;
} // namespace engine

// Spawns effects at given frames of a skeletal animation: each time an animation starts, its
// effects are queued, and once a frame the first queued effect that is due (its time reached
// by track 0's time, while that animation plays) is spawned: one a frame, so two effects due
// together come on consecutive frames. Times are game time. PlayEffectByFrame follows a world
// skeleton, PlayEffectByFrameGUI one drawn in a canvas.
class FrameEffectPlayer : public engine::Component {
public:
    static constexpr int FPS = 60;
    // The turn given to effects under a mirrored parent.
    static constexpr engine::Vec3 VECTOR3_180{0.f, 180.f, 0.f};

    bool playOnEnable = true;
    std::vector<EffectData> effects;

    // Queues the effects of every clip, or of the named one only.
    void Play();
    void Play(std::string_view nameAni);
    // Frames that have a template.
    int GetAmountFX() const;
    // Drops the frames without a template, then the effects left without frames.
    void UpdateEffect();

    // The skeleton's animation names, taken when first enabled.
    const std::vector<std::string>& aniName() const { return aniName_; }
    std::size_t queued() const { return _queue.size(); }

    void onEnable() override;
    // After the skeleton has advanced this frame, whatever the order of the components.
    void lateUpdate() override;
    void onDestroy() override;

protected:
    // The animation state followed; null while there is none.
    virtual engine::AnimationState* animationState() = 0;
    // An animation started: by default its effects are queued.
    virtual void OnAnimationStart(engine::TrackEntry& entry);

private:
    struct QueueAction {
        std::string Clip;
        float Time = 0.f;
        FrameData frame;
        bool IsCreated = false;
    };

    void OnStartEvent(engine::TrackEntry& entry);
    void Queue(const std::string* onlyClip);
    void Spawn(const FrameData& frame);

    std::vector<QueueAction> _queue;
    bool _isPlayEffect = false;
    bool firstEnable_ = true;
    std::vector<std::string> aniName_;
};
