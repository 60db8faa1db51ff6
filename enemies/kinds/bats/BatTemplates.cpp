#include "enemies/kinds/bats/BatTemplates.h"

#include "enemies/kinds/EnemyBuilder.h"
#include "enemies/kinds/bats/BigBat.h"
#include "enemies/kinds/bats/TinyBat.h"
#include "enemies/projectiles/EnemyBulletTemplates.h"
#include "enemies/projectiles/EnemyShot.h"
#include "enemies/projectiles/VlySpreadNwayEnemyShoot.h"

namespace {

EnemyLook TinyBatLook() {
    EnemyLook look;
    look.skeleton = "enemy_tiny_bat";
    look.bodySize = {0.6f, 0.4f};
    look.bodyOffset = {0.f, 0.f};
    // The bite stops half a unit short of its point above the hero: the box reaches down to it.
    look.biteSize = {0.9f, 0.9f};
    look.biteOffset = {0.35f, -0.35f};
    look.textHeight = 0.5f;
    look.barWidth = 0.6f;
    look.blood = EffectKey::ENEMY_2_BLOOD;
    look.die = EffectKey::ENEMY_2_DIE;
    // Attacks from above: the swoop comes down to the hero.
    look.constant.rangeMove = 2.5f;
    look.constant.offsetMove = 0.3f;
    look.constant.rangeAttackX = 3.f;
    look.constant.rangeAttackY = 4.f;
    look.constant.rangeCoinReward = {1.f, 3.f};
    return look;
}

EnemyLook BigBatLook() {
    EnemyLook look;
    look.skeleton = "enemy_big_bat";
    look.bodySize = {1.f, 0.6f};
    look.bodyOffset = {0.f, 0.f};
    look.shootPoint = {0.4f, 0.f, 0.f};
    look.textHeight = 0.8f;
    look.barWidth = 0.9f;
    look.blood = EffectKey::ENEMY_2_BLOOD;
    look.die = EffectKey::ENEMY_2_DIE;
    // Keeps its distance and shoots from there.
    look.constant.rangeMove = 4.f;
    look.constant.offsetMove = 0.5f;
    look.constant.rangeAttackX = 7.f;
    look.constant.rangeAttackY = 6.f;
    look.constant.rangeCoinReward = {2.f, 4.f};
    return look;
}

// Three sound waves fanned at the hero.
void BuildBigBat(engine::Object& root) {
    BuildEnemy<BigBatEnemyController>(root, BigBatLook());
    auto& waves = AddEnemyShot<VlySpreadNwayEnemyShoot>(root, {.bulletPrefab = kBatWaveBullet, .bulletNum = 3, .bulletSpeed = 3.5f});
    waves.m_wayNum = 3;
    waves.m_betweenAngle = 14.f;
}

} // namespace

void RegisterBatTemplates() {
    AddEnemyTemplate("Prefabs/Enemy/Bats/TinyBat", [](engine::Object& r) { BuildEnemy<TinyBatEnemyController>(r, TinyBatLook()); });
    AddEnemyTemplate("Prefabs/Enemy/Bats/BigBat", BuildBigBat);
}
