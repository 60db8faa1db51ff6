/*
 * Builds the objects that the hero's shots name by path: arrows, bursts, the turret and the bird.
 * Register pairs each path with a builder that puts components on an empty root. The objects refer
 * to one another by path too, as the hawk arrow does to its bird, so the order in which they are
 * added does not matter.
 */
#include "heroes/ranged/RangedTemplates.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "foundation/core/effects/AutoDestroy.h"
#include "heroes/ranged/BirdAttackDash.h"
#include "heroes/ranged/DavevaShots.h"
#include "heroes/ranged/HuntingCrossbow.h"
#include "heroes/ranged/VlyBulletHero.h"
#include "heroes/skills/SkillColliderTemp.h"

#include <string>

namespace RangedTemplates {
namespace {

// One skeleton serves the arrows and the bolt; the skin picks the look.
constexpr const char* kArrowSkeleton = "ranged_arrows";
constexpr const char* kEffectLayer = "Effect";

// An arrow of the hero's: a small fast trigger at its head, drawn over the fighters.
template <typename Bullet>
Bullet& BuildArrow(engine::Object& root, const char* skin) {
    auto& bullet = root.addComponent<Bullet>();
    auto& head = root.addComponent<engine::CircleCollider2D>(0.14f);
    // The arrow's head is up its local y axis, which matches angle 0 pointing straight up in the
    // bullet engine.
    head.setOffset({0.f, 0.2f});
    head.setTrigger(true);
    // At 18 units per second an arrow covers 0.3 units in a sixtieth of a second, more than the
    // trigger's 0.28 width, so it could pass a thin target between two frames.
    head.setFastMover(true);
    auto& look = root.addComponent<engine::SkeletonAnimation>(kArrowSkeleton, "idle", true, skin);
    look.sortingLayerName = kEffectLayer;
    return bullet;
}

// A pooled one-shot burst: its looping half-second plays once before it goes back to the pool.
void BuildBurst(engine::Object& root, const char* skin) {
    auto& look = root.addComponent<engine::SkeletonAnimation>("ranged_fx", "play", true, skin);
    look.sortingLayerName = kEffectLayer;
    auto& release = root.addComponent<AutoDestroy>();
    release.timeOut = 0.5f;
    // The burst goes back to the pool instead of being destroyed, as it is spawned from there.
    release.typeDestroy = TYPE_DESTROY::DESPAWN;
}

void BuildCrossbow(engine::Object& root) {
    auto& turret = root.addComponent<HuntingCrossbow>();
    // The root is the part that turns round, so the bolt's side is read where the flip is.
    turret.mTrans = &root;
    // Idle is just the starting state; the turret's Init switches to the appearance.
    auto& look = root.addComponent<engine::SkeletonAnimation>("ranged_crossbow", HuntingCrossbow::IDLE, true);
    look.sortingOrder = 5;
    turret.skeletonAnimation = &look;
    // Has to match the bone's name in the skeleton. Otherwise the gun does not turn and the bolt's
    // angle is worked out from a rotation of 0.
    turret.sboneGun = "gun";
    turret.idSkill = kSkillCrossbow;
    engine::Object& spin = engine::Object::create("Spin", &root);
    // This pivot serves twice: the aim is measured from it and the bolt leaves from it. Moving one
    // without the other would make bolts fly beside the line to the target.
    spin.transform().setLocalPosition({0.f, 0.62f, 0.f});
    turret.mTransSpin = &spin;
    auto& shot = root.addComponent<VlyLinearSkill6DavevaShoot>();
    shot.m_bulletPrefab = kBolt;
    shot.m_bulletNum = 1;
    shot.m_bulletSpeed = 14.f;
    shot.m_TransShoot = &spin;
    shot.idSkill = kSkillCrossbow;
    // The shot's skeleton and bone name are left unset here because the turret's Init hands them
    // over.
    turret.waveShoot = &shot;
}

void BuildHawk(engine::Object& root) {
    auto& hawk = root.addComponent<BirdAttackDash>();
    hawk.m_numberWayDash = 2;
    // Replaces the component's default of 12.
    hawk.m_speed = 14.f;
    auto& look = root.addComponent<engine::SkeletonAnimation>("ranged_hawk", "idle", true);
    look.sortingLayerName = kEffectLayer;
    // Its talons: the hawk skill's power, once per enemy each time a bird is sent.
    engine::Object& talons = engine::Object::create("HitBox", &root);
    // The box sits on a child object, so the hit component is on the same object as its collider
    // and apart from the flight component on the root.
    talons.addComponent<engine::BoxCollider2D>(engine::Vec2{1.2f, 0.8f}).setTrigger(true);
    auto& hit = talons.addComponent<SkillColliderTemp>();
    hit.idSkill = kSkillHawk;
    hit.type = SKILL_TYPE::INSTANT;
}

void Add(const char* path, engine::Templates::Builder builder) {
    // A path that is already taken keeps its builder, so registering again changes nothing.
    if (!engine::Templates::has(path)) engine::Templates::add(path, std::move(builder));
}

} // namespace

void Register() {
    Add(kArrow, [](engine::Object& root) { BuildArrow<VlyBulletHero>(root, ""); });
    Add(kArrowPierce, [](engine::Object& root) {
        // BuildArrow returns the bullet so that a single field can be set in place. This time and
        // the skin are all that differ from the plain arrow.
        BuildArrow<VlyBulletHero>(root, "hawk").m_timeDelayRelease = 0.4f;
    });
    Add(kArrowBurst, [](engine::Object& root) {
        auto& arrow = BuildArrow<VlyBulletSkill2Hero>(root, "burst");
        arrow.effect = kBurstEffect;
        engine::Object& tip = engine::Object::create("Explosion", &root);
        // The explosion point lies 0.3 up the arrow, a little ahead of the trigger's centre at
        // 0.2, and turns with the arrow as its child.
        tip.transform().setLocalPosition({0.f, 0.3f, 0.f});
        arrow.m_TranExplosion = &tip;
    });
    Add(kArrowFrost, [](engine::Object& root) {
        BuildArrow<VlyBulletSkill4Hero>(root, "frost").effect = kFrostEffect;
    });
    Add(kArrowHawk, [](engine::Object& root) {
        // Holds the bird's path, not an object, so the bird's template may be added later, as it
        // is below.
        BuildArrow<VlyBulletSkill7Hero>(root, "hawk").bird = kHawk;
    });
    // The turret's bolt is an ordinary arrow with another skin; its speed and damage come from the
    // shot that fires it.
    Add(kBolt, [](engine::Object& root) { BuildArrow<VlyBulletHero>(root, "bolt"); });
    Add(kBurstEffect, [](engine::Object& root) { BuildBurst(root, "burst"); });
    Add(kFrostEffect, [](engine::Object& root) { BuildBurst(root, "frost"); });
    Add(kCrossbow, BuildCrossbow);
    Add(kHawk, BuildHawk);
}

} // namespace RangedTemplates
