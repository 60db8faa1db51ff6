/*
 * Implements the parts of a track entry that need its AnimationState: recognising the shared empty
 * animation, finding the queued follower and jumping in time.
 */
#include "engine/anim/TrackEntry.h"

#include "engine/anim/AnimationState.h"

namespace engine {

TrackEntry::TrackEntry(Key, AnimationState& state, std::shared_ptr<const SkeletonData> data, const Animation& animation, int track, bool loop)
    : state_(&state), data_(std::move(data)), animation_(&animation), track_(track), loop_(loop) {}

// Compares addresses, so an ordinary animation without keys does not count as empty.
bool TrackEntry::isEmptyAnimation() const { return animation_ == &AnimationState::emptyAnimation(); }

void TrackEntry::setTrackTime(float seconds) {
    trackTime_ = seconds < 0.f ? 0.0 : static_cast<double>(seconds);
    timeWritten_ = true;
    // The follower's switch time is measured on this entry's clock, so a jump means it must be
    // worked out again.
    if (TrackEntry* following = next()) following->switchResolved_ = false;
}

TrackEntry* TrackEntry::next() const { return ended_ ? nullptr : state_->nextOf(*this); }

} // namespace engine
