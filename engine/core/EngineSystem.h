#pragma once

#include "engine/core/FrameProfiler.h"

namespace engine {

class Scene;

// An engine module that takes part in the frame (physics, UI events, tweens, animation,
// drawing). The runtime owns one of each kind and calls them in order of order().
//   fixedStep    after the fixed updates of each physics step
//   preUpdate    after input is applied, before the updates (UI pointer routing)
//   update       after the updates and routines (tweens, animation)
//   lateUpdate   after the late updates (camera rig)
//   render       draw list and present
// The frame profiler counts a system's hooks in its profilePhase; None leaves them in the
// phase of the frame they run in.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual int order() const { return 0; }
    virtual FramePhase profilePhase() const { return FramePhase::None; }
    virtual void fixedStep() {}
    virtual void preUpdate() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void render() {}
    virtual void endOfFrame() {}
};

} // namespace engine
