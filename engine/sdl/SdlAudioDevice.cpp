/*
 * Plays sounds on SDL_mixer channels and keeps its own record of each voice in step with them.
 * play() turns a clip into a cached chunk, picks a channel and enters the voice in the voice
 * table, the bindings and the channel list; release() clears all three together. advance() has to
 * be called regularly: it moves positions on, restarts loops that began part-way, and releases
 * voices and chunks that are done. One device can be open at a time, and open() hands out a null
 * device if the output can't be started.
 */
#include "engine/sdl/SdlAudioDevice.h"

#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/WavCodec.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kFrequency = 44100;
// At 44100 Hz, 1024 frames last about 23 ms; a larger buffer adds delay, a smaller one risks gaps.
constexpr int kBufferFrames = 1024;
constexpr int kInitialChannels = 32;
constexpr int kMaxChannels = 256;

// The mixer's state is global to the process, so the destructor of a second device would close the
// output under the first.
bool deviceOpen = false;

// Maps 0..1 to the mixer's 0..128, so 0.5 becomes 64; values outside are clamped.
int mixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)); }

std::unique_ptr<AudioDevice> fallback(const char* what) {
    Log::warning("no sound: ", what, " (", SDL_GetError(), "); using the null audio device");
    return std::make_unique<NullAudioDevice>();
}

} // namespace

std::unique_ptr<AudioDevice> SdlAudioDevice::open() {
    if (deviceOpen) {
        Log::error("the SDL audio device is already open; using the null audio device");
        return std::make_unique<NullAudioDevice>();
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fallback("SDL audio did not start");
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
        // Called before the subsystem is shut down, so the logged SDL error is still that of the
        // failed open.
        auto device = fallback("the audio output did not open");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return device;
    }
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
        Log::warning("SDL_mixer has no Ogg support (", Mix_GetError(), "); .ogg sounds stay silent");
    int frequency = kFrequency;
    Uint16 format = MIX_DEFAULT_FORMAT;
    int channels = 2;
    // Asks what was really opened, because the byte offsets in tailOf depend on it: 16-bit stereo
    // has 4 bytes per frame.
    Mix_QuerySpec(&frequency, &format, &channels);
    const int bytesPerFrame = static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    Log::info("audio: ", SDL_GetCurrentAudioDriver(), " at ", frequency, " Hz, ", channels, " channels");
    deviceOpen = true;
    return std::make_unique<SdlAudioDevice>(Key{}, frequency, bytesPerFrame);
}

SdlAudioDevice::SdlAudioDevice(Key, int frequency, int bytesPerFrame)
    : frequency_(frequency), bytesPerFrame_(std::max(1, bytesPerFrame)) {
    // Sized by what the mixer reports, so the index into this list is a valid channel number.
    channelVoice_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kInitialChannels)), kNoVoice);
}

SdlAudioDevice::~SdlAudioDevice() {
    // The order matters: playback stops first, then the tails go, which borrow chunk memory, then
    // the chunks, and the mixer closes last.
    Mix_HaltChannel(-1);
    bindings_.clear();
    voices_.clear();
    for (auto& [key, cached] : chunks_) {
        if (cached.chunk) Mix_FreeChunk(cached.chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceOpen = false;
}

VoiceId SdlAudioDevice::play(const ClipPtr& clip, const VoiceParams& params) {
    // An encoded clip of unknown length (0) is still worth handing to the mixer.
    if (!clip || clip->isSilent() || (!clip->isEncoded() && clip->length() <= 0.0)) return kNoVoice;
    Mix_Chunk* chunk = chunkFor(clip);
    if (!chunk) return kNoVoice;
    const int channel = freeChannel();
    if (channel < 0) {
        Log::warning("sound '", clip->name(), "' dropped: all ", kMaxChannels, " mixer channels are busy");
        return kNoVoice;
    }
    Binding binding;
    binding.channel = channel;
    Mix_Chunk* first = chunk;
    if (params.startAt > 0.0) {
        binding.tail = tailOf(*chunk, params.startAt);
        first = binding.tail.get();
    }
    // The mixer would repeat only the tail, so a loop that starts part-way plays its tail once and
    // advance() then restarts the full chunk. A 10 s clip started at 4 s plays 6 s, then loops
    // from 0.
    binding.mixerLoops = params.loop && !binding.tail;
    // Set before playback starts, since the channel still has the volume of its previous sound.
    Mix_Volume(channel, mixVolume(params.volume));
    if (Mix_PlayChannel(channel, first, binding.mixerLoops ? -1 : 0) < 0) {
        Log::error("sound '", clip->name(), "' did not play: ", Mix_GetError());
        return kNoVoice;
    }
    // Nothing is recorded until the mixer has accepted the sound, so the failures above have
    // nothing to undo.
    VoiceId id = nextVoiceId();
    voices_.add(id, clip, params);
    channelVoice_[static_cast<std::size_t>(channel)] = id;
    bindings_.emplace(id, std::move(binding));
    return id;
}

void SdlAudioDevice::stop(VoiceId voice) {
    auto it = bindings_.find(voice);
    if (it == bindings_.end()) return;
    Mix_HaltChannel(it->second.channel);
    release(voice);
}

void SdlAudioDevice::stopAll() {
    Mix_HaltChannel(-1);
    // The ids are copied first because release() removes entries from the table being walked.
    std::vector<VoiceId> ids;
    for (const auto& v : voices_.voices()) ids.push_back(v.id);
    for (VoiceId id : ids) release(id);
}

void SdlAudioDevice::setPaused(VoiceId voice, bool paused) {
    auto it = bindings_.find(voice);
    if (it == bindings_.end()) return;
    // Needs no null check: a voice enters and leaves the bindings and the table together.
    voices_.find(voice)->paused = paused;
    if (paused) {
        Mix_Pause(it->second.channel);
    } else {
        Mix_Resume(it->second.channel);
    }
}

void SdlAudioDevice::setVolume(VoiceId voice, float volume) {
    auto it = bindings_.find(voice);
    if (it == bindings_.end()) return;
    voices_.find(voice)->volume = std::clamp(volume, 0.f, 1.f);
    Mix_Volume(it->second.channel, mixVolume(volume));
}

// Switching a loop on only sets the flag; advance() restarts the sound when the current pass ends.
// Switching it off needs the mixer only if the mixer itself is repeating the chunk.
void SdlAudioDevice::setLoop(VoiceId voice, bool loop) {
    auto it = bindings_.find(voice);
    if (it == bindings_.end()) return;
    VoiceState& state = *voices_.find(voice);
    state.loop = loop;
    Binding& binding = it->second;
    if (!loop && binding.mixerLoops) {
        // Let the current pass finish, then stop.
        double left = state.clip->length() - state.position;
        // For a 10 s clip at 7.5 s this is 2500 ms. At least 1, because the mixer takes 0 as "no
        // time limit" and would loop on.
        Mix_ExpireChannel(binding.channel, std::max(1, static_cast<int>(std::lround(left * 1000.0))));
        binding.mixerLoops = false;
    }
}

bool SdlAudioDevice::isActive(VoiceId voice) const {
    auto it = bindings_.find(voice);
    if (it == bindings_.end()) return false;
    const VoiceState* state = voices_.find(voice);
    // A loop waiting for its restart in advance still counts as playing.
    return Mix_Playing(it->second.channel) != 0 || state->paused || state->loop;
}

bool SdlAudioDevice::isPaused(VoiceId voice) const {
    const VoiceState* state = bindings_.contains(voice) ? voices_.find(voice) : nullptr;
    return state && state->paused;
}

double SdlAudioDevice::position(VoiceId voice) const {
    const VoiceState* state = isActive(voice) ? voices_.find(voice) : nullptr;
    return state ? state->position : 0.0;
}

// The mixer's channel, not the table's clock, decides when a voice has ended. Ended ids are
// collected first, since release() erases from the map in this loop.
void SdlAudioDevice::advance(double unscaledSeconds) {
    voices_.advance(unscaledSeconds, VoiceTable::AtEnd::Hold);
    std::vector<VoiceId> ended;
    for (auto& [id, binding] : bindings_) {
        if (Mix_Playing(binding.channel) != 0) continue;
        VoiceState& state = *voices_.find(id);
        if (state.paused) continue;
        // A loop that can't be restarted ends like any other voice.
        if (!state.loop || !restartLoop(state, binding)) ended.push_back(id);
    }
    for (VoiceId id : ended) release(id);
    // Comes after the releases, so a clip that only an ended voice kept alive loses its chunk in
    // the same call.
    dropUnusedChunks();
}

Mix_Chunk* SdlAudioDevice::chunkFor(const ClipPtr& clip) {
    auto it = chunks_.find(clip.get());
    // The key is the clip's address, which a new clip may reuse after the old one is gone. An
    // expired entry therefore belongs to another clip; its chunk is freed and loaded afresh.
    if (it != chunks_.end() && !it->second.clip.expired()) return it->second.chunk;
    if (it != chunks_.end() && it->second.chunk) Mix_FreeChunk(it->second.chunk);
    Mix_Chunk* chunk = nullptr;
    if (clip->isEncoded()) {
        chunk = Mix_LoadWAV(clip->encodedPath().c_str());
    } else {
        std::vector<std::uint8_t> wav = wav::encode16(*clip);
        // The mixer decodes into memory of its own, so the local WAV bytes may go afterwards; the
        // 1 makes it close the stream.
        chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    }
    // A failed load is remembered, so the error is logged once per clip.
    if (!chunk) Log::error("sound '", clip->name(), "' could not be loaded by SDL_mixer: ", Mix_GetError());
    chunks_[clip.get()] = CachedChunk{clip, chunk};
    return chunk;
}

std::unique_ptr<Mix_Chunk> SdlAudioDevice::tailOf(Mix_Chunk& chunk, double seconds) const {
    // Cut to whole frames before converting to bytes, so the tail doesn't begin in the middle of a
    // sample. At 44100 Hz and 4 bytes per frame, 0.5 s skips 22050 frames or 88200 bytes. A start
    // past the end gives an empty tail.
    const auto frames = static_cast<Uint32>(seconds * frequency_);
    const Uint32 skip = std::min(chunk.alen, frames * static_cast<Uint32>(bytesPerFrame_));
    // Borrows the chunk's buffer (allocated = 0): the clip, and so the chunk, outlives the voice.
    auto tail = std::make_unique<Mix_Chunk>();
    tail->allocated = 0;
    tail->abuf = chunk.abuf + skip;
    tail->alen = chunk.alen - skip;
    tail->volume = chunk.volume;
    return tail;
}

int SdlAudioDevice::freeChannel() {
    for (std::size_t ch = 0; ch < channelVoice_.size(); ++ch) {
        // Both tests are needed: a channel that has gone quiet still belongs to its voice until
        // advance() releases it.
        if (channelVoice_[ch] == kNoVoice && Mix_Playing(static_cast<int>(ch)) == 0) return static_cast<int>(ch);
    }
    const int count = static_cast<int>(channelVoice_.size());
    if (count >= kMaxChannels) return -1;
    // Doubles the channels up to the limit: with 32 in use it asks for 64 and returns 32, the
    // first new one.
    channelVoice_.resize(static_cast<std::size_t>(Mix_AllocateChannels(std::min(kMaxChannels, count * 2))), kNoVoice);
    return static_cast<int>(channelVoice_.size()) > count ? count : -1;
}

// Doesn't stop the channel. It must already be silent, because erasing the binding frees the tail
// that the mixer would be reading.
void SdlAudioDevice::release(VoiceId voice) {
    auto it = bindings_.find(voice);
    if (it == bindings_.end()) return;
    channelVoice_[static_cast<std::size_t>(it->second.channel)] = kNoVoice;
    bindings_.erase(it);
    voices_.remove(voice);
}

bool SdlAudioDevice::restartLoop(VoiceState& voice, Binding& binding) {
    Mix_Chunk* chunk = chunkFor(voice.clip);
    if (!chunk || Mix_PlayChannel(binding.channel, chunk, -1) < 0) return false;
    // Freed only after the channel has switched to the full chunk; on failure the binding stays as
    // it was.
    binding.tail.reset();
    binding.mixerLoops = true;
    voice.position = 0.0;
    return true;
}

void SdlAudioDevice::dropUnusedChunks() {
    std::erase_if(chunks_, [](auto& entry) {
        // The cache holds clips weakly. A voice's state keeps its clip alive, so a chunk is not
        // freed while its voice exists.
        if (!entry.second.clip.expired()) return false;
        if (entry.second.chunk) Mix_FreeChunk(entry.second.chunk);
        return true;
    });
}

} // namespace engine
