#pragma once

#include "enemies/core/AbsAttackEnemyController.h"
#include "engine/core/Object.h"

#include <string>

class AbsEnemyController;
class VlyBaseShot;
namespace engine {
class Component;
}

// The set-up every enemy shot pattern does in Init(character, index), at each spawn, after
// the base Init (which sets `character` and `isInit`): the shooter as an enemy, its damage
// (times `damageFactor`, fraction dropped) read once, and bullets leaving from the first
// entry of its PositionAttack (the shot's own object when the enemy has none). The shooter,
// or none when `owner` is no enemy (the shot then keeps its damage and shoot point).
AbsEnemyController* InitEnemyShot(VlyBaseShot& shot, engine::Component* owner, float damageFactor = 1.f);

// The hero's root object, as aimed shots target it; none without a hero.
engine::Object* EnemyShotHero(const AbsEnemyController* enemy);

// A shot pattern's editor data on an enemy template. Speeds in world units per second, angles
// in bullet degrees (0 = up, counter-clockwise), times in seconds of the bullet clock.
struct EnemyShotDef {
    std::string bulletPrefab;   // an enemy bullet template (EnemyBulletTemplates.h)
    int bulletNum = 1;
    float bulletSpeed = 4.f;
    float angle = 0.f;          // where the pattern reads it: circle offset, archer's launch angle
    float betweenDelay = 0.1f;  // linear and archer volleys
    bool useAutoRelease = false;
    float autoReleaseTime = 10.f;
};

// Copies the definition into the shot's fields.
void ApplyEnemyShotDef(VlyBaseShot& shot, const EnemyShotDef& def);

// Adds a shot pattern to an enemy template's root and appends it to the attack clock's
// listWave (so Init and Shoot reach it, in the order added). The root must already carry its
// AbsAttackEnemyController (BuildEnemy adds it); one is added otherwise. Extra fields of the
// pattern (way counts, aim, high arrow) are set on the returned component.
template <typename Shot>
Shot& AddEnemyShot(engine::Object& root, const EnemyShotDef& def) {
    auto& shot = root.addComponent<Shot>();
    ApplyEnemyShotDef(shot, def);
    auto* clock = root.getComponent<AbsAttackEnemyController>();
    if (!clock) clock = &root.addComponent<AbsAttackEnemyController>();
    clock->listWave.emplace_back(&shot);
    return shot;
}
