/*
 * Plays a skeletal animation inside a canvas and turns its bones into tinted draw commands. Each
 * frame update() advances the animation state and writes its pose into the skeleton, listeners may
 * then adjust bones, and the world transforms are computed last. lateUpdate() computes them again,
 * and populate() only reads the result.
 */
#include "engine/ui/SkeletonGraphic.h"

#include "engine/anim/SkeletonDataCache.h"
#include "engine/anim/SkeletonJson.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UIDrawContext.h"

#include <functional>

namespace engine::ui {

SkeletonGraphic::SkeletonGraphic() : skeleton_(SkeletonJson::fallback("")), state_(skeleton_.sharedData()) {
    setRaycastTarget(false);
}

SkeletonGraphic::SkeletonGraphic(std::string skeletonDataName, std::string initialAnimation, bool loop, std::string skin)
    : dataName_(std::move(skeletonDataName)),
      skeleton_(SkeletonDataCache::get(dataName_)),
      state_(skeleton_.sharedData()) {
    setRaycastTarget(false);
    if (!skin.empty()) skeleton_.setSkin(skin);
    if (!initialAnimation.empty()) state_.setAnimation(0, initialAnimation, loop);
    // Gives the element a first pose before any update(); onPoseApplied is not called for it.
    state_.apply(skeleton_);
    skeleton_.updateWorldTransform();
}

void SkeletonGraphic::setSkeletonData(std::string_view skeletonDataName) {
    dataName_ = std::string(skeletonDataName);
    auto data = SkeletonDataCache::get(dataName_);
    // The state must get the data before the next line moves it away. A skin set on the old
    // skeleton goes with it and has to be set again.
    state_.setData(data);
    skeleton_ = Skeleton(std::move(data));
}

void SkeletonGraphic::update() {
    state_.update(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    pose();
}

// Picks up bones changed after update(), so the change is drawn in the same frame.
void SkeletonGraphic::lateUpdate() { skeleton_.updateWorldTransform(); }

void SkeletonGraphic::pose() {
    state_.apply(skeleton_);
    onPoseApplied(*this);
    skeleton_.updateWorldTransform();
}

void SkeletonGraphic::populate(UIDrawContext& context) const {
    const Color tint = drawColor(context.alpha());
    if (tint.a <= 0.f) return;
    // Skeleton space -> the element's own space (origin at the pivot) -> screen pixels; the
    // drawer's "world" is then the screen itself.
    Transform::Matrix toOwn = Transform::Matrix::identity();
    toOwn.m[0][0] = scale;
    toOwn.m[1][1] = scale;
    static const std::function<Vec2(Vec3)> screenIsWorld = [](Vec3 p) { return p.xy(); };
    DrawList bones;
    // The bones go into a temporary list so that the loop can tint and grey them before they reach
    // the canvas, in the same order. With scale 100 a point at (1, 2) lands (100, 200) canvas
    // units from the pivot.
    drawer_.append(skeleton_, context.toScreen() * toOwn, SkeletonDrawer::Target{bones, screenIsWorld, 1.f});
    for (const DrawCommand& bone : bones.commands()) {
        DrawCommand command = bone;
        command.color = {command.color.r * tint.r, command.color.g * tint.g, command.color.b * tint.b,
                         command.color.a * tint.a};
        command.grey = grey();
        context.add(std::move(command));
    }
}

} // namespace engine::ui
