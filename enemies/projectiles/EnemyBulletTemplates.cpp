/*
 * Builds the enemies' bullet templates and draws their pictures from simple shapes.
 * RegisterEnemyBullet stores a builder under the definition's path; when it runs, it adds the
 * behaviour, the picture from OrbSprite or ArrowSprite, and the trigger circle. Finished pictures
 * are kept in the sprite registry by name, so a later build finds its picture instead of drawing
 * it again.
 */
#include "enemies/projectiles/EnemyBulletTemplates.h"

#include "enemies/projectiles/Arrrow.h"
#include "enemies/projectiles/VlyBulletEnemy.h"
#include "engine/core/Layers.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "foundation/core/enums/GameConst.h"

namespace {

// Bullets draw over the fighters.
constexpr int kBulletOrder = 40;

// Every enemy shot wears a red glow, which no shot of the hero's has: danger reads at a glance
// whatever the shot's own colour.
constexpr engine::Color kDangerGlow{1.f, 0.12f, 0.16f, 0.5f};
constexpr engine::Color kDangerEdge{0.55f, 0.f, 0.06f, 1.f};
// The glow's width around an orb, as a share of the orb's diameter on each side.
constexpr float kGlowShare = 0.3f;

// The name takes the last path segment: "Prefabs/Bullet/Enemy/BatWave" gives
// "Sprites/Bullet/Enemy/BatWave". A path without a slash is used whole, because npos + 1 wraps to
// 0. Two paths with the same last segment share the picture that was added first.
std::string OrbSprite(const EnemyBulletDef& def) {
    std::string name = "Sprites/Bullet/Enemy/" + def.path.substr(def.path.rfind('/') + 1);
    if (engine::Sprites::exists(name)) return name;
    engine::Sprite sprite;
    sprite.name = name;
    sprite.shape.kind = engine::SpriteShape::Kind::Circle;
    sprite.shape.fill = kDangerGlow;
    // The glow widens the box to 1.6 diameters, so the core starts at 0.3 / 1.6 = 0.1875 and ends
    // at 0.8125. That span of 0.625 is exactly one diameter.
    const float in = kGlowShare / (1.f + 2.f * kGlowShare);
    engine::SpriteShape core;
    core.kind = engine::SpriteShape::Kind::Circle;
    core.fill = def.color;
    core.outline = kDangerEdge;
    core.outlineWidth = 3.f;
    core.boxMin = {in, in};
    core.boxMax = {1.f - in, 1.f - in};
    engine::SpriteShape glint;
    glint.kind = engine::SpriteShape::Kind::Circle;
    glint.fill = {1.f, 1.f, 1.f, 0.7f};
    glint.boxMin = {0.35f, 0.5f};
    glint.boxMax = {0.5f, 0.65f};
    sprite.shape.layers = {core, glint};
    // At 100 pixels per world unit, a radius of 0.14 gives 0.28 * 1.6 * 100 = 44.8 pixels, of
    // which the core takes 28.
    const float pixels = def.radius * 2.f * (1.f + 2.f * kGlowShare) * 100.f;
    sprite.pixelSize = {pixels, pixels};
    engine::Sprites::add(sprite);
    return name;
}

// Points along +x: the arrow's flight angle is measured from there.
std::string ArrowSprite(const EnemyBulletDef& def) {
    std::string name = "Sprites/Bullet/Enemy/" + def.path.substr(def.path.rfind('/') + 1);
    if (engine::Sprites::exists(name)) return name;
    engine::Sprite sprite;
    sprite.name = name;
    sprite.shape.kind = engine::SpriteShape::Kind::Rectangle;
    // The base shape is fully transparent; what shows of the arrow comes from the layers.
    sprite.shape.fill = {0.f, 0.f, 0.f, 0.f};
    engine::SpriteShape glow;
    glow.kind = engine::SpriteShape::Kind::Polygon;
    glow.fill = kDangerGlow;
    glow.points = {{0.f, 0.5f}, {0.08f, 0.05f}, {0.9f, 0.05f}, {1.f, 0.5f}, {0.9f, 0.95f}, {0.08f, 0.95f}};
    engine::SpriteShape shaft;
    shaft.kind = engine::SpriteShape::Kind::Rectangle;
    shaft.fill = def.color;
    shaft.boxMin = {0.12f, 0.42f};
    shaft.boxMax = {0.8f, 0.58f};
    engine::SpriteShape head;
    head.kind = engine::SpriteShape::Kind::Polygon;
    head.fill = {0.95f, 0.2f, 0.2f, 1.f};
    head.outline = kDangerEdge;
    head.outlineWidth = 1.5f;
    head.points = {{0.72f, 0.15f}, {1.f, 0.5f}, {0.72f, 0.85f}};
    engine::SpriteShape fletch;
    fletch.kind = engine::SpriteShape::Kind::Polygon;
    fletch.fill = {0.85f, 0.2f, 0.15f, 1.f};
    fletch.points = {{0.f, 0.1f}, {0.24f, 0.42f}, {0.24f, 0.58f}, {0.f, 0.9f}, {0.1f, 0.5f}};
    sprite.shape.layers = {glow, shaft, head, fletch};
    // The height is 0.3 of the length: an arrow 0.5 long is 50 by 15 pixels, and its shaft, 0.16
    // of the box high, is 2.4 pixels thick.
    sprite.pixelSize = {def.arrowLength * 100.f, def.arrowLength * 30.f};
    engine::Sprites::add(sprite);
    return name;
}

} // namespace

void RegisterEnemyBullet(const EnemyBulletDef& def) {
    if (engine::Templates::has(def.path)) return;
    // The definition is captured by copy because the builder outlives this call, and callers such
    // as RegisterEnemyBulletTemplates pass temporaries.
    engine::Templates::add(def.path, [def](engine::Object& root) {
        root.setTag("EnemyBullet");
        // Only the hero and the ground hear an enemy bullet: the battle's layer matrix leaves out
        // its pairs with the enemies and the pickups.
        root.setLayer(engine::Layers::define(GameConst::GameLayer::ENEMY_ATTACK));
        if (def.arrow) {
            root.addComponent<Arrrow>();
        } else {
            root.addComponent<VlyBulletEnemy>();
        }
        auto& picture = root.addComponent<engine::SpriteRenderer>(def.arrow ? ArrowSprite(def) : OrbSprite(def));
        picture.sortingOrder = kBulletOrder;
        // For an orb this circle matches the core, so touching only the glow round it does not
        // count as a hit.
        auto& circle = root.addComponent<engine::CircleCollider2D>(def.radius);
        circle.setTrigger(true);
        circle.setFastMover(true);
    });
}

void RegisterEnemyBulletTemplates() {
    // Designated initialisers must follow the member order of EnemyBulletDef, and members left out
    // keep their defaults: the arrow below is 0.5 long.
    RegisterEnemyBullet({.path = kBatWaveBullet, .color = {0.7f, 0.4f, 1.f, 1.f}, .radius = 0.14f});
    RegisterEnemyBullet({.path = kSpiderVenomBullet, .color = {0.45f, 0.9f, 0.2f, 1.f}, .radius = 0.13f});
    RegisterEnemyBullet({.path = kWormSpitBullet, .color = {0.95f, 0.6f, 0.15f, 1.f}, .radius = 0.16f});
    RegisterEnemyBullet({.path = kArrowBullet, .color = {0.55f, 0.36f, 0.2f, 1.f}, .radius = 0.08f, .arrow = true});
}
