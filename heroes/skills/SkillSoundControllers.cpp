/*
 * Times skill effects by game time and hands them back to their pool. The sound effects share one
 * flow, with subclasses deciding when the time is up and how often the duration is read; the
 * flying sword keeps its own fixed time.
 */
#include "heroes/skills/SkillSoundControllers.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "foundation/core/helpers/SimplePool.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "heroes/skills/SkillHero.h"

void SkillTimedSound::awake() {
    if (!audio) audio = object().getComponent<engine::AudioSource>();
    if (auto skill = FindSkill(idSkill)) skillConfig = *skill;
}

void SkillTimedSound::onEnable() {
    // The first enable reads the duration in either case. Where the subclass answers false, this
    // pooled object keeps that value even if the skill's level rises later.
    if (!durationRead_ || ReadsDurationAtEveryEnable()) {
        durationRead_ = true;
        // An ID of 0 counts as no record, and the duration then keeps the value it had.
        if (skillConfig.ID != 0) duration = PlayerSkillData(skillConfig).Duration;
    }
    timeStart = engine::Time::time();
    if (engine::AudioSource* a = audio.get()) {
        const AudioAssistant* sounds = AudioAssistant::Instance();
        a->setMute(sounds && sounds->quiet_mode());
        a->play();
    }
}

void SkillTimedSound::update() {
    if (!IsOver(engine::Time::time() - timeStart)) return;
    if (engine::AudioSource* a = audio.get()) a->stop();
    SimplePool::Despawn(&object());
}

void HeroPaladin_Skill1_Sword::onEnable() { timeStart = engine::Time::time(); }

void HeroPaladin_Skill1_Sword::update() {
    const bool over = engine::Time::time() > timeStart + timeOut;
    const engine::Vec2 right = transform().right();
    // Scaled by the frame's time, so the defaults carry the sword a little over 9 * 0.8 = 7.2
    // units at any frame rate.
    transform().translate(engine::Vec3{right.x, right.y, 0.f} * (speed * engine::Time::deltaTime()));
    if (over) SimplePool::Despawn(&object());
}
