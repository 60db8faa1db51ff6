#pragma once

#include "engine/anim/AnimationCallbacks.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonDrawer.h"
#include "engine/ui/Graphic.h"

#include <string>
#include <string_view>

namespace engine::ui {

// A skeleton drawn inside a canvas (hero previews, chests on lobby screens): the UI twin of
// the world's SkeletonAnimation, drawn in the canvas's hierarchy order and clip like any graphic.
// The skeleton's origin sits on the rectangle's pivot, and `scale` canvas units make one
// skeleton unit, so the rect transform's position, rotation and scale carry it. Bones are
// tinted by the graphic's colour x tint and the canvas groups' alpha, on top of the
// skeleton's own colour.
//
// Time: scaled by default, like the world component, so a preview freezes with the game at
// time scale 0; screens that keep animating under a paused game set useUnscaledTime. The
// state's own time scale multiplies either. It takes no pointer hits unless raycastTarget is
// turned on.
class SkeletonGraphic final : public Graphic {
public:
    static constexpr float kDefaultScale = 100.f;

    SkeletonGraphic();
    explicit SkeletonGraphic(std::string skeletonDataName, std::string initialAnimation = {}, bool loop = true,
                             std::string skin = {});

    // Switches to another asset: tracks are cleared (their entries end), state listeners stay.
    void setSkeletonData(std::string_view skeletonDataName);
    const std::string& skeletonDataName() const { return dataName_; }

    AnimationState& state() { return state_; }
    const AnimationState& state() const { return state_; }
    Skeleton& skeleton() { return skeleton_; }
    const Skeleton& skeleton() const { return skeleton_; }

    float timeScale() const { return state_.timeScale(); }
    void setTimeScale(float value) { state_.setTimeScale(value); }

    bool useUnscaledTime = false;
    // Canvas units per skeleton unit.
    float scale = kDefaultScale;

    AnimationCallbacks<SkeletonGraphic&> onPoseApplied;

    void update() override;
    void lateUpdate() override;
    void populate(UIDrawContext& context) const override;

private:
    void pose();

    std::string dataName_;
    Skeleton skeleton_;
    AnimationState state_;
    SkeletonDrawer drawer_;
};

} // namespace engine::ui
