/*
 * Moves the battle hero from skill objects: one component integrates a leap frame by frame, the
 * other hands a single horizontal tween to the engine. Both find the hero in awake and start in
 * onEnable, so each activation begins anew from the hero's current facing. Both pass the wanted x
 * through the hero's ClampX.
 */
#include "heroes/skills/HeroMoveSkills.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "foundation/core/helpers/SimplePool.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "heroes/hero/AbsHeroController.h"
#include "heroes/skills/SkillHero.h"

namespace {

void PlayLoop(engine::AudioSource* audio) {
    if (!audio) return;
    const AudioAssistant* sounds = AudioAssistant::Instance();
    audio->setMute(sounds && sounds->quiet_mode());
    audio->play();
}

} // namespace

void Skill3Controller::awake() {
    hero = BattleHero();
    audio = object().getComponent<engine::AudioSource>();
    // With no such skill the duration stays 0 and the leap ends at its first update.
    if (auto skill = FindSkill(idSkill)) {
        skillConfig = *skill;
        duration = PlayerSkillData(skillConfig).Duration;
    }
}

void Skill3Controller::onEnable() {
    const AbsHeroController* h = hero.get();
    direction = h && h->object().transform().lossyScale().x > 0.f ? 1 : -1;
    velocity = {forceMove.x * static_cast<float>(direction), forceMove.y};
    timeStart = engine::Time::time();
    running_ = true;
    PlayLoop(audio.get());
}

void Skill3Controller::update() {
    if (!running_) return;
    if (engine::Time::time() - timeStart < duration) {
        AbsHeroController* h = hero.get();
        // Without a hero nothing moves, but the time test above still ends the sound and releases
        // the object on schedule.
        if (!h) return;
        const float dt = engine::Time::deltaTime();
        velocity.y += gravity * dt;
        engine::Transform& t = h->object().transform();
        const engine::Vec3 at = t.position();
        t.setPosition({h->ClampX(at.x + velocity.x * dt), at.y + velocity.y * dt, at.z});
        return;
    }
    running_ = false;
    if (engine::AudioSource* a = audio.get()) a->stop();
    AudioAssistant::Shot(TYPE_SOUND::HERO_1_SKILL_3_2);
    SimplePool::Despawn(&object());
}

float LungeTarget(float x, float facing, float distance, float previous) {
    if (facing > 0.f) return x + distance;
    if (facing < 0.f) return x - distance;
    return previous;
}

void Char2_Skill4_Controller::awake() { heroController = BattleHero(); }

void Char2_Skill4_Controller::StartMove() {
    AbsHeroController* h = heroController.get();
    if (!h) return;
    engine::Transform& t = h->object().transform();
    pos = t.position();
    // Passing pos.x as the previous value keeps a hero of zero scale in place. At x = 1 facing
    // left, a distance of 4 asks for -3 before the clamp.
    const float target = h->ClampX(LungeTarget(pos.x, t.lossyScale().x, distance, pos.x));
    engine::Tweens::moveX(t, target, timeMove).setDelay(delay);
}
