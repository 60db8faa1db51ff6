/*
 * Keeps voices in a table without any output and answers setters and queries by looking up the
 * handle. An ended or unknown one finds no entry, so setters do nothing, isPaused() gives false
 * and position() 0.
 */
#include "engine/audio/NullAudioDevice.h"

#include <algorithm>

namespace engine {

VoiceId NullAudioDevice::play(const ClipPtr& clip, const VoiceParams& params) {
    // This also refuses an encoded clip of unknown length, whose end could not be timed.
    if (!clip || clip->length() <= 0.0) return kNoVoice;
    return voices_.add(nextVoiceId(), clip, params).id;
}

void NullAudioDevice::setPaused(VoiceId voice, bool paused) {
    if (auto* v = voices_.find(voice)) v->paused = paused;
}

void NullAudioDevice::setVolume(VoiceId voice, float volume) {
    if (auto* v = voices_.find(voice)) v->volume = std::clamp(volume, 0.f, 1.f);
}

void NullAudioDevice::setLoop(VoiceId voice, bool loop) {
    if (auto* v = voices_.find(voice)) v->loop = loop;
}

bool NullAudioDevice::isPaused(VoiceId voice) const {
    const auto* v = voices_.find(voice);
    return v && v->paused;
}

double NullAudioDevice::position(VoiceId voice) const {
    const auto* v = voices_.find(voice);
    return v ? v->position : 0.0;
}

} // namespace engine
