/*
 * Drives a skeleton from its animation state and feeds it to the renderer. In update, time
 * advances, the state writes local poses, listeners adjust them and world transforms follow;
 * lateUpdate repeats only the last stage. While enabled, a contributor registered with the render
 * system appends the draw commands.
 */
#include "engine/anim/SkeletonAnimation.h"

#include "engine/anim/SkeletonDataCache.h"
#include "engine/anim/SkeletonJson.h"
#include "engine/core/FrameProfiler.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderView.h"

namespace engine {

SkeletonAnimation::SkeletonAnimation() : skeleton_(SkeletonJson::fallback("")), state_(skeleton_.sharedData()) {}

// Members initialise in declaration order: the name before the lookup that reads it, the skeleton
// before the state that shares its data. Posing here makes bone positions usable before the first
// update.
SkeletonAnimation::SkeletonAnimation(std::string skeletonDataName, std::string initialAnimation, bool loop, std::string skin)
    : dataName_(std::move(skeletonDataName)),
      skeleton_(SkeletonDataCache::get(dataName_)),
      state_(skeleton_.sharedData()) {
    if (!skin.empty()) skeleton_.setSkin(skin);
    if (!initialAnimation.empty()) state_.setAnimation(0, initialAnimation, loop);
    state_.apply(skeleton_);
    skeleton_.updateWorldTransform();
}

// The skeleton is replaced whole, so skin, tint, additive colour and mirror return to their
// defaults and have to be set again.
void SkeletonAnimation::setSkeletonData(std::string_view skeletonDataName) {
    dataName_ = std::string(skeletonDataName);
    auto data = SkeletonDataCache::get(dataName_);
    // Has to precede the next line, which moves data away.
    state_.setData(data);
    skeleton_ = Skeleton(std::move(data));
}

Vec3 SkeletonAnimation::boneWorldPosition(std::string_view bone) const {
    return skeleton_.boneWorldPosition(bone, transform());
}

void SkeletonAnimation::onEnable() {
    // The callback captures this, so onDisable must remove it before the component goes away.
    contributor_ = Runtime::current().system<RenderSystem>().addContributor([this](DrawList& list) {
        // The camera's projection taken once for all of the skeleton's points.
        const RenderView view = RenderView::of(Camera::main());
        if (!view.valid) return;
        appendDrawCommands(list, [&view](Vec3 world) { return view.toScreen(world.xy()); }, view.pixelsPerUnit);
    });
}

void SkeletonAnimation::onDisable() {
    if (auto* render = Runtime::current().findSystem<RenderSystem>()) render->removeContributor(contributor_);
    contributor_ = 0;
}

void SkeletonAnimation::update() {
    FrameProfiler::Scope profile(FramePhase::Animation);
    state_.update(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    pose();
}

void SkeletonAnimation::lateUpdate() {
    FrameProfiler::Scope profile(FramePhase::Animation);
    // The state is not applied again, as that would overwrite bone writes made since update.
    updateWorldPose();
}

void SkeletonAnimation::pose() {
    state_.apply(skeleton_);
    // Runs after the state so listeners' bone writes win over keyed values, and before the world
    // update so those writes show in it.
    onPoseApplied(*this);
    updateWorldPose();
}

void SkeletonAnimation::updateWorldPose() {
    skeleton_.updateWorldTransform();
    onWorldPoseUpdated(*this);
}

void SkeletonAnimation::appendDrawCommands(DrawList& list, const std::function<Vec2(Vec3)>& worldToScreen, float pixelsPerUnit) const {
    if (!isActiveAndEnabled()) return;
    const SkeletonDrawer::Target target{list, worldToScreen, pixelsPerUnit, 0, SkeletonDrawer::sortingLayerOrder(sortingLayerName),
                                        sortingOrder};
    drawer_.append(skeleton_, transform().worldMatrix(), target);
}

} // namespace engine
