/*
 * Owns the process-wide audio device and reaches the current runtime's AudioSystem for music and
 * upkeep.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

// Starts with a null device and setDevice() replaces null with one, so device() can dereference it
// without a check.
std::unique_ptr<AudioDevice>& slot() {
    static std::unique_ptr<AudioDevice> device = std::make_unique<NullAudioDevice>();
    return device;
}

} // namespace

AudioDevice& Audio::device() { return *slot(); }

void Audio::setDevice(std::unique_ptr<AudioDevice> device) {
    // The old device is destroyed here, so references obtained from device() must not be kept
    // across this call.
    slot() = device ? std::move(device) : std::make_unique<NullAudioDevice>();
}

MusicPlayer& Audio::music() { return Runtime::current().system<AudioSystem>().music(); }

void Audio::ensureUpkeep() {
    // The system is requested for the effect of the request alone; the result is dropped.
    if (Runtime::exists()) Runtime::current().system<AudioSystem>();
}

} // namespace engine
