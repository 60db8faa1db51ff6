#pragma once

#include "engine/core/Math.h"

#include <string>

// The enemies' bullet templates, pooled by path. Each carries the tag "EnemyBullet" (the
// ground takes it back to the pool), a trigger circle set as a fast mover and its picture.
inline constexpr const char* kBatWaveBullet = "Prefabs/Bullet/Enemy/BatWave";
inline constexpr const char* kSpiderVenomBullet = "Prefabs/Bullet/Enemy/SpiderVenom";
inline constexpr const char* kWormSpitBullet = "Prefabs/Bullet/Enemy/WormSpit";
inline constexpr const char* kArrowBullet = "Prefabs/Bullet/Enemy/Arrow"; // an Arrrow

// One enemy bullet's template: a round picture of `radius` world units in `color` with a
// darker rim, or an arrow pointing along its flight. The behaviour is VlyBulletEnemy, or
// Arrrow when `arrow` is set.
struct EnemyBulletDef {
    std::string path;
    engine::Color color{1.f, 1.f, 1.f, 1.f};
    float radius = 0.12f;       // also the hit circle's radius
    bool arrow = false;
    float arrowLength = 0.5f;   // arrows: picture length, world units
};

// Registers a bullet template (a path already registered is left as it is).
void RegisterEnemyBullet(const EnemyBulletDef& def);

// The ordinary enemies' bullets above.
void RegisterEnemyBulletTemplates();
