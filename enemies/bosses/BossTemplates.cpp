/*
 * Builds the three bosses, and the skeleton boss's hand and sword, as object templates. For each
 * boss a look function supplies sizes, effects and ranges, BuildBoss turns them into the common
 * enemy parts with extra hit boxes, and the boss's own build function adds its shots, swords or
 * laser. RegisterBossTemplates ties the build functions to their paths; the build functions also
 * register the bullets their shots name.
 */
#include "enemies/bosses/BossTemplates.h"

#include "enemies/bosses/anubis/AnubisEyeSweep.h"
#include "enemies/bosses/anubis/BossAnubisController.h"
#include "enemies/bosses/bat/BossBatEnemyController.h"
#include "enemies/bosses/bat/BossBatShots.h"
#include "enemies/bosses/core/BossAttackClocks.h"
#include "enemies/bosses/skeleton/BossGiantSword.h"
#include "enemies/bosses/skeleton/BossSkeletonController.h"
#include "enemies/bosses/skeleton/BossSkillSwordController.h"
#include "enemies/bosses/skeleton/HandAttack5.h"
#include "enemies/core/EnemyConstant.h"
#include "enemies/kinds/EnemyBuilder.h"
#include "enemies/presentation/AbsEnemyColliderController.h"
#include "enemies/presentation/EnemyBoxAttack.h"
#include "enemies/presentation/InterfaceEnemyController.h"
#include "enemies/projectiles/EnemyBulletTemplates.h"
#include "enemies/projectiles/EnemyShot.h"
#include "enemies/projectiles/Lazer.h"
#include "engine/anim/BoneFollower.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/LineRenderer.h"

namespace {

constexpr const char* kBossBat = "Prefabs/Enemy/Bosses/BossBat";
constexpr const char* kBossSkeleton = "Prefabs/Enemy/Bosses/BossSkeleton";
// The hand and sword paths are used twice, to register the templates and to tell the boss which
// prefabs its skills use, so both uses must keep the same constant.
constexpr const char* kBossHand = "Prefabs/Enemy/Bosses/BossSkeletonHand";
constexpr const char* kBossSword = "Prefabs/Enemy/Bosses/BossSkeletonSword";
constexpr const char* kBossAnubis = "Prefabs/Enemy/Bosses/BossAnubis";
constexpr const char* kAnubisBullet = "Prefabs/Bullet/Enemy/AnubisBolt";
constexpr const char* kBatBallBullet = "Prefabs/Bullet/Enemy/BossBatBall";

// A boss's look: the enemy parts, and its hit boxes besides SKILL_1 (the enemy look's bite).
// World units, x toward its facing.
struct BossBox {
    // Defaults to SKILL_2 because SKILL_1 is already taken by the enemy look's bite.
    TypeAttackEnemy type = TypeAttackEnemy::SKILL_2;
    engine::Vec2 size{1.f, 1.f};
    engine::Vec2 offset{};
};
struct BossLook {
    EnemyLook enemy;
    std::vector<BossBox> boxes;
};

// Returns the box active. A caller that wants it closed until an attack must switch it off itself.
engine::Object& MakeBox(engine::Object& parent, const char* name, engine::Vec2 size, engine::Vec2 offset) {
    engine::Object& o = engine::Object::create(name, &parent);
    o.addComponent<engine::BoxCollider2D>(size, offset).setTrigger(true);
    o.addComponent<EnemyBoxAttack>();
    return o;
}

// The enemy parts with the boss's tables and its other hit boxes; returns its facing object.
template <typename Controller, typename Clock>
engine::Object& BuildBoss(engine::Object& root, const BossLook& look) {
    Controller& controller = BuildEnemy<Controller, Clock>(root, look.enemy);
    controller.LoadTuning();
    // Read back from the components that BuildEnemy put on the root. Neither these pointers nor
    // tranSpider is checked, so all of them must be set by now.
    engine::Object& facing = *root.getComponent<InterfaceEnemyController>()->tranSpider;
    auto& colliders = *root.getComponent<AbsEnemyColliderController>();
    for (const BossBox& box : look.boxes) {
        engine::Object& o = MakeBox(facing, "HitBox", box.size, box.offset);
        o.setActive(false);
        // The extra boxes join the list that SetStateCollider's callers address by attack type.
        // All of them are named "HitBox", so the type is what tells them apart.
        colliders.ls_AttackObject.push_back({box.type, &o});
    }
    return facing;
}

BossLook BatLook() {
    BossLook look;
    EnemyLook& e = look.enemy;
    e.skeleton = "boss_bat";
    e.bodySize = {2.2f, 1.3f};
    e.bodyOffset = {0.f, 0.f};
    e.biteSize = {1.8f, 1.8f};
    e.biteOffset = {0.9f, -0.3f};
    e.shootPoint = {1.3f, 0.2f, 0.f};
    e.textHeight = 1.7f;
    e.barWidth = 2.f;
    e.blood = EffectKey::ENEMY_2_BLOOD;
    e.die = EffectKey::ENEMY_2_DIE;
    // The strike comes from one unit before and above the hero: its range must reach past that.
    e.constant.rangeAttackX = 2.f;
    e.constant.rangeAttackY = 2.f;
    e.constant.rangeCoinReward = {20.f, 30.f};
    look.boxes = {{TypeAttackEnemy::SKILL_2, {2.6f, 1.4f}, {0.f, 0.f}}}; // the body while it dashes
    return look;
}

void BuildBossBat(engine::Object& root) {
    engine::Object& facing = BuildBoss<BossBatEnemyController, AttackBossBatController>(root, BatLook());
    auto& bat = *root.getComponent<BossBatEnemyController>();
    // Hangs under the facing object, so it stays in front of the boss when it turns. It starts
    // hidden, and the controller gets a pointer to it through bulletFake.
    engine::Object& ball = engine::Object::create("BulletFake", &facing);
    ball.transform().setLocalPosition({1.5f, 0.2f, 0.f});
    ball.addComponent<engine::SkeletonAnimation>("boss_bat_ball", "idle", true);
    ball.setActive(false);
    bat.bulletFake = &ball;
    RegisterEnemyBullet({kBatBallBullet, engine::Color{1.f, 0.5f, 0.1f, 1.f}, 0.22f});
    EnemyShotDef shot;
    // The same path the bullet was registered under just above; the two must match for the shot to
    // find its bullet.
    shot.bulletPrefab = kBatBallBullet;
    shot.useAutoRelease = true;
    shot.autoReleaseTime = 6.f;
    AddEnemyShot<VlyLinearLockBossShoot>(root, shot);
    auto& spread = AddEnemyShot<VlyNWayLockBossShoot>(root, shot);
    // Set on the added component rather than in the shared definition, so the linear shot keeps
    // its own values.
    spread.m_betweenAngle = 15.f;
    spread.m_nextLineDelay = 0.25f;
}

BossLook SkeletonLook() {
    BossLook look;
    EnemyLook& e = look.enemy;
    e.skeleton = "boss_skeleton";
    e.bodySize = {1.4f, 3.4f};
    // Half of the body's height of 3.4, so a change to one calls for a change to the other.
    e.bodyOffset = {0.f, 1.7f};
    e.biteSize = {2.6f, 2.6f};
    e.biteOffset = {1.7f, 1.4f};
    e.shootPoint = {1.f, 2.f, 0.f};
    e.textHeight = 4.1f;
    e.barWidth = 2.f;
    e.blood = EffectKey::ENEMY_7_BLOOD;
    e.die = EffectKey::ENEMY_7_DIE;
    e.constant.rangeAttackX = 2.6f;
    e.constant.rangeAttackY = 3.f;
    e.constant.rangeCoinReward = {25.f, 35.f};
    // Skills 4 and 5 have no box here because the sword and the hand carry their own, made in
    // BuildSword and BuildHand.
    look.boxes = {{TypeAttackEnemy::SKILL_2, {3.f, 2.f}, {1.8f, 1.f}},
                  {TypeAttackEnemy::SKILL_3, {2.6f, 2.2f}, {1.6f, 1.1f}},
                  {TypeAttackEnemy::SKILL_6, {3.2f, 3.f}, {1.6f, 1.5f}}};
    return look;
}

void BuildBossSkeleton(engine::Object& root) {
    BuildBoss<BossSkeletonController, AttackBossSkeletonController>(root, SkeletonLook());
    auto& boss = *root.getComponent<BossSkeletonController>();
    // The sword skill lives on the boss's own root, so the pointer kept in skill4 refers to a
    // component of the same object.
    auto& swords = root.addComponent<BossSkillSwordController>();
    swords.giantSwordPrefab = kBossSword;
    swords.angle = {0.f, 0.f, 0.f};
    boss.skill4 = &swords;
    boss.skill5 = kBossHand;
}

void BuildHand(engine::Object& root) {
    auto& hand = root.addComponent<HandAttack5>();
    hand.skelAnimation = &root.addComponent<engine::SkeletonAnimation>("boss_skeleton_hand", "attack", false);
    auto& box = root.addComponent<engine::BoxCollider2D>(engine::Vec2{1.1f, 1.6f}, engine::Vec2{0.f, 0.6f});
    box.setTrigger(true);
    // Only the collider is switched off. It shares the root with the skeleton and HandAttack5, so
    // deactivating the object would take them along with it.
    box.setEnabled(false);
    root.addComponent<EnemyBoxAttack>();
}

void BuildSword(engine::Object& root) {
    root.addComponent<BossGiantSword>();
    root.addComponent<engine::SkeletonAnimation>("boss_skeleton_sword", "idle", true);
    engine::Object& edge = MakeBox(root, "Edge", {0.5f, 1.2f}, {0.f, 0.6f});
    // The edge is a child of its own, so it can be inactive while the sword itself is already
    // visible.
    edge.setActive(false);
}

BossLook AnubisLook() {
    BossLook look;
    EnemyLook& e = look.enemy;
    e.skeleton = "boss_anubis";
    e.bodySize = {1.3f, 3.4f};
    e.bodyOffset = {0.f, 1.7f};
    e.biteSize = {2.4f, 2.4f};
    e.biteOffset = {1.5f, 1.3f};
    e.shootPoint = {1.f, 2.2f, 0.f};
    e.textHeight = 4.2f;
    e.barWidth = 2.f;
    e.blood = EffectKey::ENEMY_20_BLOOD;
    e.die = EffectKey::ENEMY_20_DIE;
    e.constant.rangeAttackX = 2.4f;
    e.constant.rangeAttackY = 3.f;
    e.constant.rangeMove = 1.6f;
    e.constant.offsetMove = 0.3f;
    e.constant.rangeCoinReward = {30.f, 40.f};
    // No extra boxes: skills 1, 3 and 5 strike with the SKILL_1 bite, skill 2 shoots bolts and
    // skill 4 uses the ray.
    return look;
}

void BuildBossAnubis(engine::Object& root) {
    // Uses the same attack clock type as the skeleton boss.
    engine::Object& facing = BuildBoss<BossAnubisController, AttackBossSkeletonController>(root, AnubisLook());
    auto& boss = *root.getComponent<BossAnubisController>();
    auto* skeleton = facing.getComponent<engine::SkeletonAnimation>();

    // The eye: where the ray starts, turned through the sweep of "skill4".
    engine::Object& eye = engine::Object::create("Eye", &root);
    auto& follower = eye.addComponent<engine::BoneFollower>(*skeleton, "eye");
    // The follower supplies the position only. AnubisEyeSweep sets the rotation, and a follower
    // that also turned the eye would overwrite it or be overwritten.
    follower.followRotation = false;
    engine::Object& ray = engine::Object::create("Lazer", &eye);
    auto& line = ray.addComponent<engine::LineRenderer>();
    // Deep red and thick: the ray reads on the desert's sand as on the night zones.
    line.width = 0.3f;
    line.color = {0.85f, 0.04f, 0.2f, 1.f};
    line.sortingOrder = 5;
    auto& laser = ray.addComponent<Lazer>();
    laser.lineRen = &line;
    laser.tranEye = &eye;
    // Every bit is set, so the mask leaves out no layer.
    laser.plasaLayer = ~std::uint32_t{0};
    // A child of the root, not of the eye or the ray: the sweep does not turn it, and it stays
    // independent of the ray's active state.
    engine::Object& burn = engine::Object::create("LazerGround", &root);
    burn.addComponent<engine::SkeletonAnimation>("boss_bat_ball", "idle", true);
    burn.setActive(false);
    laser.effectGround = &burn;
    ray.setActive(false);
    // Sits on the eye because it turns its own transform. The ray is the eye's child and so swings
    // with it.
    auto& sweep = eye.addComponent<AnubisEyeSweep>();
    sweep.skeleton = skeleton;
    sweep.laser = &laser;
    boss.lazer = &laser;

    RegisterEnemyBullet({kAnubisBullet, engine::Color{0.3f, 0.8f, 1.f, 1.f}, 0.16f});
    EnemyShotDef shot;
    shot.bulletPrefab = kAnubisBullet;
    // Three bolts with 0.15 between them put the last one 0.3 after the first.
    shot.bulletNum = 3;
    shot.betweenDelay = 0.15f;
    shot.useAutoRelease = true;
    shot.autoReleaseTime = 6.f;
    AddEnemyShot<VlyLinearBossAnubisShoot>(root, shot);
}

} // namespace

// The bosses go through AddEnemyTemplate and so appear among the enemy template paths; the hand
// and sword go straight to engine::Templates and do not. Their has() checks keep a template that
// already stands at the path, so a second call does not replace them.
void RegisterBossTemplates() {
    AddEnemyTemplate(kBossBat, BuildBossBat);
    AddEnemyTemplate(kBossSkeleton, BuildBossSkeleton);
    AddEnemyTemplate(kBossAnubis, BuildBossAnubis);
    // The skeleton boss's pooled parts.
    if (!engine::Templates::has(kBossHand)) engine::Templates::add(kBossHand, BuildHand);
    if (!engine::Templates::has(kBossSword)) engine::Templates::add(kBossSword, BuildSword);
}
