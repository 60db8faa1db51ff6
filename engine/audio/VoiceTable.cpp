/*
 * Keeps a list of voices and moves their play positions on by the seconds it is given, wrapping,
 * holding or erasing those that reach their end. The references and pointers from add and find
 * point into the vector, so a later add, or an erase by remove or advance, can leave them
 * dangling.
 */
#include "engine/audio/VoiceTable.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Frame times summed in float fall a hair short of a clip's exact length.
constexpr double kEndSlack = 1e-6;

} // namespace

VoiceState& VoiceTable::add(VoiceId id, ClipPtr clip, const VoiceParams& params) {
    VoiceState v;
    v.id = id;
    v.volume = std::clamp(params.volume, 0.f, 1.f);
    v.loop = params.loop;
    // The length is read here because the next statement moves the clip away; with a null clip the
    // start is 0.
    v.position = std::clamp(params.startAt, 0.0, clip ? clip->length() : 0.0);
    v.clip = std::move(clip);
    return voices_.emplace_back(std::move(v));
}

VoiceState* VoiceTable::find(VoiceId id) {
    auto it = std::find_if(voices_.begin(), voices_.end(), [id](const VoiceState& v) { return v.id == id; });
    return it == voices_.end() ? nullptr : &*it;
}

const VoiceState* VoiceTable::find(VoiceId id) const {
    auto it = std::find_if(voices_.begin(), voices_.end(), [id](const VoiceState& v) { return v.id == id; });
    return it == voices_.end() ? nullptr : &*it;
}

void VoiceTable::remove(VoiceId id) {
    std::erase_if(voices_, [id](const VoiceState& v) { return v.id == id; });
}

void VoiceTable::advance(double seconds, AtEnd atEnd) {
    if (seconds <= 0.0) return;
    for (std::size_t i = 0; i < voices_.size();) {
        VoiceState& v = voices_[i];
        const double length = v.clip->length();
        if (!v.paused) v.position += seconds;
        if (v.paused || length <= 0.0 || v.position + kEndSlack < length) {
            ++i;
        } else if (v.loop) {
            // A step longer than the clip wraps in one go: 2.5 s into a 1 s clip gives 0.5.
            v.position = std::fmod(v.position, length);
            // With a 1 s clip, 0.9999995 already counts as the end, yet fmod leaves it as it is,
            // so it is turned into the start here.
            if (length - v.position <= kEndSlack) v.position = 0.0;
            ++i;
        } else if (atEnd == AtEnd::Hold) {
            v.position = length;
            ++i;
        } else {
            // The index stays put, since the erase moves the next voice into this slot.
            voices_.erase(voices_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

} // namespace engine
