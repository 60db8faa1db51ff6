/*
 * Lets a test count which interface sounds were asked for, without real audio output. The
 * constructor installs a recording device, then builds an audio object whose assistant has one
 * clip for each of two effects. The journal and the device share one list, so count reads what the
 * device has noted so far.
 */
#pragma once

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Object.h"
#include "foundation/core/sound/AudioAssistant.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace sound_journal {

// The interface sounds, each a short clip named after its effect, played on a device that
// notes every clip it is asked to play. Make it after the runtime; it lives in the scene.
class SoundJournal {
public:
    SoundJournal() {
        // The device goes to the engine, so the list is passed as a shared pointer and lives as
        // long as either side holds it.
        auto owned = std::make_unique<Device>(played_);
        engine::Audio::setDevice(std::move(owned));
        engine::Object& object = engine::Object::create("Audio");
        object.addComponent<engine::AudioSource>();
        object.addComponent<engine::AudioSource>();
        AudioAssistant& assistant = object.addComponent<AudioAssistant>();
        assistant.SetSound(TYPE_SOUND::OPEN_POP_UP, {clip("OPEN_POP_UP")});
        assistant.SetSound(TYPE_SOUND::SOUND_BUTTON, {clip("SOUND_BUTTON")});
        assistant.InitConstant();
    }
    // Takes the recording device out of the engine, so later sounds no longer reach this journal.
    ~SoundJournal() { engine::Audio::setDevice(nullptr); }
    SoundJournal(const SoundJournal&) = delete;
    SoundJournal& operator=(const SoundJournal&) = delete;

    // Names must match exactly, as in count("SOUND_BUTTON"); a sound not played gives 0.
    int count(const std::string& sound) const {
        return static_cast<int>(std::count(played_->begin(), played_->end(), sound));
    }

private:
    class Device final : public engine::NullAudioDevice {
    public:
        explicit Device(std::shared_ptr<std::vector<std::string>> played) : played_(std::move(played)) {}
        engine::VoiceId play(const engine::ClipPtr& clip, const engine::VoiceParams& params) override {
            // A null clip is noted as an empty name, so the list has one entry per play call. The
            // base class then supplies the voice id.
            played_->push_back(clip ? clip->name() : std::string());
            return NullAudioDevice::play(clip, params);
        }

    private:
        std::shared_ptr<std::vector<std::string>> played_;
    };

    static engine::ClipPtr clip(const std::string& name) {
        return std::make_shared<engine::AudioClip>(name, std::vector<float>(441, 0.2f));
    }

    std::shared_ptr<std::vector<std::string>> played_ = std::make_shared<std::vector<std::string>>();
};

} // namespace sound_journal
