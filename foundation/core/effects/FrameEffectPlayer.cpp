/*
 * Turns animation starts into a queue of timed spawns. onEnable subscribes to the animation state,
 * the start event passes the clip's name to Queue, and lateUpdate takes out due entries and gives
 * them to Spawn. Each request rebuilds the queue, so entries still waiting are dropped when
 * another animation starts. Queuing copies from effects, which lets the same clip be queued again.
 */
#include "foundation/core/effects/FrameEffectPlayer.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Templates.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/core/helpers/SimplePool.h"

#include <algorithm>

void FrameEffectPlayer::onEnable() {
    // The subscription is made on the first enable and lasts until onDestroy, so disabling and
    // enabling again adds no second handler.
    if (firstEnable_) {
        firstEnable_ = false;
        if (engine::AnimationState* state = animationState()) {
            for (const auto& animation : state->data().animations) aniName_.push_back(animation.name);
            state->onStart.add(this, &FrameEffectPlayer::OnStartEvent);
        }
    }
    if (playOnEnable) Play();
}

void FrameEffectPlayer::onDestroy() {
    _isPlayEffect = false;
    _queue.clear();
    if (engine::AnimationState* state = animationState()) state->onStart.remove(this, &FrameEffectPlayer::OnStartEvent);
    effects.clear();
}

void FrameEffectPlayer::OnStartEvent(engine::TrackEntry& entry) { OnAnimationStart(entry); }

void FrameEffectPlayer::OnAnimationStart(engine::TrackEntry& entry) { Play(entry.animationName()); }

void FrameEffectPlayer::Play() { Queue(nullptr); }

void FrameEffectPlayer::Play(std::string_view nameAni) {
    const std::string name(nameAni);
    Queue(&name);
}

void FrameEffectPlayer::Queue(const std::string* onlyClip) {
    _queue.clear();
    // The count covers every clip, so it is an upper bound when only one is queued.
    _queue.reserve(static_cast<std::size_t>(GetAmountFX()));
    for (const EffectData& effect : effects) {
        if (onlyClip && effect.clip != *onlyClip) continue;
        for (const FrameData& frame : effect.frames) {
            if (frame.FxObj.empty()) continue;
            // Converts the frame to seconds: frame 30 becomes 30 / 60 = 0.5. Integer division
            // would give 0.
            _queue.push_back({effect.clip, static_cast<float>(frame.Frame) / static_cast<float>(FPS), frame, false});
        }
    }
    _isPlayEffect = true;
}

int FrameEffectPlayer::GetAmountFX() const {
    int amount = 0;
    for (const EffectData& effect : effects) {
        amount += static_cast<int>(std::count_if(effect.frames.begin(), effect.frames.end(),
                                                 [](const FrameData& f) { return !f.FxObj.empty(); }));
    }
    return amount;
}

void FrameEffectPlayer::UpdateEffect() {
    for (EffectData& effect : effects) {
        std::erase_if(effect.frames, [](const FrameData& f) { return f.FxObj.empty(); });
    }
    // Runs second because the pass above may have just emptied an effect.
    std::erase_if(effects, [](const EffectData& e) { return e.frames.empty(); });
}

void FrameEffectPlayer::lateUpdate() {
    if (!_isPlayEffect) return;
    engine::AnimationState* state = animationState();
    engine::TrackEntry* current = state ? state->getCurrent(0) : nullptr;
    if (!current) return;
    const std::string& playing = current->animationName();
    const float time = current->trackTime();
    for (auto it = _queue.begin(); it != _queue.end(); ++it) {
        // Entries for other clips stay queued. Among due entries list order decides, not the
        // earliest time.
        if (it->IsCreated || it->Clip != playing || it->Time > time) continue;
        it->IsCreated = true;
        // Taken out before the erase destroys the entry; the erase also invalidates the iterator,
        // hence the return after one spawn.
        const FrameData frame = std::move(it->frame);
        _queue.erase(it);
        Spawn(frame);
        return;
    }
}

void FrameEffectPlayer::Spawn(const FrameData& frame) {
    engine::Object* parent = frame.Parent.get();
    engine::Transform& anchor = parent ? parent->transform() : transform();
    engine::Object* fx = nullptr;
    if (frame.UsePool && frame.SetEffectIsChild) {
        fx = SimplePool::Spawn(frame.FxObj, anchor.position(), 0.f, true);
    } else if (frame.UsePool) {
        fx = SimplePool::Spawn(frame.FxObj);
    } else {
        fx = engine::Templates::instantiate(frame.FxObj);
    }
    if (!fx) return;
    if (frame.SetEffectIsChild) fx->transform().setParent(&anchor);
    // An anchor with world x scale -1 gives a half turn about y; a positive scale gives no turn.
    fx->transform().setLocalEulerAngles(anchor.lossyScale().x < 0.f ? VECTOR3_180 : engine::Vec3{});
    if (frame.soundPlay != TYPE_SOUND::NONE) AudioAssistant::Shot(frame.soundPlay);
    // Set after parenting, so the effect ends at the anchor whether or not it became its child.
    fx->transform().setPosition(anchor.position());
    fx->transform().setLocalScale({1.f, 1.f, 1.f});
}
