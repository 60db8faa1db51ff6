/*
 * Runs a falling sword on a clock that starts at Init: fixedUpdate moves it, strikes once at
 * timeMove, starts a fade near the end and gives the object back to SimplePool after timeDestroy.
 * isInit gates the stepping, isEnableEffect ends the movement and fading_ keeps the fade to a
 * single start. Init sets all three again along with the tint and the effects, so a pooled sword
 * needs it at each use.
 */
#include "heroes/skills/GiantSwordSkill.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonTweens.h"
#include "engine/camera/CameraShake.h"
#include "engine/core/Find.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "foundation/core/helpers/SimplePool.h"
#include "foundation/core/sound/AudioAssistant.h"

namespace {

void Show(const engine::Ref<engine::Object>& object, bool shown) {
    if (engine::Object* o = object.get()) o->setActive(shown);
}

engine::Vec3 Up(const engine::Transform& t) {
    const engine::Vec2 up = t.up();
    return {up.x, up.y, 0.f};
}

} // namespace

void GiantSwordSkill::awake() { camShake = engine::findFirstObjectOfType<engine::CameraShake>(); }

void GiantSwordSkill::onEnable() { Show(effectStart, false); }

// A sword taken back early (its rain released, the scene ending) leaves no fade running to
// catch it at its next use.
void GiantSwordSkill::onDisable() {
    isInit = false;
    fading_ = false;
    if (engine::SkeletonAnimation* look = sprite.get()) engine::Tweens::killAll(look);
}

// With the defaults the start lies 14 x 0.46 = 6.44 units up the sword's axis. The axis follows
// the rotation, so a tilted sword must be turned before this call.
void GiantSwordSkill::SetStartPos(engine::Vec3 endPos) {
    transform().setPosition(endPos + Up(transform()) * (speed * timeMove));
}

void GiantSwordSkill::Init() {
    isInit = true;
    timeStart = engine::Time::time();
    isEnableEffect = false;
    fading_ = false;
    if (engine::SkeletonAnimation* look = sprite.get()) {
        // The old fade ends before the tint is restored; still running, it would go on changing
        // the colour.
        engine::Tweens::killAll(look);
        look->skeleton().setColor(engine::Color::white());
    }
    Show(effectTouchGround, false);
    Show(effectStart, true);
}

void GiantSwordSkill::fixedUpdate() {
    if (!isInit) return;
    const float t = engine::Time::time() - timeStart;
    if (t > timeDestroy) {
        Release();
        return;
    }
    // One fade over the window, not a new one at every step of it.
    if (t > timeDestroy - timeFade && !fading_) {
        fading_ = true;
        if (engine::SkeletonAnimation* look = sprite.get())
            engine::Tweens::fade(*look, 0.f, timeFade, engine::TimeBase::Scaled);
        Show(effectTouchGround, false);
    }
    // After the strike the sword stays where it is, while the tests above still bring its fade and
    // its end.
    if (isEnableEffect) return;
    if (t >= timeMove) {
        Strike();
    } else {
        transform().setPosition(transform().position() - Up(transform()) * (speed * engine::Time::fixedDeltaTime()));
    }
}

void GiantSwordSkill::Strike() {
    AudioAssistant::Shot(TYPE_SOUND::HERO_1_SKILL_6);
    isEnableEffect = true;
    if (engine::CameraShake* shake = camShake.get())
        shake->shake(shakeDuration, shakeStrength, vibrato, 0.1f, -1.f, {}, 0.1f, engine::CameraTime::Scaled);
    Show(effectStart, false);
    Show(effectTouchGround, true);
}

void GiantSwordSkill::Release() {
    isInit = false;
    SimplePool::Despawn(&object());
}
