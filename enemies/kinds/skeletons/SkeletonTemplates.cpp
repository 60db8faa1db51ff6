/*
 * Registers the builders of six skeleton enemies under their prefab paths. Each builder fills an
 * EnemyLook with skeleton name, body and bite boxes, effects, ranges and reward, and hands it to
 * BuildEnemy with the controller type that drives the enemy. Sword, spear and archer start from
 * the shared Standing() values, while wolf, big skeleton and hand fill a look from scratch. The
 * archer alone needs more work after BuildEnemy: an aim pivot, a bow rig and a shot. The boxes and
 * ranges are tuned together, so a change to one usually calls for a look at the others.
 */
#include "enemies/kinds/skeletons/SkeletonTemplates.h"

#include "enemies/kinds/EnemyBuilder.h"
#include "enemies/kinds/skeletons/ArcherSkeleton.h"
#include "enemies/kinds/skeletons/BigHandSkeleton.h"
#include "enemies/kinds/skeletons/BigSkeleton.h"
#include "enemies/kinds/skeletons/SkeletonControllers.h"
#include "enemies/presentation/InterfaceEnemyController.h"
#include "enemies/projectiles/EnemyBulletTemplates.h"
#include "enemies/projectiles/EnemyShot.h"
#include "enemies/projectiles/VlyArcherShoot.h"
#include "engine/core/Object.h"

namespace {

// A man-sized skeleton: about 1.4 units tall, its root at its feet.
EnemyLook Standing(const char* skeleton) {
    EnemyLook look;
    look.skeleton = skeleton;
    look.bodySize = {0.6f, 1.3f};
    // Half the body height, so the box stands on the root: 1.3 tall around 0.65 spans 0 to 1.3.
    // Change both together.
    look.bodyOffset = {0.f, 0.65f};
    look.textHeight = 1.6f;
    look.blood = EffectKey::ENEMY_4_BLOOD;
    look.die = EffectKey::ENEMY_4_DIE;
    look.constant.rangeCoinReward = {1.f, 3.f};
    return look;
}

EnemyLook SwordLook() {
    EnemyLook look = Standing("enemy_sword_skeleton");
    look.biteSize = {0.8f, 1.1f};
    // The box spans 0.65 - 0.4 = 0.25 to 0.65 + 0.4 = 1.05 ahead of the root, inside the 1.3 of
    // rangeAttackX.
    look.biteOffset = {0.65f, 0.7f};
    look.constant.rangeMove = 0.9f;
    look.constant.offsetMove = 0.2f;
    look.constant.rangeAttackX = 1.3f;
    look.constant.rangeAttackY = 1.2f;
    return look;
}

// The spear keeps its distance: it stops and thrusts from further off.
EnemyLook SpearLook() {
    EnemyLook look = Standing("enemy_spear_skeleton");
    look.biteSize = {1.1f, 0.6f};
    // A thin box well forward: x from 0.55 to 1.65 and y from 0.46 to 1.06, just short of the 1.7
    // of rangeAttackX.
    look.biteOffset = {1.1f, 0.76f};
    look.constant.rangeMove = 1.3f;
    look.constant.offsetMove = 0.2f;
    look.constant.rangeAttackX = 1.7f;
    look.constant.rangeAttackY = 1.2f;
    return look;
}

EnemyLook WolfLook() {
    EnemyLook look;
    look.skeleton = "enemy_wolf_skeleton";
    look.bodySize = {0.9f, 0.7f};
    // Not half the height here: 0.7 tall around 0.45 leaves the box 0.1 above the root.
    look.bodyOffset = {0.f, 0.45f};
    look.biteSize = {0.7f, 0.6f};
    look.biteOffset = {0.75f, 0.5f};
    look.textHeight = 1.1f;
    look.blood = EffectKey::ENEMY_4_BLOOD;
    look.die = EffectKey::ENEMY_4_DIE;
    look.constant.rangeMove = 0.9f;
    look.constant.offsetMove = 0.2f;
    look.constant.rangeAttackX = 1.3f;
    look.constant.rangeAttackY = 1.f;
    look.constant.rangeCoinReward = {1.f, 3.f};
    return look;
}

// The archer stops well away and shoots from there.
EnemyLook ArcherLook() {
    EnemyLook look = Standing("enemy_archer_skeleton");
    // Even rangeMove plus offsetMove, 6.5, stays below the 8 of rangeAttackX. No bite box is set,
    // so the defaults of EnemyLook stay.
    look.constant.rangeMove = 6.f;
    look.constant.offsetMove = 0.5f;
    look.constant.rangeAttackX = 8.f;
    look.constant.rangeAttackY = 3.f;
    look.constant.rangeCoinReward = {1.f, 3.f};
    return look;
}

// BuildEnemy must run first: the view, its tranSpider and the first entry of positionAttack are
// all used below without a test.
void BuildArcher(engine::Object& root) {
    auto& archer = BuildEnemy<ArcherSkeletonController>(root, ArcherLook());
    auto& view = *root.getComponent<InterfaceEnemyController>();
    // The arms turn about the shoulder, and the arrows leave from the bow in their hands.
    engine::Object& aim = engine::Object::create("Aim", view.tranSpider);
    aim.transform().setLocalPosition({0.f, 1.02f, 0.f});
    engine::Object& fireArrow = engine::Object::create("FireArrow", &aim);
    engine::Object& shootPoint = *view.positionAttack.front();
    shootPoint.transform().setParent(&aim.transform(), false);
    // Relative to the aim pivot, so it swings with it: a 25 degree turn about z takes the point
    // from (0.5, 0) to about (0.45, 0.21).
    shootPoint.transform().setLocalPosition({0.5f, 0.f, 0.f});
    archer.rotateTransform = &aim;
    archer.go_FireArrow = &fireArrow;
    archer.angleAttack = {0.f, 0.f, 25.f};
    archer.angleNormal = {};
    view.tranSpider->addComponent<ArcherBowRig>().Bind(*view.skelAnimation, aim, fireArrow);
    // Two arrows a volley, a tenth of a second apart.
    AddEnemyShot<VlyArcherShoot>(root, {.bulletPrefab = kArrowBullet, .bulletNum = 2, .bulletSpeed = 6.f, .betweenDelay = 0.1f});
}

// Twice a man's bulk: the strike reaches far and high.
EnemyLook BigLook() {
    EnemyLook look;
    look.skeleton = "enemy_big_skeleton";
    look.bodySize = {1.f, 2.f};
    look.bodyOffset = {0.f, 1.f};
    look.biteSize = {1.6f, 1.6f};
    // The box reaches 1.1 + 0.8 = 1.9 ahead, just under the rangeAttackX of 2 that also parts the
    // strike from the charge.
    look.biteOffset = {1.1f, 0.8f};
    look.textHeight = 2.6f;
    look.blood = EffectKey::ENEMY_4_BLOOD;
    look.die = EffectKey::ENEMY_4_DIE;
    look.constant.rangeMove = 1.3f;
    look.constant.offsetMove = 0.2f;
    look.constant.rangeAttackX = 2.f;
    look.constant.rangeAttackY = 2.f;
    look.constant.rangeCoinReward = {3.f, 6.f};
    return look;
}

// Out of the ground; it slaps forward onto the hero.
EnemyLook HandLook() {
    EnemyLook look;
    look.skeleton = "enemy_big_hand";
    look.bodySize = {0.6f, 1.7f};
    look.bodyOffset = {0.f, 0.85f};
    look.biteSize = {1.4f, 1.f};
    look.biteOffset = {1.f, 0.5f};
    look.textHeight = 1.9f;
    look.blood = EffectKey::ENEMY_4_BLOOD;
    look.die = EffectKey::ENEMY_4_DIE;
    look.constant.rangeMove = 1.f;
    look.constant.offsetMove = 0.2f;
    look.constant.rangeAttackX = 1.8f;
    look.constant.rangeAttackY = 1.5f;
    look.constant.rangeCoinReward = {2.f, 4.f};
    return look;
}

} // namespace

// The looks are built inside the lambdas, when a template is run and not at registration. The
// paths are the lookup keys, so a changed path must be changed wherever it is asked for.
void RegisterSkeletonTemplates() {
    AddEnemyTemplate("Prefabs/Enemy/Skeletons/SwordSkeleton",
                     [](engine::Object& r) { BuildEnemy<SwordSkeletonController>(r, SwordLook()); });
    AddEnemyTemplate("Prefabs/Enemy/Skeletons/SpearSkeleton",
                     [](engine::Object& r) { BuildEnemy<SpearSkeletonController>(r, SpearLook()); });
    AddEnemyTemplate("Prefabs/Enemy/Skeletons/WolfSkeleton",
                     [](engine::Object& r) { BuildEnemy<WolfSkeletonController>(r, WolfLook()); });
    AddEnemyTemplate("Prefabs/Enemy/Skeletons/ArcherSkeleton", BuildArcher);
    AddEnemyTemplate("Prefabs/Enemy/Skeletons/BigSkeleton",
                     [](engine::Object& r) { BuildEnemy<BigSkeletonController>(r, BigLook()); });
    AddEnemyTemplate("Prefabs/Enemy/Skeletons/BigHandSkeleton",
                     [](engine::Object& r) { BuildEnemy<BigHandSkeletonController>(r, HandLook()); });
}
